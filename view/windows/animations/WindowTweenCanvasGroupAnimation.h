#pragma once
// A window animation of the alpha of the target's canvas group.

#include "view/windows/animations/AWindowTweenAlphaAnimation.h"

namespace quarnis {

class WindowTweenCanvasGroupAnimation : public AWindowTweenAlphaAnimation {
public:
    static constexpr const char* kKind = "WindowTweenCanvasGroupAnimation";
    using AWindowTweenAnimation::Animate;
    platform::tween::Tween Animate(engine::SceneObject* target, float duration) override;
    void SetToStartState(engine::SceneObject* target) override;
    void SetToEndState(engine::SceneObject* target) override;

    template <class V>
    void Fields(V& v) {
        AWindowTweenAlphaAnimation::Fields(v);
    }
};

} // namespace quarnis
