/*
 * Builds each motion as a tween over a small helper object: the tween reads and writes one
 * parameter through a getter and a setter, and the helper applies it to the transform. Punches and
 * shakes animate a vector along x, and the position ones end by setting it to zero. Moves animate
 * a progress number towards 1 through Follow. The helper is created first, then handed to the
 * setter, which keeps it alive.
 */
#include "core/extensions/MotionExtensions.h"

#include "core/extensions/ABlendableTweenPositionHelper.h"
#include "core/extensions/BlendablePunchScaleHelper.h"
#include "core/extensions/MoveToTransformHelper.h"
#include "core/extensions/MoveToTransformParabolaHelper.h"

#include "platform/tween/ShakeRandomnessMode.h"
#include "platform/tween/Tweens.h"

#include "engine/core/Transform.h"

#include <memory>
#include <stdexcept>

namespace quarnis {
namespace {

using platform::tween::Tween;
using platform::tween::Tweens;

// The parameter varies along x only; the helper turns it into the motion's own vector.
constexpr engine::Vector3 kUnitX{1.0f, 0.0f, 0.0f};

// Returns the pointer so that the check can stand inside the helper's constructor arguments and
// run before the helper is built.
engine::Transform* Require(engine::Transform* transform) {
    if (transform == nullptr) throw std::invalid_argument("A motion needs the transform it moves");
    return transform;
}

// The helper lives as long as the tween: its setter owns it. The getter and the completion step live
// in the same tween and refer to it by plain pointer, which the callables keep without allocating.
template <class Helper>
Tween PunchOf(std::shared_ptr<Helper> helper, engine::Transform* transform, float duration, int vibrato,
              float elasticity) {
    Helper* raw = helper.get();
    return Tweens::Punch([raw] { return raw->GetParam(); }, [helper](engine::Vector3 v) { helper->SetParam(v); },
                         kUnitX, duration, vibrato, elasticity)
        .SetTarget(transform);
}

// The tween passed in must be the one whose setter owns this helper, as the completion step holds
// only a plain pointer. Taking the base type lets the world and local position helpers share it.
Tween ReturningToZero(Tween tween, ABlendableTweenPositionHelper* helper) {
    return tween.OnComplete([helper] { helper->SetParam(engine::Vector3::Zero()); });
}

Tween Follow(std::shared_ptr<MoveToTransformHelper> helper, engine::Transform* transform, float duration) {
    helper->Destination(); // the first destination read, kept should the target go before the first step
    MoveToTransformHelper* raw = helper.get();
    // The tween animates progress, not a position. The end point is therefore not fixed in the
    // tween, and the helper can look up where the target is at each step.
    return Tweens::To<float>([raw] { return raw->GetCurrentPos(); }, [helper](float v) { helper->SetCurrentPos(v); },
                             1.0f, duration)
        .SetTarget(transform);
}

} // namespace

Tween MotionExtensions::BlendablePunchPosition(engine::Transform* transform, engine::Vector3 punch, float duration,
                                               int vibrato, float elasticity) {
    auto helper = std::make_shared<BlendableTweenWorldPositionHelper>(Require(transform), punch);
    // The helper is copied into PunchOf, not moved: the order in which the two arguments are
    // evaluated is unspecified, so a move could empty the pointer before get() reads it.
    return ReturningToZero(PunchOf(helper, transform, duration, vibrato, elasticity), helper.get());
}

Tween MotionExtensions::BlendablePunchLocalPosition(engine::Transform* transform, engine::Vector3 punch, float duration,
                                                    int vibrato, float elasticity) {
    auto helper = std::make_shared<BlendableTweenLocalPositionHelper>(Require(transform), punch);
    return ReturningToZero(PunchOf(helper, transform, duration, vibrato, elasticity), helper.get());
}

Tween MotionExtensions::BlendablePunchScale(engine::Transform* transform, engine::Vector3 punch, float duration,
                                            int vibrato, float elasticity) {
    auto helper = std::make_shared<BlendablePunchScaleHelper>(Require(transform), punch);
    // With no completion step, the last value the punch sets is the one that stays applied.
    return PunchOf(helper, transform, duration, vibrato, elasticity);
}

Tween MotionExtensions::BlendableShakeLocalPosition(engine::Transform* transform, float duration,
                                                    engine::Vector3 strength, int vibrato, float randomness,
                                                    bool fadeOut) {
    // The strength goes to the helper, while Shake gets the unit vector, so the tween's parameter
    // is a multiple of strength.
    auto helper = std::make_shared<BlendableTweenLocalPositionHelper>(Require(transform), strength);
    BlendableTweenLocalPositionHelper* raw = helper.get();
    Tween shake =
        Tweens::Shake([raw] { return raw->GetParam(); }, [helper](engine::Vector3 v) { helper->SetParam(v); }, duration,
                      kUnitX, vibrato, randomness, fadeOut, platform::tween::ShakeRandomnessMode::Full)
            .SetTarget(transform);
    return ReturningToZero(shake, raw);
}

// Needs no Require, as the helper's constructor throws for a missing transform or target.
Tween MotionExtensions::MoveTo(engine::Transform* transform, engine::Transform* target, float duration) {
    return Follow(std::make_shared<MoveToTransformHelper>(transform, target), transform, duration);
}

Tween MotionExtensions::MoveTo(engine::Transform* transform, engine::Transform* target, engine::Vector3 localOffset,
                               float duration) {
    return Follow(std::make_shared<MoveToTransformOffsetHelper>(transform, target, localOffset), transform, duration);
}

Tween MotionExtensions::MoveParabola(engine::Transform* transform, engine::Transform* target,
                                     engine::Vector3 localOffset, engine::Vector3 forward, float amplitude,
                                     float duration, bool rotate) {
    Require(transform);
    return Follow(
        std::make_shared<MoveToTransformParabolaHelper>(transform, target, localOffset, forward, amplitude, rotate),
        transform, duration);
}

float MotionExtensions::ParabolaEase(float elapsed, float duration) {
    if (elapsed < 0.5f) {
        const float x = 2.0f * elapsed / duration;
        return x * (2.0f - x);
    }
    const float y = 2.0f * (elapsed - 0.5f) / duration;
    return 1.0f - y * y;
}

platform::tween::EaseFunction MotionExtensions::ParabolaEase() {
    // As the curve ends at 0, a tween using this ease finishes back at its start value.
    return [](float elapsed, float duration) { return ParabolaEase(elapsed, duration); };
}

} // namespace quarnis
