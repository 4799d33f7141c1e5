#pragma once
// Critically damped smoothing of rotations and conversions between angular velocity and the rate of
// change of a quaternion.

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace quarnis::Utils {

struct QuaternionUtils {
    // One step towards target over the frame's delta time, the shorter way round. deriv carries the
    // rate of change between calls and belongs to the caller.
    static engine::Quaternion SmoothDamp(engine::Quaternion rot, engine::Quaternion target, engine::Quaternion& deriv,
                                         float time);
    // 0.5 * (angVel, 0) * current.
    static engine::Quaternion AngVelToDeriv(engine::Quaternion current, engine::Vector3 angVel);
    static engine::Vector3 DerivToAngVel(engine::Quaternion current, engine::Quaternion deriv);
    static engine::Quaternion IntegrateRotation(engine::Quaternion rotation, engine::Vector3 angularVelocity,
                                                float deltaTime);
};

} // namespace quarnis::Utils
