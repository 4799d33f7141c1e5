#pragma once
// A window animation of the local rotation of the target, as Euler angles in degrees, turned by `RotateMode`.

#include "platform/tween/RotateMode.h"
#include "view/windows/animations/AWindowTweenTransformAnimation.h"

namespace quarnis {

class WindowTweenRotateAnimation : public AWindowTweenTransformAnimation {
public:
    static constexpr const char* kKind = "WindowTweenRotateAnimation";
    platform::tween::RotateMode RotateMode = platform::tween::RotateMode::Fast;

    platform::tween::Tween Animate(engine::SceneObject* target, float duration) override;
    void SetToStartState(engine::SceneObject* target) override;
    void SetToEndState(engine::SceneObject* target) override;
    using AWindowTweenAnimation::Animate;

    template <class V>
    void Fields(V& v) {
        AWindowTweenTransformAnimation::Fields(v);
        v("RotateMode", RotateMode);
    }
};

} // namespace quarnis
