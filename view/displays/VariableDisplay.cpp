/*
 * Keeps a label in step with a variable: enabling subscribes and shows the value at once, and each
 * change then formats it again through UpdateValue and SetText.
 */
#include "view/displays/VariableDisplay.h"

#include "core/data/StringHelper.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(VariableDisplay, "Vanto.Variables.VariableDisplay", "Vanto", AViewBehaviour);

void VariableDisplay::OnEnable() {
    AViewBehaviour::OnEnable();
    if (!PropertyToDisplay) return;
    // Removed first, so that enabling again never subscribes twice.
    PropertyToDisplay->OnChanged().Remove(UpdateHandler());
    PropertyToDisplay->OnChanged().Add(UpdateHandler());
    // The event reports later changes only, so the current value is written here.
    UpdateValue(*PropertyToDisplay);
}

void VariableDisplay::OnDisable() {
    AViewBehaviour::OnDisable();
    if (PropertyToDisplay) PropertyToDisplay->OnChanged().Remove(UpdateHandler());
}

void VariableDisplay::UpdateValue(AVariable<>& variable) {
    (void)variable;
    if (!PropertyToDisplay) return;
    SetText(FormatString.empty() ? PropertyToDisplay->ToString() : PropertyToDisplay->ToString(FormatString));
}

void VariableDisplay::SetText(std::string_view text) {
    engine::RichTextLabel* label = TextField.Get();
    if (label == nullptr) return;
    if (!UseTextAdditions) {
        label->SetText(std::string(text));
        return;
    }
    // The builder is shared through the helper, so it is cleared before use to drop leftover text
    // and again afterwards. The text passed in must not be a view into it, or the first clear
    // would invalidate that view. Prefix "x", text "5" and suffix "!" give "x5!".
    std::string& builder = Vanto::Utils::Helpers::StringHelper::StringBuilder();
    builder.clear();
    if (!Prefix.empty()) builder += Prefix;
    builder += text;
    if (!Suffix.empty()) builder += Suffix;
    label->SetText(builder);
    builder.clear();
}

void VariableDisplay::Reset() { TextField = GetComponent<engine::RichTextLabel>(); }

} // namespace quarnis
