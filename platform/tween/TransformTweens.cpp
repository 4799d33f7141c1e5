/*
 * Binds the generic tweens to a transform by supplying a getter and a setter for one of its
 * properties. Plain moves, scales and quaternion turns go through PropertyTween, punches and
 * shakes through PunchProperty and ShakeProperty. Euler turns, jumps, look-at and blendable
 * changes call Tweens directly, so they check the transform with RequireObject and set the target
 * themselves. World and local variants differ only in the accessors they pass, so a getter and its
 * setter must always name the same space.
 */
#include "platform/tween/TransformTweens.h"

#include "platform/tween/PropertyTween.h"

#include "engine/core/Transform.h"

namespace platform::tween {
namespace {

using detail::PropertyTween;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

// Works on its own copy of v, so the caller's vector stays as it was: (1, 2, 3) with axis 1 and
// value 9 gives (1, 9, 3). The axis must be 0, 1 or 2.
Vector3 With(Vector3 v, int axis, float x) {
    v[axis] = x;
    return v;
}

// Tweens one component of the world position. The setter reads the position again at each write
// and replaces only its own axis, so tweens of other axes can run on the same transform at once.
// Axis is a template argument, which lets the lambdas use it without capturing anything.
template <int Axis>
Tween MoveAxis(Transform* t, float end, float duration, bool snapping) {
    return PropertyTween<float>(
        t, [](Transform& x) { return x.Position()[Axis]; },
        [](Transform& x, float v) { x.SetPosition(With(x.Position(), Axis, v)); }, end, duration, snapping);
}

// The same read, replace and write as MoveAxis, on the position relative to the parent. Getter and
// setter both have to stay local; mixing in a world position would shift the object under a moved
// parent.
template <int Axis>
Tween LocalMoveAxis(Transform* t, float end, float duration, bool snapping) {
    return PropertyTween<float>(
        t, [](Transform& x) { return x.LocalPosition()[Axis]; },
        [](Transform& x, float v) { x.SetLocalPosition(With(x.LocalPosition(), Axis, v)); }, end, duration, snapping);
}

// Leaves out the snapping argument, so PropertyTween's default applies.
template <int Axis>
Tween ScaleAxis(Transform* t, float end, float duration) {
    return PropertyTween<float>(
        t, [](Transform& x) { return x.LocalScale()[Axis]; },
        [](Transform& x, float v) { x.SetLocalScale(With(x.LocalScale(), Axis, v)); }, end, duration);
}

// Shared by Rotate and LocalRotate. The rotation is read and written as a quaternion while the
// goal stays in Euler angles, because the mode is applied to those angles by Tweens::Rotate; a
// goal converted here would lose turns beyond a full circle.
Tween RotateBy(Transform* t, Vector3 endEuler, float duration, RotateMode mode, bool local) {
    // The lambdas keep a copy of this reference and go through it on every read and write.
    const engine::Ref<Transform> ref = detail::RequireObject(t);
    if (local) {
        return Tweens::Rotate([ref] { return ref->LocalRotation(); }, [ref](Quaternion q) { ref->SetLocalRotation(q); },
                              endEuler, duration, mode)
            .SetTarget(t);
    }
    return Tweens::Rotate([ref] { return ref->Rotation(); }, [ref](Quaternion q) { ref->SetRotation(q); }, endEuler,
                          duration, mode)
        .SetTarget(t);
}

} // namespace

// Writes all three components each time, so it overrides a MoveX, MoveY or MoveZ that wrote to the
// same transform just before.
Tween TransformTweens::Move(Transform* t, Vector3 end, float duration, bool snapping) {
    return PropertyTween<Vector3>(
        t, [](Transform& x) { return x.Position(); }, [](Transform& x, Vector3 v) { x.SetPosition(v); }, end, duration,
        snapping);
}
Tween TransformTweens::MoveX(Transform* t, float end, float duration, bool snapping) {
    return MoveAxis<0>(t, end, duration, snapping);
}
Tween TransformTweens::MoveY(Transform* t, float end, float duration, bool snapping) {
    return MoveAxis<1>(t, end, duration, snapping);
}
Tween TransformTweens::MoveZ(Transform* t, float end, float duration, bool snapping) {
    return MoveAxis<2>(t, end, duration, snapping);
}
// Moves relative to the parent, so the object still follows a parent that moves meanwhile.
Tween TransformTweens::LocalMove(Transform* t, Vector3 end, float duration, bool snapping) {
    return PropertyTween<Vector3>(
        t, [](Transform& x) { return x.LocalPosition(); }, [](Transform& x, Vector3 v) { x.SetLocalPosition(v); }, end,
        duration, snapping);
}
Tween TransformTweens::LocalMoveX(Transform* t, float end, float duration, bool snapping) {
    return LocalMoveAxis<0>(t, end, duration, snapping);
}
Tween TransformTweens::LocalMoveY(Transform* t, float end, float duration, bool snapping) {
    return LocalMoveAxis<1>(t, end, duration, snapping);
}
Tween TransformTweens::LocalMoveZ(Transform* t, float end, float duration, bool snapping) {
    return LocalMoveAxis<2>(t, end, duration, snapping);
}

Tween TransformTweens::Rotate(Transform* t, Vector3 endEuler, float duration, RotateMode mode) {
    return RotateBy(t, endEuler, duration, mode, false);
}
Tween TransformTweens::LocalRotate(Transform* t, Vector3 endEuler, float duration, RotateMode mode) {
    return RotateBy(t, endEuler, duration, mode, true);
}
// The goal is already an orientation, so there is no RotateMode to choose and the ordinary
// quaternion property tween is enough.
Tween TransformTweens::RotateQuaternion(Transform* t, Quaternion end, float duration) {
    return PropertyTween<Quaternion>(
        t, [](Transform& x) { return x.Rotation(); }, [](Transform& x, Quaternion q) { x.SetRotation(q); }, end,
        duration);
}
Tween TransformTweens::LocalRotateQuaternion(Transform* t, Quaternion end, float duration) {
    return PropertyTween<Quaternion>(
        t, [](Transform& x) { return x.LocalRotation(); }, [](Transform& x, Quaternion q) { x.SetLocalRotation(q); },
        end, duration);
}

// Changes the local scale; the scales of the parents still multiply on top of it.
Tween TransformTweens::Scale(Transform* t, Vector3 end, float duration) {
    return PropertyTween<Vector3>(
        t, [](Transform& x) { return x.LocalScale(); }, [](Transform& x, Vector3 v) { x.SetLocalScale(v); }, end,
        duration);
}
// Sets the same goal on all axes rather than multiplying the current scale: a scale of (1, 2, 1)
// tweened to 3 ends at (3, 3, 3), losing its proportions.
Tween TransformTweens::Scale(Transform* t, float end, float duration) {
    return Scale(t, Vector3{end, end, end}, duration);
}
Tween TransformTweens::ScaleX(Transform* t, float end, float duration) { return ScaleAxis<0>(t, end, duration); }
Tween TransformTweens::ScaleY(Transform* t, float end, float duration) { return ScaleAxis<1>(t, end, duration); }
Tween TransformTweens::ScaleZ(Transform* t, float end, float duration) { return ScaleAxis<2>(t, end, duration); }

Tween TransformTweens::PunchPosition(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity,
                                     bool snapping) {
    return detail::PunchProperty(
        t, [](Transform& x) { return x.LocalPosition(); }, [](Transform& x, Vector3 v) { x.SetLocalPosition(v); },
        punch, duration, vibrato, elasticity, snapping);
}
// Treats the three local Euler angles as a plain vector, which lets a turn use the same punch code
// as a position; punch is therefore in degrees per axis.
Tween TransformTweens::PunchRotation(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
    return detail::PunchProperty(
        t, [](Transform& x) { return x.LocalEulerAngles(); }, [](Transform& x, Vector3 v) { x.SetLocalEulerAngles(v); },
        punch, duration, vibrato, elasticity);
}
Tween TransformTweens::PunchScale(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
    return detail::PunchProperty(
        t, [](Transform& x) { return x.LocalScale(); }, [](Transform& x, Vector3 v) { x.SetLocalScale(v); }, punch,
        duration, vibrato, elasticity);
}
// ShakeProperty takes fadeOut before snapping, the reverse of the order here. Both are bool, so
// swapping them would still compile and silently exchange their effects.
Tween TransformTweens::ShakePosition(Transform* t, float duration, Vector3 strength, int vibrato, float randomness,
                                     bool snapping, bool fadeOut) {
    return detail::ShakeProperty(
        t, [](Transform& x) { return x.LocalPosition(); }, [](Transform& x, Vector3 v) { x.SetLocalPosition(v); },
        duration, strength, vibrato, randomness, fadeOut, snapping);
}
// Shakes the Euler angles as a vector, like PunchRotation, with strength in degrees per axis.
Tween TransformTweens::ShakeRotation(Transform* t, float duration, Vector3 strength, int vibrato, float randomness,
                                     bool fadeOut) {
    return detail::ShakeProperty(
        t, [](Transform& x) { return x.LocalEulerAngles(); }, [](Transform& x, Vector3 v) { x.SetLocalEulerAngles(v); },
        duration, strength, vibrato, randomness, fadeOut);
}
Tween TransformTweens::ShakeScale(Transform* t, float duration, Vector3 strength, int vibrato, float randomness,
                                  bool fadeOut) {
    return detail::ShakeProperty(
        t, [](Transform& x) { return x.LocalScale(); }, [](Transform& x, Vector3 v) { x.SetLocalScale(v); }, duration,
        strength, vibrato, randomness, fadeOut);
}

} // namespace platform::tween

