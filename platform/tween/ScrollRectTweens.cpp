/*
 * Drives a scroll rect by its normalised position, using the scroll rect's own accessors for both
 * axes or for one. PropertyTween does the null check, the handle and the target.
 */
#include "platform/tween/ScrollRectTweens.h"

#include "platform/tween/PropertyTween.h"

#include "engine/ui/ScrollRect.h"

namespace platform::tween {
namespace {

using detail::PropertyTween;
using engine::ScrollRect;
using engine::Vector2;

} // namespace

// Writes both axes at each step, so a single-axis tween running at the same time would be
// overwritten or overwrite it.
Tween ScrollRectTweens::NormalizedPos(ScrollRect* scroll, Vector2 end, float duration, bool snapping) {
    return PropertyTween<Vector2>(
        scroll, [](ScrollRect& s) { return s.NormalizedPosition(); },
        [](ScrollRect& s, Vector2 v) { s.SetNormalizedPosition(v); }, end, duration, snapping);
}

// Uses the one-axis accessors, so no vertical value has to be read back and rewritten.
Tween ScrollRectTweens::HorizontalNormalizedPos(ScrollRect* scroll, float end, float duration, bool snapping) {
    return PropertyTween<float>(
        scroll, [](ScrollRect& s) { return s.HorizontalNormalizedPosition(); },
        [](ScrollRect& s, float v) { s.SetHorizontalNormalizedPosition(v); }, end, duration, snapping);
}

// The vertical counterpart; it can be given its own duration beside the horizontal one.
Tween ScrollRectTweens::VerticalNormalizedPos(ScrollRect* scroll, float end, float duration, bool snapping) {
    return PropertyTween<float>(
        scroll, [](ScrollRect& s) { return s.VerticalNormalizedPosition(); },
        [](ScrollRect& s, float v) { s.SetVerticalNormalizedPosition(v); }, end, duration, snapping);
}

} // namespace platform::tween
