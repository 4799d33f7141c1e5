#pragma once
// A window animation of one 3D property of the target's transform, from `StartState` to `EndState`.

#include "view/windows/animations/AWindowTweenAnimation.h"

#include "engine/math/Vector3.h"

namespace quarnis {

class AWindowTweenTransformAnimation : public AWindowTweenAnimation {
public:
    engine::Vector3 StartState{1.0f, 1.0f, 1.0f};
    engine::Vector3 EndState{0.0f, 0.0f, 0.0f};

    template <class V>
    void Fields(V& v) {
        AWindowTweenAnimation::Fields(v);
        v("StartState", StartState);
        v("EndState", EndState);
    }

protected:
    AWindowTweenTransformAnimation() = default;
};

} // namespace quarnis
