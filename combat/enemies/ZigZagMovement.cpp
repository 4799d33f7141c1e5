/*
 * Starts a rotation shake on the referenced transform when enabled and kills it when disabled;
 * without a transform nothing is started.
 */
#include "combat/enemies/ZigZagMovement.h"

#include "platform/tween/TransformTweens.h"

namespace quarnis {

void ZigZagMovement::OnEnable() {
    engine::Transform* target = obj.Get();
    if (!target) return;
    // The same strength applies to all three axes.
    t = platform::tween::TransformTweens::ShakeRotation(target, kDuration, {strength, strength, strength}, kVibrato,
                                                        kRandomness, true);
}

void ZigZagMovement::OnDisable() {
    t.Kill();
    t = {};
}

} // namespace quarnis
