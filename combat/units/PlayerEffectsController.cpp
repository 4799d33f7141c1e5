/*
 * Drives the character's particle systems through optional references, so an effect with no system
 * set is skipped. One-shot effects go through a clear and replay, while toggled ones leave a
 * running system alone. Awake must run before the first step effect, because it reads the burst
 * count that each step then emits.
 */
#include "combat/units/PlayerEffectsController.h"

#include "engine/assets/DescribedTypeOf.h"

#include <algorithm>
#include <limits>

namespace quarnis {

ENGINE_REGISTER_TYPE(PlayerEffectsController, "Quarnis.PlayerEffectsController", "Quarnis", engine::ScriptBehaviour);

void PlayerEffectsController::Awake() {
    const engine::ParticleSystem* step = _footStep.Get();
    // Burst 0 may be read only when one exists; otherwise the count stays 0 and a step emits
    // nothing.
    if (step == nullptr || step->Emission().BurstCount() == 0) return;
    // Kept inside the 16-bit count, never negative: the step emits it as it is.
    const float count = step->Emission().GetBurst(0).count.ConstantMax();
    const float largest = static_cast<float>(std::numeric_limits<std::int16_t>::max());
    // The limit comes before the cast because an out-of-range float conversion is undefined: 40000
    // becomes 32767, 3.7 becomes 3.
    stepEffectParticleCount = count > 0.0f ? static_cast<std::int16_t>(std::min(count, largest)) : 0;
}

void PlayerEffectsController::Restart(const System& system) {
    engine::ParticleSystem* particles = system.Get();
    if (particles == nullptr) return;
    // Clearing removes particles left from the previous play, so two quick calls do not overlap.
    particles->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    particles->Play(true);
}

void PlayerEffectsController::Toggle(const System& system, bool on) {
    engine::ParticleSystem* particles = system.Get();
    if (particles == nullptr) return;
    if (on) {
        // Switching on twice does not disturb a running effect.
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
