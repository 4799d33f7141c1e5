#pragma once
// Switches the transform animator on its object on and off with the visibility of its view.

#include "visuals/animation/TransformAnimatorUltimate.h"

#include "view/behaviours/AViewBehaviour.h"

#include "engine/core/Ref.h"

namespace quarnis {

class TransformAnimatorUltimateBehaviour : public AViewBehaviour {
public:
    engine::Ref<Lumetra::Framework::Animation::TransformAnimator::TransformAnimatorUltimate> _lumetraComponent;

    template <class V>
    void Fields(V& v) {
        AViewBehaviour::Fields(v);
    }

protected:
    void Awake() override;
    void OnShow() override;
    void OnHide() override;
    void OnDestroy() override;

private:
    // The animator, looked up again when it is missing.
    Lumetra::Framework::Animation::TransformAnimator::TransformAnimatorUltimate* Animator();
};

} // namespace quarnis
