#pragma once
// Ready-made tweens of a rect transform's anchored position, anchors, size and pivot, each with the
// rect transform as target. Throw std::invalid_argument without a rect transform.

#include "platform/tween/Tween.h"

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class RectTransform;
}

namespace platform::tween {

struct RectTransformTweens {
    static Tween AnchorPos(engine::RectTransform* t, engine::Vector2 end, float duration, bool snapping = false);
    static Tween AnchorPosX(engine::RectTransform* t, float end, float duration, bool snapping = false);
    static Tween AnchorPosY(engine::RectTransform* t, float end, float duration, bool snapping = false);
    static Tween AnchorPos3D(engine::RectTransform* t, engine::Vector3 end, float duration, bool snapping = false);
    static Tween AnchorMin(engine::RectTransform* t, engine::Vector2 end, float duration, bool snapping = false);
    static Tween AnchorMax(engine::RectTransform* t, engine::Vector2 end, float duration, bool snapping = false);
    static Tween SizeDelta(engine::RectTransform* t, engine::Vector2 end, float duration, bool snapping = false);
    static Tween Pivot(engine::RectTransform* t, engine::Vector2 end, float duration);
    static Tween PivotX(engine::RectTransform* t, float end, float duration);
    static Tween PivotY(engine::RectTransform* t, float end, float duration);
    // A jump of the anchored position (Tweens::Jump, the hops on y).
    static Tween JumpAnchorPos(engine::RectTransform* t, engine::Vector2 end, float jumpPower, int numJumps,
                               float duration, bool snapping = false);
    static Tween PunchAnchorPos(engine::RectTransform* t, engine::Vector2 punch, float duration, int vibrato = 10,
                                float elasticity = 1.0f, bool snapping = false);
    static Tween ShakeAnchorPos(engine::RectTransform* t, float duration, engine::Vector2 strength, int vibrato = 10,
                                float randomness = 90.0f, bool snapping = false, bool fadeOut = true);
};

} // namespace platform::tween
