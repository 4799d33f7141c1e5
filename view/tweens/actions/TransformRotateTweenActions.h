#pragma once
// The object actions that turn a transform: to Euler angles or a quaternion, or to look at a point.

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "platform/tween/AxisConstraint.h"
#include "platform/tween/RotateMode.h"
#include "view/tweens/ATweenObjectActionOf.h"
#include "view/tweens/PositionTargetType.h"

namespace quarnis {

class TransformLocalRotateQuaternionTweenAction : public ATweenObjectActionOf<engine::Transform> {
public:
    template <class V>
    void Fields(V& v) {
        ATweenObjectAction::Fields(v);
        v("_EndValue", _EndValue);
    }

protected:
    platform::tween::Tween GetTween(engine::Transform& target) const override;

private:
    engine::Quaternion _EndValue = engine::Quaternion::Identity();
};

class TransformLocalRotateTweenAction : public ATweenObjectActionOf<engine::Transform> {
public:
    template <class V>
    void Fields(V& v) {
        ATweenObjectAction::Fields(v);
        v("_EndValue", _EndValue);
        v("_RotateMode", _RotateMode);
    }

protected:
    platform::tween::Tween GetTween(engine::Transform& target) const override;

private:
    engine::Vector3 _EndValue{};
    platform::tween::RotateMode _RotateMode = platform::tween::RotateMode::Fast;
};

class TransformLookAtTweenAction : public ATweenObjectActionOf<engine::Transform> {
public:
    // The transform whose position is the end point with `_TargetType` Transform.
    void SetTarget(engine::Transform* target) { _Target = target; }

    template <class V>
    void Fields(V& v) {
        ATweenObjectAction::Fields(v);
        v("_TargetType", _TargetType);
        v("_Towards", _Towards);
        v("_Target", _Target);
        v("_AxisConstraint", _AxisConstraint);
        v("_UpVector", _UpVector);
    }

protected:
    platform::tween::Tween GetTween(engine::Transform& target) const override;

private:
    PositionTargetType _TargetType = PositionTargetType::Value;
    engine::Vector3 _Towards{};
    engine::Ref<engine::Transform> _Target{};
    platform::tween::AxisConstraint _AxisConstraint = platform::tween::AxisConstraint::None;
    engine::Vector3 _UpVector = engine::Vector3::Up();
};

class TransformRotateQuaternionTweenAction : public ATweenObjectActionOf<engine::Transform> {
public:
    template <class V>
    void Fields(V& v) {
        ATweenObjectAction::Fields(v);
        v("_EndValue", _EndValue);
    }

protected:
    platform::tween::Tween GetTween(engine::Transform& target) const override;

private:
    engine::Quaternion _EndValue = engine::Quaternion::Identity();
};

class TransformRotateTweenAction : public ATweenObjectActionOf<engine::Transform> {
public:
    template <class V>
    void Fields(V& v) {
        ATweenObjectAction::Fields(v);
        v("_EndValue", _EndValue);
        v("_RotateMode", _RotateMode);
    }

protected:
    platform::tween::Tween GetTween(engine::Transform& target) const override;

private:
    engine::Vector3 _EndValue{};
    platform::tween::RotateMode _RotateMode = platform::tween::RotateMode::Fast;
};

} // namespace quarnis
