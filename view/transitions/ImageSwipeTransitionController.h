#pragma once
// The screenshot side of a swipe: a screenshot of the leaving screen, shown in the raw overlay image,
// slides away by moving the image's anchors (its offsets stay zero, so it covers exactly its anchor
// rectangle). Designer data held by a ScreenshotSwipeTransition.

#include "view/transitions/ISwipeTransitionController.h"

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/LayerMask.h"
#include "engine/math/Vector2.h"

#include <memory>

namespace engine {
class RectTransform;
class RenderTexture;
} // namespace engine

namespace quarnis {

class ImageSwipeTransitionController : public ISwipeTransitionController {
public:
    engine::Color Color = engine::Color::White();
    int DownSample = 0;
    engine::LayerMask ScreenshotIgnoresLayers;

    SwipeDirection Direction() const override { return _direction; }
    void SetDirection(SwipeDirection direction) override { _direction = direction; }
    SwipeMode Mode() const override { return _mode; }
    void SetMode(SwipeMode mode) override { _mode = mode; }

    // Takes the screenshot and shows it in the raw overlay image.
    void PrepareAnimation() override;
    void Animate(float progress) override;
    // The overlay back over the whole layer, disabled and empty; the screenshot handed back.
    void CleanUpAfterAnimation() override;

    const std::shared_ptr<engine::RenderTexture>& ScreenshotTexture() const { return _screenshotTexture; }

    template <class V>
    void Fields(V& v) {
        v("Color", Color);
        v("DownSample", DownSample);
        v("ScreenshotIgnoresLayers", ScreenshotIgnoresLayers);
    }

private:
    SwipeDirection _direction = SwipeDirection::Left;
    SwipeMode _mode = SwipeMode::Arriving;
    std::shared_ptr<engine::RenderTexture> _screenshotTexture;
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Vector2 _cachedVec2;
};

} // namespace quarnis
