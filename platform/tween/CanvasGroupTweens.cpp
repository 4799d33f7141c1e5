/*
 * Tweens a canvas group's alpha by giving PropertyTween a getter and setter that work on the group
 * passed in, capturing nothing.
 */
#include "platform/tween/CanvasGroupTweens.h"

#include "platform/tween/PropertyTween.h"

#include "engine/ui/CanvasGroup.h"

namespace platform::tween {

Tween CanvasGroupTweens::Fade(engine::CanvasGroup* group, float endAlpha, float duration) {
    return detail::PropertyTween<float>(
        group, [](engine::CanvasGroup& g) { return g.Alpha(); }, [](engine::CanvasGroup& g, float a) { g.SetAlpha(a); },
        endAlpha, duration);
}

} // namespace platform::tween
