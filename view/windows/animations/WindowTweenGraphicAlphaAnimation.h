#pragma once
// A window animation of the alpha of the target's UI graphic colour; red, green and blue are kept.

#include "view/windows/animations/AWindowTweenAnimation.h"

namespace quarnis {

class WindowTweenGraphicAlphaAnimation : public AWindowTweenAnimation {
public:
    static constexpr const char* kKind = "WindowTweenGraphicAlphaAnimation";
    float StartAlpha = 0.0f;
    float EndAlpha = 1.0f;

    using AWindowTweenAnimation::Animate;
    platform::tween::Tween Animate(engine::SceneObject* target, float duration) override;
    void SetToStartState(engine::SceneObject* target) override;
    void SetToEndState(engine::SceneObject* target) override;

    template <class V>
    void Fields(V& v) {
        AWindowTweenAnimation::Fields(v);
        v("StartAlpha", StartAlpha);
        v("EndAlpha", EndAlpha);
    }
};

} // namespace quarnis
