#pragma once
// Enables the animator of its object while its parent shows it; with IgnoreViewVisibility the
// animator is left as it is.

#include "view/views/ViewComponentBehaviourOf.h"

#include "engine/render/Animator.h"

namespace quarnis {

class ViewAnimatorBehaviour : public ViewComponentBehaviourOf<engine::Animator> {
public:
    bool IgnoreViewVisibility = false;

    template <class V>
    void Fields(V& v) {
        AViewBehaviour::Fields(v);
        v("IgnoreViewVisibility", IgnoreViewVisibility);
    }

protected:
    void Switch(engine::Animator& component, bool shown) override;
};

} // namespace quarnis
