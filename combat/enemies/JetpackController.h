#pragma once
// A unit's jetpack: its flames are particle systems; each one lit shakes the run's camera once.

#include "combat/enemies/IAdditiveAction.h"

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/render/CameraShakePreset.h"
#include "engine/render/ParticleSystem.h"

#include <memory>
#include <vector>

namespace quarnis {

class JetpackController : public engine::ScriptBehaviour, public IAdditiveAction {
public:
    // Enabling plays every system neither emitting nor playing, with one shake for each; disabling
    // stops every system and cancels the shake.
    void Activate(bool enable) override;

    std::vector<engine::Ref<engine::ParticleSystem>> particleSystems;
    std::shared_ptr<engine::CameraShakePreset> cameraShakePreset;

    template <class V>
    void Fields(V& v) {
        v("particleSystems", particleSystems);
        v("cameraShakePreset", cameraShakePreset);
    }
};

} // namespace quarnis
