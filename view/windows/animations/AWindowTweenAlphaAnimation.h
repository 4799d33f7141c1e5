#pragma once
// A window animation of one alpha value of the target, from `StartAlpha` to `EndAlpha`.

#include "view/windows/animations/AWindowTweenAnimation.h"

namespace quarnis {

class AWindowTweenAlphaAnimation : public AWindowTweenAnimation {
public:
    float StartAlpha = 0.0f;
    float EndAlpha = 1.0f;

    template <class V>
    void Fields(V& v) {
        AWindowTweenAnimation::Fields(v);
        v("StartAlpha", StartAlpha);
        v("EndAlpha", EndAlpha);
    }

protected:
    AWindowTweenAlphaAnimation() = default;
};

} // namespace quarnis
