#pragma once
// Enables the UI particle system of its object while its parent shows it; with IgnoreViewVisibility
// it is left as it is.

#include "view/views/ViewComponentBehaviourOf.h"

#include "engine/ui/UIParticleSystem.h"

namespace quarnis {

class ViewParticlesBehaviour : public ViewComponentBehaviourOf<engine::UIParticleSystem> {
public:
    bool IgnoreViewVisibility = false;

    template <class V>
    void Fields(V& v) {
        AViewBehaviour::Fields(v);
        v("IgnoreViewVisibility", IgnoreViewVisibility);
    }

protected:
    void Switch(engine::UIParticleSystem& component, bool shown) override;
};

} // namespace quarnis
