#pragma once
// A screenshot of the old screen covers the swap of the screens and then fades out over the new one.

#include "view/transitions/AScreenTransition.h"
#include "view/transitions/TransitionEase.h"

#include "engine/math/Color.h"
#include "engine/math/LayerMask.h"

#include <memory>

namespace engine {
class RenderTexture;
}

namespace quarnis {

class ScreenshotFadeOut : public AScreenTransition {
public:
    engine::Color Color = engine::Color::White();
    int DownSample = 0;
    engine::LayerMask ScreenshotIgnoresLayers;
    float ShowDuration = 0.3f;
    platform::tween::Ease ShowingEase = platform::tween::Ease::InQuad;

    engine::Routine OnOldScreenClosing(std::shared_ptr<ScreenDetail> oldScreen) override;
    engine::Routine OnNewScreenLoaded(std::shared_ptr<ScreenDetail> newScreen) override;
    bool DisposeOldScreenBeforeAnimation() const override { return true; }
    engine::Routine Animate(bool deactivateOnComplete) override;
    // Takes the screenshot down and hands it back when this change still shows it.
    void Cleanup() override;

    const std::shared_ptr<engine::RenderTexture>& ScreenshotTexture() const { return _screenshotTexture; }

    template <class V>
    void Fields(V& v) {
        AScreenTransition::Fields(v);
        v("Color", Color);
        v("DownSample", DownSample);
        v("ScreenshotIgnoresLayers", ScreenshotIgnoresLayers);
        v("ShowDuration", ShowDuration);
        v("ShowingEase", ShowingEase);
        CheckEaseField(v, "ShowingEase", ShowingEase);
    }

private:
    std::shared_ptr<engine::RenderTexture> _screenshotTexture;
};

} // namespace quarnis
