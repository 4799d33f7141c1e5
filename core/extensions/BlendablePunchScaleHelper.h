#pragma once
// The state a blendable scale punch drives: every change of the first component of the tween's
// parameter grows the local scale by that change along the punch vector.

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace quarnis {

class BlendablePunchScaleHelper {
public:
    BlendablePunchScaleHelper(engine::Transform* target, engine::Vector3 punchVector)
        : PunchVector(punchVector), _target(target) {}

    engine::Vector3 PunchVector;
    engine::Vector3 CurrentLerpParam;

    engine::Vector3 GetParam() const { return CurrentLerpParam; }
    void SetParam(engine::Vector3 value) {
        const float delta = value.x - CurrentLerpParam.x;
        CurrentLerpParam = value;
        if (engine::Transform* t = _target.Get()) t->SetLocalScale(t->LocalScale() + PunchVector * delta);
    }

private:
    engine::Ref<engine::Transform> _target;
};

} // namespace quarnis
