/*
 * Answers the localised text's parameter requests from a list of named variables. A change to a
 * variable does not push its value: it only asks for a new localisation, which can then fetch the
 * values through GetParameterValue.
 */
#include "view/displays/VariableDisplayLocalizationParamsManager.h"

#include "engine/assets/DescribedTypeOf.h"
#include "platform/localisation/LabelLocalizer.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(VariableDisplayLocalizationParamsManager,
                     "Vanto.Variables.VariableDisplayLocalizationParamsManager", "Vanto", AViewBehaviour);

std::string VariableDisplayLocalizationParamsManager::ParamValue::FormattedValue() const {
    if (!variable) return {};
    return formatString.empty() ? variable->ToString() : variable->ToString(formatString);
}

std::optional<std::string> VariableDisplayLocalizationParamsManager::GetParameterValue(std::string_view Param) {
    for (const ParamValue& entry : paramValues) {
        if (entry.name != Param) continue;
        // The first matching name ends the search, so a later entry of the same name is not tried
        // even when this one has no variable.
        if (!entry.variable) return std::nullopt;
        return entry.FormattedValue();
    }
    return std::nullopt;
}

void VariableDisplayLocalizationParamsManager::OnShow() {
    AViewBehaviour::OnShow();
    for (const ParamValue& entry : paramValues) {
        if (!entry.variable) continue;
        // Entries may share a variable, and they all use the same handler. Removing it before
        // adding leaves one subscription per variable, also when the view is shown again.
        entry.variable->OnChanged().Remove(ChangedHandler());
        entry.variable->OnChanged().Add(ChangedHandler());
    }
    // Changes made while hidden were not heard, so the text is brought up to date here.
    ApplyToLocalizeComponent();
}

void VariableDisplayLocalizationParamsManager::OnHide() {
    AViewBehaviour::OnHide();
    for (const ParamValue& entry : paramValues) {
        if (entry.variable) entry.variable->OnChanged().Remove(ChangedHandler());
    }
}

void VariableDisplayLocalizationParamsManager::OnVariableValueChanged(AVariable<>& variable) {
    (void)variable;
    ApplyToLocalizeComponent();
}

void VariableDisplayLocalizationParamsManager::ApplyToLocalizeComponent() {
    if (auto* localize = GetComponent<platform::localisation::LabelLocalizer>()) localize->ForceLocalize();
}

} // namespace quarnis
