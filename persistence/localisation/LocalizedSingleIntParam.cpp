#include "persistence/localisation/LocalizedSingleIntParam.h"

#include "persistence/localisation/RelocalizeLabel.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(LocalizedSingleIntParam, "Vanto.Localisation.LocalizedSingleIntParam", "Vanto",
                     engine::ScriptBehaviour);

void LocalizedSingleIntParam::SetValue(int value) {
    _value = value;
    RelocalizeLabelOf(*this);
}

std::optional<std::string> LocalizedSingleIntParam::GetParameterValue(std::string_view) {
    return std::to_string(_value);
}

} // namespace quarnis
