#pragma once
// The ready-made fade of a canvas group's alpha, with the group as target.

#include "platform/tween/Tween.h"

namespace engine {
class CanvasGroup;
}

namespace platform::tween {

struct CanvasGroupTweens {
    // Throws std::invalid_argument without a group.
    static Tween Fade(engine::CanvasGroup* group, float endAlpha, float duration);
};

} // namespace platform::tween
