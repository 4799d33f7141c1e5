#pragma once
// A full-screen colour overlay fades in over the old screen, the screens are swapped under it, and it
// fades out over the new one. The overlay's alpha is the eased value itself, whatever the alpha of
// Color, so it always covers the screen completely at the end of the fade in.

#include "view/transitions/AScreenTransition.h"
#include "view/transitions/TransitionEase.h"

#include "engine/math/Color.h"
#include "engine/render/Sprite.h"

#include <memory>

namespace quarnis {

class FadeOutTransition : public AScreenTransition {
public:
    std::shared_ptr<engine::Sprite> OptionalSprite;
    engine::Color Color = engine::Color::Black();
    float HideDuration = 0.5f;
    platform::tween::Ease HidingEase = platform::tween::Ease::OutQuad;
    float ShowDuration = 0.3f;
    platform::tween::Ease ShowingEase = platform::tween::Ease::InQuad;

    engine::Routine OnOldScreenClosing(std::shared_ptr<ScreenDetail> oldScreen) override;
    engine::Routine OnNewScreenLoaded(std::shared_ptr<ScreenDetail> newScreen) override;
    bool DisposeOldScreenBeforeAnimation() const override { return true; }
    engine::Routine Animate(bool deactivateOnComplete) override;
    // Disables the overlay when this change left it shown.
    void Cleanup() override;

    template <class V>
    void Fields(V& v) {
        AScreenTransition::Fields(v);
        v("OptionalSprite", OptionalSprite);
        v("Color", Color);
        v("HideDuration", HideDuration);
        v("HidingEase", HidingEase);
        v("ShowDuration", ShowDuration);
        v("ShowingEase", ShowingEase);
        CheckEaseField(v, "HidingEase", HidingEase);
        CheckEaseField(v, "ShowingEase", ShowingEase);
    }

private:
    void SetAlpha(float alpha);

    bool _overlayShown = false;
};

} // namespace quarnis
