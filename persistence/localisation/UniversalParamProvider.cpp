/*
 * Answers label parameters by a linear search of the list and re-shows the label on request; the
 * list is read afresh on each look-up, so a replaced list needs no other step here.
 */
#include "persistence/localisation/UniversalParamProvider.h"

#include "persistence/localisation/RelocalizeLabel.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(UniversalParamProvider, "Vanto.Localisation.UniversalParamProvider", "Vanto",
                     engine::ScriptBehaviour);

std::optional<std::string> UniversalParamProvider::GetParameterValue(std::string_view name) {
    for (const std::shared_ptr<ILocalizeParam>& param : Params) {
        // Empty entries are skipped, and with duplicate names the earlier one hides the later.
        if (param && param->ParamName() == name) return param->GetParamValue();
    }
    return std::nullopt;
}

void UniversalParamProvider::OnLocalize() { RelocalizeLabelOf(*this); }

} // namespace quarnis
