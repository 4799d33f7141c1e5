#include "view/states/ToggleText.h"

#include "engine/assets/DescribedTypeOf.h"
#include "view/states/GraphicToggleLook.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ToggleText, "Vanto.UI.ToggleText", "Vanto", AToggleableBehaviour);

void ToggleText::UpdateState() {
    engine::RichTextLabel* label = GraphicToggleLook::Find(_text, *this);
    if (!label) return;
    GraphicToggleLook::Apply(*label, _state ? VisibleOnState : VisibleOffState,
                             ChangeColor ? &(_state ? OnStateColor : OffStateColor) : nullptr);
}

} // namespace quarnis
