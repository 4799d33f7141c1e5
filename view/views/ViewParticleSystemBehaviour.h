#pragma once
// Takes the particle system of its object and leaves it as it is: it shows and hides as a plain view.

#include "view/views/ViewComponentBehaviourOf.h"

#include "engine/render/ParticleSystem.h"

namespace quarnis {

class ViewParticleSystemBehaviour : public ViewComponentBehaviourOf<engine::ParticleSystem> {
protected:
    void Switch(engine::ParticleSystem& component, bool shown) override {
        (void)component;
        (void)shown;
    }
};

} // namespace quarnis
