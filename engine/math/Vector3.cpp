/*
 * Eases a position towards a target like a damped spring, one time step per call; the caller keeps
 * currentVelocity between calls.
 */
#include "engine/math/Vector3.h"

namespace engine {

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                            float deltaTime, float maxSpeed) {
    // Written as a negation so that a NaN step also returns early, leaving the velocity untouched.
    if (!(deltaTime > 0.0f)) return current;
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // A polynomial approximation of exp(-x).
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vector3 originalTarget = target;
    // The speed limit bounds the length of the change, not each component.
    const Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    // Shifts the goal to match the limited change; originalTarget keeps the real one for the
    // overshoot test.
    target = current - change;
    const Vector3 temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    Vector3 output = target + (change + temp) * decay;
    // A positive dot product means the step went past the target, so it stops there.
    if (Dot(originalTarget - current, output - originalTarget) > 0.0f) {
        output = originalTarget;
        currentVelocity = Zero();
    }
    return output;
}

} // namespace engine
