#pragma once
// Keeps the dynamic-material animator of its object running while its view shows.

#include "menus/widgets/ViewComponentSwitch.h"

#include "visuals/animation/DynamicMaterialAnimator.h"

namespace quarnis {

class DynamicMaterialAnimatorBehaviour
    : public ViewComponentSwitch<Lumetra::Framework::Visuals::DynamicMaterial::Animator::DynamicMaterialAnimator> {
public:
    template <class V>
    void Fields(V& v) {
        AViewBehaviour::Fields(v);
        v("_lumetraComponent", _target);
    }
};

} // namespace quarnis
