#include "view/transitions/ImageSwipeTransitionController.h"

#include "view/transitions/ScreenTransitionUtils.h"

#include "core/extensions/RectTransformExtensions.h"

#include "engine/render/RenderTexture.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

#include <stdexcept>
#include <string>

namespace quarnis {

void ImageSwipeTransitionController::PrepareAnimation() {
    _screenshotTexture = ScreenTransitionUtils::ShowScreenshot(DownSample, ScreenshotIgnoresLayers, Color);
    _rectTransform = dynamic_cast<engine::RectTransform*>(ScreenTransitionUtils::GetOrCreateRawImage()->GetTransform());
}

void ImageSwipeTransitionController::Animate(float progress) {
    const float p = progress;
    const bool leaving = _mode == SwipeMode::Leaving;
    switch (_direction) {
    case SwipeDirection::Left: _cachedVec2 = {leaving ? -p : 1.0f - p, 0.0f}; break;
    case SwipeDirection::Right: _cachedVec2 = {leaving ? p : p - 1.0f, 0.0f}; break;
    case SwipeDirection::Down: _cachedVec2 = {0.0f, leaving ? -p : 1.0f - p}; break;
    case SwipeDirection::Up: _cachedVec2 = {0.0f, leaving ? p : p - 1.0f}; break;
    default: throw std::out_of_range("Direction: " + std::to_string(static_cast<int>(_direction)));
    }
    engine::RectTransform* rect = _rectTransform.Get();
    if (rect == nullptr) return;
    rect->SetAnchorMin(_cachedVec2);
    rect->SetAnchorMax(_cachedVec2 + engine::Vector2{1.0f, 1.0f});
}

void ImageSwipeTransitionController::CleanUpAfterAnimation() {
    if (engine::RectTransform* rect = _rectTransform.Get())
        RectTransformExtensions::SetAnchor(rect, AnchorPresets::StretchAll, 0, 0);
    ScreenTransitionUtils::TakeDownScreenshot(_screenshotTexture);
}

} // namespace quarnis
