#pragma once
// A window animation of the alpha of the target's UI graphic colour; red, green and blue are kept.

#include "view/windows/animations/AWindowTweenAlphaAnimation.h"

namespace quarnis {

class WindowTweenGraphicAlphaAnimation : public AWindowTweenAlphaAnimation {
public:
    static constexpr const char* kKind = "WindowTweenGraphicAlphaAnimation";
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
