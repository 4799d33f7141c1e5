/*
 * Declares static factories that each return a Tween for one property of one transform, which the
 * caller can configure further. The plain forms take the value to end at, while the By forms take
 * a change. Names with Local work relative to the parent; the scale is local in every form even
 * though its name does not say so. The struct holds no data, so no instance is needed.
 */
#pragma once
// Ready-made tweens of a transform's position, rotation and scale, each with the transform as target.
// Punches and shakes work on the local values: the position, the Euler angles (degrees), the scale. Throw
// std::invalid_argument without a transform.

#include "platform/tween/AxisConstraint.h"
#include "platform/tween/RotateMode.h"
#include "platform/tween/Tween.h"

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
// A forward declaration is enough because only pointers appear here; code that uses the transform
// itself needs engine/core/Transform.h.
class Transform;
}

namespace platform::tween {

struct TransformTweens {
    // The end is an absolute world position, not a distance to travel.
    static Tween Move(engine::Transform* t, engine::Vector3 end, float duration, bool snapping = false);
    // The single-axis moves leave the other two components as they find them, so they can run side
    // by side with different durations.
    static Tween MoveX(engine::Transform* t, float end, float duration, bool snapping = false);
    static Tween MoveY(engine::Transform* t, float end, float duration, bool snapping = false);
    static Tween MoveZ(engine::Transform* t, float end, float duration, bool snapping = false);
    // The end is relative to the parent; for a transform without a parent that is the same as the
    // world position.
    static Tween LocalMove(engine::Transform* t, engine::Vector3 end, float duration, bool snapping = false);
    static Tween LocalMoveX(engine::Transform* t, float end, float duration, bool snapping = false);
    static Tween LocalMoveY(engine::Transform* t, float end, float duration, bool snapping = false);
    static Tween LocalMoveZ(engine::Transform* t, float end, float duration, bool snapping = false);

    // Takes Euler angles, with the mode deciding how they are reached.
    static Tween Rotate(engine::Transform* t, engine::Vector3 endEuler, float duration,
                        RotateMode mode = RotateMode::Fast);
    static Tween LocalRotate(engine::Transform* t, engine::Vector3 endEuler, float duration,
                             RotateMode mode = RotateMode::Fast);
    // For a goal that is already a quaternion; it takes no mode.
    static Tween RotateQuaternion(engine::Transform* t, engine::Quaternion end, float duration);
    static Tween LocalRotateQuaternion(engine::Transform* t, engine::Quaternion end, float duration);

    static Tween Scale(engine::Transform* t, engine::Vector3 end, float duration);
    // One number for all three axes, replacing the current proportions.
    static Tween Scale(engine::Transform* t, float end, float duration);
    static Tween ScaleX(engine::Transform* t, float end, float duration);
    static Tween ScaleY(engine::Transform* t, float end, float duration);
    static Tween ScaleZ(engine::Transform* t, float end, float duration);

    // Jumps of the position (world or local) to `end` (Tweens::Jump).
    static Tween Jump(engine::Transform* t, engine::Vector3 end, float jumpPower, int numJumps, float duration,
                      bool snapping = false);
    // Takes the end in the parent's space, with the arguments in the same order as Jump.
    static Tween LocalJump(engine::Transform* t, engine::Vector3 end, float jumpPower, int numJumps, float duration,
                           bool snapping = false);
    // Turns the world rotation to look at a world point (Tweens::LookAt).
    static Tween LookAt(engine::Transform* t, engine::Vector3 towards, float duration,
                        AxisConstraint constraint = AxisConstraint::None, engine::Vector3 up = engine::Vector3::Up());
    // Blendable changes (Tweens::BlendableBy): world or local moves, turns, and the local scale.
    static Tween BlendableMoveBy(engine::Transform* t, engine::Vector3 by, float duration, bool snapping = false);
    static Tween BlendableLocalMoveBy(engine::Transform* t, engine::Vector3 by, float duration, bool snapping = false);
    // The angles are an amount to turn by, unlike endEuler in Rotate, which is a goal.
    static Tween BlendableRotateBy(engine::Transform* t, engine::Vector3 byEuler, float duration,
                                   RotateMode mode = RotateMode::Fast);
    static Tween BlendableLocalRotateBy(engine::Transform* t, engine::Vector3 byEuler, float duration,
                                        RotateMode mode = RotateMode::Fast);
    static Tween BlendableScaleBy(engine::Transform* t, engine::Vector3 by, float duration);

    // Punches take the vector before the duration, while shakes take the duration before the
    // strength.
    static Tween PunchPosition(engine::Transform* t, engine::Vector3 punch, float duration, int vibrato = 10,
                               float elasticity = 1.0f, bool snapping = false);
    static Tween PunchRotation(engine::Transform* t, engine::Vector3 punch, float duration, int vibrato = 10,
                               float elasticity = 1.0f);
    static Tween PunchScale(engine::Transform* t, engine::Vector3 punch, float duration, int vibrato = 10,
                            float elasticity = 1.0f);
    // Here snapping comes before fadeOut, whereas the rotation and scale shakes have fadeOut in
    // that place. A sixth argument of false therefore turns off snapping here but fading there,
    // and the compiler cannot tell them apart.
    static Tween ShakePosition(engine::Transform* t, float duration, engine::Vector3 strength, int vibrato = 10,
                               float randomness = 90.0f, bool snapping = false, bool fadeOut = true);
    static Tween ShakeRotation(engine::Transform* t, float duration, engine::Vector3 strength, int vibrato = 10,
                               float randomness = 90.0f, bool fadeOut = true);
    static Tween ShakeScale(engine::Transform* t, float duration, engine::Vector3 strength, int vibrato = 10,
                            float randomness = 90.0f, bool fadeOut = true);
};

} // namespace platform::tween
