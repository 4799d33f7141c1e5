#pragma once
// A window animation of the anchored 3D position of the target's rect transform; a target whose transform is not a rect
// transform is an invalid-cast error.

#include "view/windows/animations/AWindowTweenTransformAnimation.h"

namespace quarnis {

class WindowTweenAnchoredPos3DAnimation : public AWindowTweenTransformAnimation {
public:
    static constexpr const char* kKind = "WindowTweenAnchoredPos3DAnimation";
    platform::tween::Tween Animate(engine::SceneObject* target, float duration) override;
    void SetToStartState(engine::SceneObject* target) override;
    void SetToEndState(engine::SceneObject* target) override;
    using AWindowTweenAnimation::Animate;

    template <class V>
    void Fields(V& v) {
        AWindowTweenTransformAnimation::Fields(v);
    }
};

} // namespace quarnis
