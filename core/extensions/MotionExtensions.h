#pragma once
// Motions built from the tween library that it does not offer by itself: punches and shakes that add
// to whatever else moves the transform, moves that keep following a moving target (optionally along a
// sideways arc), and a rise-and-fall ease. Every tween has the moved transform as its target, so
// killing that transform's tweens stops it; each operation returns the tween for further settings.
// A missing transform or target is std::invalid_argument.

#include "platform/tween/Tween.h"

#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

namespace quarnis {

struct MotionExtensions {
    // A punch of the world position along `punch`; on completion the offset returns exactly to zero.
    static platform::tween::Tween BlendablePunchPosition(engine::Transform* transform, engine::Vector3 punch,
                                                         float duration, int vibrato = 10, float elasticity = 1.0f);
    // The same on the local position.
    static platform::tween::Tween BlendablePunchLocalPosition(engine::Transform* transform, engine::Vector3 punch,
                                                              float duration, int vibrato = 10,
                                                              float elasticity = 1.0f);
    // The same on the local scale, without the completion step.
    static platform::tween::Tween BlendablePunchScale(engine::Transform* transform, engine::Vector3 punch,
                                                      float duration, int vibrato = 10, float elasticity = 1.0f);
    // A shake of the local position back and forth along `strength`; on completion the offset returns
    // exactly to zero.
    static platform::tween::Tween BlendableShakeLocalPosition(engine::Transform* transform, float duration,
                                                              engine::Vector3 strength, int vibrato = 10,
                                                              float randomness = 90.0f, bool fadeOut = true);

    // Moves the world position onto the target's, following it.
    static platform::tween::Tween MoveTo(engine::Transform* transform, engine::Transform* target, float duration);
    // The same onto the point at `localOffset` in the target's local space.
    static platform::tween::Tween MoveTo(engine::Transform* transform, engine::Transform* target,
                                         engine::Vector3 localOffset, float duration);
    // The offset move with a sideways arc of `amplitude` across the path and `forward`; with rotate the
    // transform faces its direction of travel.
    static platform::tween::Tween MoveParabola(engine::Transform* transform, engine::Transform* target,
                                               engine::Vector3 localOffset, engine::Vector3 forward, float amplitude,
                                               float duration, bool rotate);

    // Rises from 0 to 1 at an elapsed time of 0.5 and falls back to 0 at 1. The split is at an elapsed
    // time of 0.5, not at half the duration: every caller tweens over one second.
    static platform::tween::EaseFunction ParabolaEase();
    static float ParabolaEase(float elapsed, float duration);
};

} // namespace quarnis
