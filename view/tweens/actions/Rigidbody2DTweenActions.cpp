/*
 * Builds the tweens that drive a 2D rigid body. Each GetTween turns the action's own fields into
 * one tween whose getter reads the body and whose setter writes through MovePosition or
 * MoveRotation, so the motion is asked of the physics body and its position is not assigned
 * outright. The plain moves and the turn share ObjectPropertyTween, which takes the body itself.
 * The jump calls Tweens::Jump directly and so has to set target and snapping on the result.
 */
#include "view/tweens/actions/Rigidbody2DTweenActions.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Ref.h"
#include "platform/tween/Tweens.h"
#include "view/tweens/ObjectPropertyTween.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(Rigidbody2DJumpTweenAction, "Vanto.Tweens.Rigidbody2DJumpTweenAction", "Vanto",
                     ATweenObjectAction);
ENGINE_REGISTER_TYPE(Rigidbody2DMoveTweenAction, "Vanto.Tweens.Rigidbody2DMoveTweenAction", "Vanto",
                     ATweenObjectAction);
ENGINE_REGISTER_TYPE(Rigidbody2DMoveXTweenAction, "Vanto.Tweens.Rigidbody2DMoveXTweenAction", "Vanto",
                     ATweenObjectAction);
ENGINE_REGISTER_TYPE(Rigidbody2DMoveYTweenAction, "Vanto.Tweens.Rigidbody2DMoveYTweenAction", "Vanto",
                     ATweenObjectAction);
ENGINE_REGISTER_TYPE(Rigidbody2DRotateTweenAction, "Vanto.Tweens.Rigidbody2DRotateTweenAction", "Vanto",
                     ATweenObjectAction);

// Tweens::Jump works on Vector3, so the getter widens the 2D position with a z of 0 and the setter
// drops z again: a body at (1, 2) is read as (1, 2, 0), and a point (3, 5, 0) is written as (3,
// 5).
platform::tween::Tween Rigidbody2DJumpTweenAction::GetTween(engine::Rigidbody2D& t) const {
    // Both lambdas copy this Ref, because they are used after this call has returned and its
    // locals are gone.
    const engine::Ref<engine::Rigidbody2D> body(&t);
    return platform::tween::Tweens::Jump(
               [body] {
                   const engine::Vector2 p = body->Position();
                   return engine::Vector3(p.x, p.y, 0.0f);
               },
               [body](engine::Vector3 p) {
                   body->MovePosition({p.x, p.y});
               },
               {_EndValue.x, _EndValue.y, 0.0f}, _JumpPower, _NumJumps, _Duration)
        .SetTarget(&t)
        .SetSnapping(_Snapping);
}

platform::tween::Tween Rigidbody2DMoveTweenAction::GetTween(engine::Rigidbody2D& t) const {
    return ObjectPropertyTween<engine::Vector2>(
        t, [](engine::Rigidbody2D& b) { return b.Position(); },
        [](engine::Rigidbody2D& b, engine::Vector2 p) { b.MovePosition(p); }, _EndValue, _Duration, _Snapping);
}

platform::tween::Tween Rigidbody2DMoveXTweenAction::GetTween(engine::Rigidbody2D& t) const {
    return ObjectPropertyTween<float>(
        t, [](engine::Rigidbody2D& b) { return b.Position().x; },
        [](engine::Rigidbody2D& b, float x) {
            // y is read afresh at each write, so the tween drives x alone: with the body at (2,
            // 5), an x of 3 writes (3, 5).
            b.MovePosition({x, b.Position().y});
        },
        _EndValue, _Duration, _Snapping);
}

platform::tween::Tween Rigidbody2DMoveYTweenAction::GetTween(engine::Rigidbody2D& t) const {
    return ObjectPropertyTween<float>(
        t, [](engine::Rigidbody2D& b) { return b.Position().y; },
        [](engine::Rigidbody2D& b, float y) {
            // The mirror of the x move: x is taken from the body at each write, not from when the
            // tween was built.
            b.MovePosition({b.Position().x, y});
        },
        _EndValue, _Duration, _Snapping);
}

// A 2D rotation is one float, so the helper for a single axis serves here too; the action has no
// snapping field and leaves that argument to its default.
platform::tween::Tween Rigidbody2DRotateTweenAction::GetTween(engine::Rigidbody2D& t) const {
    return ObjectPropertyTween<float>(
        t, [](engine::Rigidbody2D& b) { return b.Rotation(); },
        [](engine::Rigidbody2D& b, float a) { b.MoveRotation(a); }, _EndValue, _Duration);
}

} // namespace quarnis
