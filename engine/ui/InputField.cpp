#include "engine/ui/InputField.h"

#include "engine/assets/DescribedTypeOf.h"

namespace engine {

ENGINE_REGISTER_TYPE(InputField, "Engine.UI.InputField", "Engine", Selectable);

void InputField::SetText(const std::string& text) {
    if (_text == text) return;
    _text = text;
    _onValueChanged.Invoke(_text);
}

} // namespace engine
