#pragma once
// Keeps the shiny sweep of its object running while its view shows.

#include "menus/widgets/ViewComponentSwitch.h"

#include "visuals/animation/ShinyAnimator.h"

namespace quarnis {

class ViewShinyAnimatorBehaviour
    : public ViewComponentSwitch<Lumetra::Framework::Visuals::DynamicMaterial::Animator::Shiny::ShinyAnimator> {
public:
    template <class V>
    void Fields(V& v) {
        AViewBehaviour::Fields(v);
        v("_animator", _target);
    }
};

} // namespace quarnis
