/*
 * Awake finds the particle system first and subscribes to the buttons only when there is one;
 * OnDestroy removes the same subscriptions.
 */
#pragma once
// Buttons that play a particle system, by default the one on this object.

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"

#include <vector>

namespace quarnis {

class PlayParticleWithButton : public engine::ScriptBehaviour {
public:
    engine::Ref<engine::ParticleSystem> particle;
    std::vector<engine::Ref<engine::Button>> triggerButtons;

    void Play();

    template <class V>
    void Fields(V& v) {
        v("particle", particle);
        v("triggerButtons", triggerButtons);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Built anew for adding and for removing: both must bind the same object and method, or the
    // removal would not match.
    base::runtime::Delegate<void()> ClickListener() {
        return base::runtime::Delegate<void()>::Bind(this, &PlayParticleWithButton::Play);
    }
};

} // namespace quarnis
