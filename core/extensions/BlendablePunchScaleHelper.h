#pragma once
// The state a blendable scale punch drives: every change of the first component of the tween's
// parameter grows the local scale by that change along the punch vector.

#include "core/extensions/ABlendableTweenPositionHelper.h"

namespace quarnis {

class BlendablePunchScaleHelper final : public ABlendableTweenPositionHelper {
public:
    BlendablePunchScaleHelper(engine::Transform* target, engine::Vector3 punchVector)
        : ABlendableTweenPositionHelper(target, punchVector) {}

    // The offset goes to the local scale.
    void AddPos(engine::Vector3 offset) override {
        if (engine::Transform* t = _target.Get()) t->SetLocalScale(t->LocalScale() + offset);
    }
};

} // namespace quarnis
