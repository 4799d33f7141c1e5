#pragma once
// Shows or hides an image per state and, when shown, may swap its sprite and colour.

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "view/states/AToggleableBehaviour.h"

#include <memory>

namespace quarnis {

class ToggleImage : public AToggleableBehaviour {
public:
    void UpdateState() override;

    bool VisibleOnState = true;
    bool VisibleOffState = true;
    bool ChangeSprite = false;
    // An empty sprite clears the image's sprite.
    std::shared_ptr<engine::Sprite> OnSprite;
    std::shared_ptr<engine::Sprite> OffSprite;
    bool ChangeColor = false;
    engine::Color OnStateColor = engine::Color::White();
    engine::Color OffStateColor{0.5f, 0.5f, 0.5f, 1.0f};

    template <class V>
    void Fields(V& v) {
        AToggleableBehaviour::Fields(v);
        v("VisibleOnState", VisibleOnState);
        v("VisibleOffState", VisibleOffState);
        v("ChangeSprite", ChangeSprite);
        v("OnSprite", OnSprite);
        v("OffSprite", OffSprite);
        v("ChangeColor", ChangeColor);
        v("OnStateColor", OnStateColor);
        v("OffStateColor", OffStateColor);
        v("_image", _image);
    }

private:
    // Empty: the image on this scene object, looked up at each update until found.
    engine::Ref<engine::Image> _image;
};

} // namespace quarnis
