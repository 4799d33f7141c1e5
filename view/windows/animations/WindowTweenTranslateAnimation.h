/*
 * Pairs a tween of a given duration with two calls that set the target to its start or end state,
 * and hands a field visitor exactly what the transform animation base hands it.
 */
#pragma once
// A window animation of the local position of the target.

#include "view/windows/animations/AWindowTweenTransformAnimation.h"

namespace quarnis {

class WindowTweenTranslateAnimation : public AWindowTweenTransformAnimation {
public:
    static constexpr const char* kKind = "WindowTweenTranslateAnimation";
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
