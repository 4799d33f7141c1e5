#include "persistence/localisation/LocalizedSingleStringParam.h"

#include "persistence/localisation/RelocalizeLabel.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(LocalizedSingleStringParam, "Vanto.Localisation.LocalizedSingleStringParam", "Vanto",
                     engine::ScriptBehaviour);

void LocalizedSingleStringParam::SetValue(std::string value) {
    _value = std::move(value);
    RelocalizeLabelOf(*this);
}

std::optional<std::string> LocalizedSingleStringParam::GetParameterValue(std::string_view name) {
    if (CheckParamName && name != ParamName) return std::nullopt;
    return _value;
}

} // namespace quarnis
