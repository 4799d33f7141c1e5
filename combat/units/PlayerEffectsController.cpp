#include "combat/units/PlayerEffectsController.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(PlayerEffectsController, "Quarnis.PlayerEffectsController", "Quarnis", engine::ScriptBehaviour);

void PlayerEffectsController::Awake() {
    const engine::ParticleSystem* step = _footStep.Get();
    if (step == nullptr || step->Emission().BurstCount() == 0) return;
    stepEffectParticleCount = static_cast<std::int16_t>(step->Emission().GetBurst(0).count.ConstantMax());
}

void PlayerEffectsController::Restart(const System& system) {
    engine::ParticleSystem* particles = system.Get();
    if (particles == nullptr) return;
    particles->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    particles->Play(true);
}

void PlayerEffectsController::Toggle(const System& system, bool on) {
    engine::ParticleSystem* particles = system.Get();
    if (particles == nullptr) return;
    if (on) {
        if (!particles->IsPlaying()) particles->Play(true);
    } else {
        particles->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    }
}

void PlayerEffectsController::PlayPlayerShoot() {
    for (const System& system : _playerShoots)
        if (engine::ParticleSystem* particles = system.Get()) particles->Play(true);
}

void PlayerEffectsController::PlayStepEffect() {
    if (engine::ParticleSystem* particles = _footStep.Get()) particles->Emit(stepEffectParticleCount);
}

float PlayerEffectsController::LevelUpEffectDuration() const {
    const engine::ParticleSystem* particles = _levelUp.Get();
    return particles != nullptr ? particles->Main().duration : 0.0f;
}

bool PlayerEffectsController::LevelUpEffectPlaying() const {
    const engine::ParticleSystem* particles = _levelUp.Get();
    return particles != nullptr && particles->IsPlaying();
}

} // namespace quarnis
