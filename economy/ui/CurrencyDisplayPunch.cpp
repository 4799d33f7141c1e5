/*
 * Plays one punch sequence at a time on AnimatedTransform, started by the controller's change
 * signal. Awake adds the listener and OnDestroy removes it, while StopSequence is shared by each
 * path that ends a punch.
 */
#include "economy/ui/CurrencyDisplayPunch.h"

#include "core/extensions/MotionExtensions.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

#include <cmath>
#include <numbers>

namespace quarnis {

void CurrencyDisplayPunch::Awake() {
    _controller = GetSceneObject()->GetComponent<ACurrencyController>();
    if (ACurrencyController* controller = _controller.Get()) controller->OnCurrencyChange.AddListener(Listener());
}

void CurrencyDisplayPunch::OnDestroy() {
    if (ACurrencyController* controller = _controller.Get()) controller->OnCurrencyChange.RemoveListener(Listener());
    _controller = nullptr;
    StopSequence();
}

void CurrencyDisplayPunch::StopSequence() {
    // Passing true completes the sequence before killing it, so the transform is not left halfway
    // through a shake.
    if (_sequence.IsActive()) _sequence.Kill(true);
}

void CurrencyDisplayPunch::OnCurrencyChange(ACurrencyController*) {
    // Has to come before the new tweens are made, or they would start from a pose the old punch
    // had displaced.
    StopSequence();
    engine::Transform* transform = AnimatedTransform.Get();
    if (!transform) return;
    const float angle = engine::Random::Range(PunchPositionAngle.Min, PunchPositionAngle.Max);
    // Up turned by -angle degrees about the screen axis.
    const float radians = -angle * std::numbers::pi_v<float> / 180.0f;
    // An angle of -45 gives radians of about 0.785 and a direction of (-0.71, 0.71), up and to the
    // left; 0 would give straight up.
    const engine::Vector3 direction(-std::sin(radians), std::cos(radians), 0.0f);
    _sequence = platform::tween::Tweens::NewSequence();
    // Join starts the position punch together with the rotation punch, so with the default
    // durations the sequence lasts 0.3, not 0.5.
    _sequence
        .Append(platform::tween::TransformTweens::PunchRotation(transform, PunchRotationAngle, PunchRotationDuration,
                                                                PunchRotationVibrato, PunchRotationElasticity))
        .Join(MotionExtensions::BlendablePunchPosition(transform, direction * PunchPositionStrength,
                                                       PunchPositionDuration, PunchPositionVibrato,
                                                       PunchPositionElasticity));
}

void CurrencyDisplayPunch::OnDisable() {
    StopSequence();
    if (engine::Transform* transform = AnimatedTransform.Get())
        transform->SetLocalPositionAndRotation(engine::Vector3(0.0f, 0.0f, 0.0f), engine::Quaternion::Identity());
}

} // namespace quarnis
