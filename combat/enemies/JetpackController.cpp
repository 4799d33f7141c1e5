/*
 * Switches a set of flame systems together with the camera shake, which is left out when no level
 * or shaker is at hand.
 */
#include "combat/enemies/JetpackController.h"

#include "combat/units/IGameLevelManager.h"

#include "core/services/Services.h"

#include "engine/render/CameraShake.h"

namespace quarnis {

void JetpackController::Activate(bool enable) {
    IGameLevelManager* level = Service<IGameLevelManager>();
    engine::CameraShake* shaker = level ? level->CameraShaker() : nullptr;
    for (const engine::Ref<engine::ParticleSystem>& ref : particleSystems) {
        engine::ParticleSystem* system = ref.Get();
        if (!system) continue;
        if (enable) {
            // Repeated enabling passes over a burning flame, so it neither restarts nor adds
            // another shake.
            if (system->IsEmitting() || system->IsPlaying()) continue;
            system->Play();
            if (shaker) shaker->Shake(cameraShakePreset);
        } else {
            system->Stop();
            if (shaker) shaker->Cancel();
        }
    }
}

} // namespace quarnis
