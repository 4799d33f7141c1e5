/*
 * Builds the tweens that drive a 3D rigid body, writing through MovePosition and MoveRotation.
 * Moves go through ObjectPropertyTween, with the single-axis ones sharing the MoveAxis template.
 * Jump, look-at and rotate call the tween library with lambdas over a Ref to the body, so they
 * have to attach the body as target themselves. Where an action stores an enum, it is passed
 * through CheckedEnum before the tween is built.
 */
#include "view/tweens/actions/RigidbodyTweenActions.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Ref.h"
#include "platform/tween/AxisConstraint.h"
#include "platform/tween/RotateMode.h"
#include "platform/tween/Tweens.h"
#include "view/tweens/ObjectPropertyTween.h"
#include "view/tweens/OutOfRange.h"

namespace quarnis {
namespace {

// Axis is 0, 1 or 2 for x, y or z. As a template argument it is a constant, so the lambdas can use
// it without capturing anything.
template <int Axis>
platform::tween::Tween MoveAxis(engine::Rigidbody& body, float end, float duration, bool snapping) {
    return ObjectPropertyTween<float>(
        body, [](engine::Rigidbody& b) { return b.Position()[Axis]; },
        [](engine::Rigidbody& b, float x) {
            // The whole position is read back and one component replaced, so the other two keep
            // the body's present values: at (1, 2, 3) with Axis 1, an x of 9 writes (1, 9, 3).
            engine::Vector3 p = b.Position();
            p[Axis] = x;
            b.MovePosition(p);
        },
        end, duration, snapping);
}

} // namespace

ENGINE_REGISTER_TYPE(RigidbodyJumpTweenAction, "Vanto.Tweens.RigidbodyJumpTweenAction", "Vanto", ATweenObjectAction);
ENGINE_REGISTER_TYPE(RigidbodyLookAtTweenAction, "Vanto.Tweens.RigidbodyLookAtTweenAction", "Vanto",
                     ATweenObjectAction);
ENGINE_REGISTER_TYPE(RigidbodyMoveTweenAction, "Vanto.Tweens.RigidbodyMoveTweenAction", "Vanto", ATweenObjectAction);
ENGINE_REGISTER_TYPE(RigidbodyMoveXTweenAction, "Vanto.Tweens.RigidbodyMoveXTweenAction", "Vanto", ATweenObjectAction);
ENGINE_REGISTER_TYPE(RigidbodyMoveYTweenAction, "Vanto.Tweens.RigidbodyMoveYTweenAction", "Vanto", ATweenObjectAction);
ENGINE_REGISTER_TYPE(RigidbodyMoveZTweenAction, "Vanto.Tweens.RigidbodyMoveZTweenAction", "Vanto", ATweenObjectAction);
ENGINE_REGISTER_TYPE(RigidbodyRotateTweenAction, "Vanto.Tweens.RigidbodyRotateTweenAction", "Vanto",
                     ATweenObjectAction);

// The position is already a Vector3, so the lambdas pass it through unchanged. Jump sees only
// these lambdas and not the body, which is why the target is set on the returned tween.
platform::tween::Tween RigidbodyJumpTweenAction::GetTween(engine::Rigidbody& t) const {
    const engine::Ref<engine::Rigidbody> body(&t);
    return platform::tween::Tweens::Jump([body] { return body->Position(); },
                                         [body](engine::Vector3 p) { body->MovePosition(p); }, _EndValue, _JumpPower,
                                         _NumJumps, _Duration)
        .SetTarget(&t)
        .SetSnapping(_Snapping);
}

platform::tween::Tween RigidbodyLookAtTweenAction::GetTween(engine::Rigidbody& t) const {
    // The stored constraint is checked first, with the number of constraints and the field's name,
    // so nothing is built from it before the check.
    const auto constraint = CheckedEnum(_AxisConstraint, platform::tween::kAxisConstraintCount, "_AxisConstraint");
    const engine::Ref<engine::Rigidbody> body(&t);
    // Rotation is what gets tweened; position is only read. It is handed over as a lambda and not
    // as a value, so the tween can ask where the body is when it needs to know.
    return platform::tween::Tweens::LookAt(
               [body] { return body->Rotation(); }, [body](engine::Quaternion q) { body->MoveRotation(q); },
               [body] { return body->Position(); }, _EndValue, _Duration, constraint, _UpVector)
        .SetTarget(&t);
}

// One tween drives all three components, so unlike the single-axis moves it does not keep a change
// made to one of them elsewhere.
platform::tween::Tween RigidbodyMoveTweenAction::GetTween(engine::Rigidbody& t) const {
    return ObjectPropertyTween<engine::Vector3>(
        t, [](engine::Rigidbody& b) { return b.Position(); },
        [](engine::Rigidbody& b, engine::Vector3 p) { b.MovePosition(p); }, _EndValue, _Duration, _Snapping);
}

platform::tween::Tween RigidbodyMoveXTweenAction::GetTween(engine::Rigidbody& t) const {
    return MoveAxis<0>(t, _EndValue, _Duration, _Snapping);
}

platform::tween::Tween RigidbodyMoveYTweenAction::GetTween(engine::Rigidbody& t) const {
    return MoveAxis<1>(t, _EndValue, _Duration, _Snapping);
}

// The index must agree with the method's axis, since the compiler accepts any int here.
platform::tween::Tween RigidbodyMoveZTweenAction::GetTween(engine::Rigidbody& t) const {
    return MoveAxis<2>(t, _EndValue, _Duration, _Snapping);
}

// The end is a Vector3 while the body is read and written as a Quaternion, so Rotate has to bridge
// the two, with the mode as its guide.
platform::tween::Tween RigidbodyRotateTweenAction::GetTween(engine::Rigidbody& t) const {
    const auto mode = CheckedEnum(_RotateMode, platform::tween::kRotateModeCount, "_RotateMode");
    const engine::Ref<engine::Rigidbody> body(&t);
    return platform::tween::Tweens::Rotate([body] { return body->Rotation(); },
                                           [body](engine::Quaternion q) { body->MoveRotation(q); }, _EndValue,
                                           _Duration, mode)
        .SetTarget(&t);
}

} // namespace quarnis
