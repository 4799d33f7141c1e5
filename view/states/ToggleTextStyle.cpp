#include "view/states/ToggleTextStyle.h"

#include "engine/assets/DescribedTypeOf.h"
#include "view/states/GraphicToggleLook.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ToggleTextStyle, "Vanto.UI.ToggleTextStyle", "Vanto", AToggleableBehaviour);

void ToggleTextStyle::UpdateState() {
    engine::RichTextLabel* label = GraphicToggleLook::Find(_text, *this);
    if (!label) return;
    const ColorStylePreset* color = ChangeColor ? (_state ? OnColor : OffColor).get() : nullptr;
    GraphicToggleLook::Apply(*label, _state ? VisibleOnState : VisibleOffState, color ? &color->Color : nullptr);
}

} // namespace quarnis
