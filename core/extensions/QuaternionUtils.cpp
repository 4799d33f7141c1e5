/*
 * Treats quaternions as four-component vectors to smooth and integrate rotations, normalising
 * after each step to get back to unit length. A rate of change is itself a quaternion, which
 * AngVelToDeriv and DerivToAngVel translate from and to an angular velocity.
 */
#include "core/extensions/QuaternionUtils.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector4.h"

namespace quarnis::Utils {

namespace {

engine::Vector4 AsVector(engine::Quaternion q) { return {q.x, q.y, q.z, q.w}; }
engine::Quaternion AsQuaternion(engine::Vector4 v) { return {v.x, v.y, v.z, v.w}; }

} // namespace

engine::Quaternion QuaternionUtils::SmoothDamp(engine::Quaternion rot, engine::Quaternion target,
                                               engine::Quaternion& deriv, float time) {
    const float dt = engine::Time::DeltaTime();
    // With no time passed, as during a pause, both rot and deriv stay unchanged.
    if (dt < engine::Mathf::Epsilon) return rot;
    // q and -q are the same rotation; flipping the target onto rot's side keeps the damping from
    // going the long way round.
    const float sign = engine::Quaternion::Dot(rot, target) > 0 ? 1.0f : -1.0f;
    target = {target.x * sign, target.y * sign, target.z * sign, target.w * sign};

    engine::Vector4 result{
        engine::Mathf::SmoothDamp(rot.x, target.x, deriv.x, time, dt),
        engine::Mathf::SmoothDamp(rot.y, target.y, deriv.y, time, dt),
        engine::Mathf::SmoothDamp(rot.z, target.z, deriv.z, time, dt),
        engine::Mathf::SmoothDamp(rot.w, target.w, deriv.w, time, dt),
    };
    result = result.Normalized();

    // Keep the rate of change tangent to the unit sphere.
    const engine::Vector4 d = AsVector(deriv);
    // For result (0, 0, 0, 1) and d (0.2, 0, 0, 0.1), along is 0.1 and the rate that remains is
    // (0.2, 0, 0, 0).
    const float along = engine::Vector4::Dot(d, result) / engine::Vector4::Dot(result, result);
    deriv = AsQuaternion(d - result * along);
    return AsQuaternion(result);
}

engine::Quaternion QuaternionUtils::AngVelToDeriv(engine::Quaternion current, engine::Vector3 angVel) {
    const engine::Quaternion spin = engine::Quaternion(angVel.x, angVel.y, angVel.z, 0.0f) * current;
    return {0.5f * spin.x, 0.5f * spin.y, 0.5f * spin.z, 0.5f * spin.w};
}

engine::Vector3 QuaternionUtils::DerivToAngVel(engine::Quaternion current, engine::Quaternion deriv) {
    // Undoes AngVelToDeriv for a unit rotation: the inverse leaves half the angular velocity in x,
    // y and z, hence the doubling.
    const engine::Quaternion spin = deriv * engine::Quaternion::Inverse(current);
    return {2.0f * spin.x, 2.0f * spin.y, 2.0f * spin.z};
}

engine::Quaternion QuaternionUtils::IntegrateRotation(engine::Quaternion rotation, engine::Vector3 angularVelocity,
                                                      float deltaTime) {
    if (deltaTime < engine::Mathf::Epsilon) return rotation;
    const engine::Quaternion deriv = AngVelToDeriv(rotation, angularVelocity);
    // A straight step leaves the unit sphere: from identity, 2 rad/s about y for 0.1 s gives (0,
    // 0.1, 0, 1), slightly longer than 1.
    const engine::Vector4 stepped = AsVector(rotation) + AsVector(deriv) * deltaTime;
    return AsQuaternion(stepped.Normalized());
}

} // namespace quarnis::Utils
