#pragma once
// The state a blendable punch or shake drives: the tween moves a 3-vector parameter of which only the
// first component varies, and every change of it is handed to the transform as an offset along the
// punch vector. The transform thus gets only the change, so other motions of it stay in effect.

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace quarnis {

class ABlendableTweenPositionHelper {
public:
    virtual ~ABlendableTweenPositionHelper() = default;

    // The punch or shake strength.
    engine::Vector3 PunchVector;
    // The last value the tween set; starts at zero.
    engine::Vector3 CurrentLerpParam;

    engine::Vector3 GetParam() const { return CurrentLerpParam; }
    // Hands the change of the first component, along the punch vector, to AddPos.
    void SetParam(engine::Vector3 value) {
        const float delta = value.x - CurrentLerpParam.x;
        CurrentLerpParam = value;
        AddPos(PunchVector * delta);
    }

    // Moves the target by the offset; nothing once it is destroyed.
    virtual void AddPos(engine::Vector3 offset) = 0;

protected:
    ABlendableTweenPositionHelper(engine::Transform* target, engine::Vector3 punchVector)
        : PunchVector(punchVector), _target(target) {}

    engine::Ref<engine::Transform> _target;
};

class BlendableTweenWorldPositionHelper final : public ABlendableTweenPositionHelper {
public:
    BlendableTweenWorldPositionHelper(engine::Transform* target, engine::Vector3 punchVector)
        : ABlendableTweenPositionHelper(target, punchVector) {}

    void AddPos(engine::Vector3 offset) override {
        if (engine::Transform* t = _target.Get()) t->SetPosition(t->Position() + offset);
    }
};

class BlendableTweenLocalPositionHelper final : public ABlendableTweenPositionHelper {
public:
    BlendableTweenLocalPositionHelper(engine::Transform* target, engine::Vector3 punchVector)
        : ABlendableTweenPositionHelper(target, punchVector) {}

    void AddPos(engine::Vector3 offset) override {
        if (engine::Transform* t = _target.Get()) t->SetLocalPosition(t->LocalPosition() + offset);
    }
};

} // namespace quarnis
