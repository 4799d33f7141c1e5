#include "engine/ui/InputField.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/ui/PointerEventData.h"

#include <cstddef>

namespace engine {

ENGINE_REGISTER_TYPE(InputField, "Engine.UI.InputField", "Engine", Selectable);

namespace {

InputField* focused = nullptr;

} // namespace

InputField* InputField::Focused() {
    return focused != nullptr && focused->IsActiveAndEnabled() && focused->IsInteractable() ? focused : nullptr;
}

void InputField::TypeIntoFocused(std::string_view text) {
    if (InputField* field = Focused(); field != nullptr && !text.empty())
        field->SetText(field->Text() + std::string(text));
}

void InputField::BackspaceFocused() {
    InputField* field = Focused();
    if (field == nullptr || field->Text().empty()) return;
    std::string text = field->Text();
    std::size_t cut = text.size() - 1;
    // Continuation bytes belong to the character before them.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    text.erase(cut);
    field->SetText(text);
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.Button() != InputButton::Left || !IsActiveAndEnabled() || !IsInteractable()) return;
    focused = this;
}

void InputField::OnDisable() {
    if (focused == this) focused = nullptr;
    Selectable::OnDisable();
}

void InputField::OnDestroy() {
    if (focused == this) focused = nullptr;
    Selectable::OnDestroy();
}

void InputField::SetText(const std::string& text) {
    if (_text == text) return;
    _text = text;
    _onValueChanged.Invoke(_text);
}

} // namespace engine
