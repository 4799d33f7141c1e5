/*
 * Holds paired on and off settings for one image: visibility, sprite style and colour style. Each
 * update uses the half that matches the state. The sprite and colour pairs count only while their
 * change flag is set; visibility has no such switch.
 */
#pragma once
// ToggleImage with the sprites and colours taken from style assets; an unset style leaves that
// property as it is.

#include "core/platform/ColorStylePreset.h"
#include "core/platform/SpriteStylePreset.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "view/states/AToggleableBehaviour.h"

#include <memory>

namespace quarnis {

class ToggleImageStyle : public AToggleableBehaviour {
public:
    void UpdateState() override;

    // Both default to true, so the image is shown in either state until one of them is cleared.
    bool VisibleOnState = true;
    bool VisibleOffState = true;
    bool ChangeSprite = false;
    std::shared_ptr<SpriteStylePreset> OnSprite;
    std::shared_ptr<SpriteStylePreset> OffSprite;
    bool ChangeColor = false;
    std::shared_ptr<ColorStylePreset> OnColor;
    std::shared_ptr<ColorStylePreset> OffColor;

    template <class V>
    void Fields(V& v) {
        AToggleableBehaviour::Fields(v);
        v("VisibleOnState", VisibleOnState);
        v("VisibleOffState", VisibleOffState);
        v("ChangeSprite", ChangeSprite);
        v("OnSprite", OnSprite);
        v("OffSprite", OffSprite);
        v("ChangeColor", ChangeColor);
        v("OnColor", OnColor);
        v("OffColor", OffColor);
        v("_image", _image);
    }

private:
    // May start empty: UpdateState passes it to GraphicToggleLook::Find together with this
    // component, and stops if no image comes back.
    engine::Ref<engine::Image> _image;
};

} // namespace quarnis