namespace platform::tween {

// Transform, Vector3 and Quaternion are still known here through the using-declarations in the
// unnamed namespace above. Snapping is not an argument of this Tweens::Jump call, so it is set on
// the finished tween.
Tween TransformTweens::Jump(Transform* t, Vector3 end, float jumpPower, int numJumps, float duration, bool snapping) {
    const engine::Ref<Transform> ref = detail::RequireObject(t);
    return Tweens::Jump([ref] { return ref->Position(); }, [ref](Vector3 v) { ref->SetPosition(v); }, end, jumpPower,
                        numJumps, duration)
        .SetTarget(t)
        .SetSnapping(snapping);
}

// Same as Jump, but end is in the parent's space because both accessors are local.
Tween TransformTweens::LocalJump(Transform* t, Vector3 end, float jumpPower, int numJumps, float duration,
                                 bool snapping) {
    const engine::Ref<Transform> ref = detail::RequireObject(t);
    return Tweens::Jump([ref] { return ref->LocalPosition(); }, [ref](Vector3 v) { ref->SetLocalPosition(v); }, end,
                        jumpPower, numJumps, duration)
        .SetTarget(t)
        .SetSnapping(snapping);
}

// Passes the position as a getter beside the rotation accessors, because the direction to the
// point depends on where the transform stands. Only the rotation is written.
Tween TransformTweens::LookAt(Transform* t, Vector3 towards, float duration, AxisConstraint constraint, Vector3 up) {
    const engine::Ref<Transform> ref = detail::RequireObject(t);
    return Tweens::LookAt([ref] { return ref->Rotation(); }, [ref](Quaternion q) { ref->SetRotation(q); },
                          [ref] { return ref->Position(); }, towards, duration, constraint, up)
        .SetTarget(t);
}

// Takes an offset, not an end position: by (2, 0, 0) means two units along x from wherever the
// transform is.
Tween TransformTweens::BlendableMoveBy(Transform* t, Vector3 by, float duration, bool snapping) {
    const engine::Ref<Transform> ref = detail::RequireObject(t);
    return Tweens::BlendableBy([ref] { return ref->Position(); }, [ref](Vector3 v) { ref->SetPosition(v); }, by,
                               duration)
        .SetTarget(t)
        .SetSnapping(snapping);
}

// The offset is measured along the parent's axes, since the local position is what is read and
// written.
Tween TransformTweens::BlendableLocalMoveBy(Transform* t, Vector3 by, float duration, bool snapping) {
    const engine::Ref<Transform> ref = detail::RequireObject(t);
    return Tweens::BlendableBy([ref] { return ref->LocalPosition(); }, [ref](Vector3 v) { ref->SetLocalPosition(v); },
                               by, duration)
        .SetTarget(t)
        .SetSnapping(snapping);
}

// Turns by Euler angles in world space; the mode is passed on together with the angles.
Tween TransformTweens::BlendableRotateBy(Transform* t, Vector3 byEuler, float duration, RotateMode mode) {
    const engine::Ref<Transform> ref = detail::RequireObject(t);
    return Tweens::BlendableRotateBy([ref] { return ref->Rotation(); }, [ref](Quaternion q) { ref->SetRotation(q); },
                                     byEuler, duration, mode)
        .SetTarget(t);
}

// Differs from BlendableRotateBy only in using the rotation relative to the parent.
Tween TransformTweens::BlendableLocalRotateBy(Transform* t, Vector3 byEuler, float duration, RotateMode mode) {
    const engine::Ref<Transform> ref = detail::RequireObject(t);
    return Tweens::BlendableRotateBy([ref] { return ref->LocalRotation(); },
                                     [ref](Quaternion q) { ref->SetLocalRotation(q); }, byEuler, duration, mode)
        .SetTarget(t);
}

// The amount is an offset to the local scale, not a factor, and there is no snapping option.
Tween TransformTweens::BlendableScaleBy(Transform* t, Vector3 by, float duration) {
    const engine::Ref<Transform> ref = detail::RequireObject(t);
    return Tweens::BlendableBy([ref] { return ref->LocalScale(); }, [ref](Vector3 v) { ref->SetLocalScale(v); }, by,
                               duration)
        .SetTarget(t);
}

} // namespace platform::tween
