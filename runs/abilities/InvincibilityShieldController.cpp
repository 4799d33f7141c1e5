/*
 * Links a shield behaviour's state signal to a sphere, a collider and a particle effect. Awake
 * looks the behaviour up, takes over its present state without a tween and then listens; later
 * signals run UpdateState, which tweens the sphere's scale. Both ways of setting the state share
 * one tween handle and end the running fade before they touch the sphere.
 */
#include "runs/abilities/InvincibilityShieldController.h"

#include "runs/skills/AbilityDefinition.h"
#include "runs/skills/AbilityManager.h"

#include "core/services/Services.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"
#include "platform/tween/TransformTweens.h"

namespace quarnis {

void InvincibilityShieldController::Awake() {
    // A missing manager, a missing ability and a behaviour of another type all leave the pointer
    // empty, and so end in the warning branch below.
    if (AbilityManager* abilities = Service<AbilityManager>())
        if (const auto ability = abilities->GetAbilityForBehavioursType<InvincibilityShieldBehaviour>())
            _abilityBehaviour = std::dynamic_pointer_cast<InvincibilityShieldBehaviour>(ability->Behaviour());
    if (!_abilityBehaviour) {
        engine::Log::Warning(MissingShieldWarning, this);
        SetStateImmediate(false);
        return;
    }
    // The present state is applied before listening, so a shield that is already up shows without
    // waiting for a signal.
    SetStateImmediate(_abilityBehaviour->ShieldEnabled);
    _abilityBehaviour->ShieldStateChanged.AddListener(Listener());
}

void InvincibilityShieldController::OnDestroy() {
    if (_abilityBehaviour) _abilityBehaviour->ShieldStateChanged.RemoveListener(Listener());
    // The fade-out's completion callback holds this controller, so the tween must not outlive it.
    KillFade();
}

void InvincibilityShieldController::SetStateImmediate(bool active) {
    KillFade();
    SetSphereShown(active);
    SetColliderEnabled(active);
    SetEffectPlaying(active);
    if (engine::Transform* shown = sphere.Get())
        shown->SetLocalScale(active ? engine::Vector3::One() : engine::Vector3::Zero());
}

void InvincibilityShieldController::UpdateState(bool active) {
    KillFade();
    SetColliderEnabled(active);
    SetEffectPlaying(active);
    engine::Transform* shown = sphere.Get();
    if (shown == nullptr) return;
    if (active) {
        // The object has to be active for the growth to be seen. The tween starts from the scale
        // it finds: a fade-out cut short at 0.4 grows from 0.4 to 1 over the full fadeInTime.
        SetSphereShown(true);
        _fadeTween = platform::tween::TransformTweens::Scale(shown, 1.0f, fadeInTime);
        _fadeTween.SetEase(fadeInEase);
        return;
    }
    _fadeTween = platform::tween::TransformTweens::Scale(shown, 0.0f, fadeOutTime);
    _fadeTween.SetEase(fadeOutEase).OnComplete([this] { SetSphereShown(false); });
}

void InvincibilityShieldController::KillFade() {
    // Killed without completing, so a fade-out cut short never hides the sphere.
    if (_fadeTween.IsActive()) _fadeTween.Kill(false);
    _fadeTween = {};
}

void InvincibilityShieldController::SetColliderEnabled(bool enabled) {
    if (engine::Collider2D* collider = protectiveCollider.Get()) collider->SetEnabled(enabled);
}

void InvincibilityShieldController::SetEffectPlaying(bool playing) {
    engine::ParticleSystem* particles = effect.Get();
    if (particles == nullptr) return;
    if (playing)
        particles->Play();
    else
        particles->Stop();
}

void InvincibilityShieldController::SetSphereShown(bool shown) {
    if (engine::Transform* visible = sphere.Get()) visible->GetSceneObject()->SetActive(shown);
}

base::signals::Signal<bool>::Callback InvincibilityShieldController::Listener() {
    return base::signals::Signal<bool>::Callback::Bind(this, &InvincibilityShieldController::UpdateState);
}

} // namespace quarnis
