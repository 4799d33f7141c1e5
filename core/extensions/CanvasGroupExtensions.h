#pragma once
// Showing and hiding a canvas group: at once, or with an alpha fade. "Visible" is alpha 1 with input
// on; hidden is alpha 0 with input off. A null group is std::invalid_argument.

#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace engine {
class CanvasGroup;
}

namespace quarnis {

struct CanvasGroupExtensions {
    // Kills the group's running tweens (without completing them), then sets input and alpha at once.
    static void SetVisible(engine::CanvasGroup* group, bool visible);
    // Kills the group's running tweens, sets input at once, then fades the alpha over the duration.
    static void SetVisible(engine::CanvasGroup* group, bool visible, float fadeDuration, platform::tween::Ease ease);
    // A fade that leaves the group's other tweens running and sets input when it starts (after any
    // delay the caller gives it).
    static platform::tween::Tween TweenVisible(engine::CanvasGroup* group, bool visible, float fadeDuration,
                                               platform::tween::Ease ease);
};

} // namespace quarnis
