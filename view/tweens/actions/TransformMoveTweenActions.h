#pragma once
// The object actions that move a transform, to a value or (with `_TargetType` Transform) to where another
// transform is when the tween is built.

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "view/tweens/ATweenObjectActionOf.h"
#include "view/tweens/PositionTargetType.h"

namespace quarnis {

class TransformJumpTweenAction : public ATweenObjectActionOf<engine::Transform> {
public:
    // The transform whose position is the end point with `_TargetType` Transform.
    void SetTarget(engine::Transform* target) { _Target = target; }

    template <class V>
    void Fields(V& v) {
        ATweenObjectAction::Fields(v);
        v("_TargetType", _TargetType);
        v("_EndValue", _EndValue);
        v("_Target", _Target);
        v("_JumpPower", _JumpPower);
        v("_NumJumps", _NumJumps);
        v("_Snapping", _Snapping);
    }

protected:
    platform::tween::Tween GetTween(engine::Transform& target) const override;

private:
    PositionTargetType _TargetType = PositionTargetType::Value;
    engine::Vector3 _EndValue{};
    engine::Ref<engine::Transform> _Target{};
    float _JumpPower = 1.0f;
    int _NumJumps = 1;
    bool _Snapping = false;
};

class TransformLocalJumpTweenAction : public ATweenObjectActionOf<engine::Transform> {
public:
    template <class V>
    void Fields(V& v) {
        ATweenObjectAction::Fields(v);
        v("_EndValue", _EndValue);
        v("_JumpPower", _JumpPower);
        v("_NumJumps", _NumJumps);
        v("_Snapping", _Snapping);
    }

protected:
    platform::tween::Tween GetTween(engine::Transform& target) const override;

private:
    engine::Vector3 _EndValue{};
    float _JumpPower = 1.0f;
    int _NumJumps = 1;
    bool _Snapping = false;
};

class TransformLocalMoveTweenAction : public ATweenObjectActionOf<engine::Transform> {
public:
    template <class V>
    void Fields(V& v) {
        ATweenObjectAction::Fields(v);
        v("_EndValue", _EndValue);
        v("_Snapping", _Snapping);
    }

protected:
    platform::tween::Tween GetTween(engine::Transform& target) const override;

private:
    engine::Vector3 _EndValue{};
    bool _Snapping = false;
};

class TransformLocalMoveXTweenAction : public ATweenObjectActionOf<engine::Transform> {
public:
    template <class V>
    void Fields(V& v) {
        ATweenObjectAction::Fields(v);
        v("_EndValue", _EndValue);
        v("_Snapping", _Snapping);
    }

protected:
    platform::tween::Tween GetTween(engine::Transform& target) const override;

private:
    float _EndValue{};
    bool _Snapping = false;
};

class TransformLocalMoveYTweenAction : public ATweenObjectActionOf<engine::Transform> {
public:
    template <class V>
    void Fields(V& v) {
        ATweenObjectAction::Fields(v);
        v("_EndValue", _EndValue);
        v("_Snapping", _Snapping);
    }

protected:
    platform::tween::Tween GetTween(engine::Transform& target) const override;

private:
    float _EndValue{};
    bool _Snapping = false;
};

class TransformLocalMoveZTweenAction : public ATweenObjectActionOf<engine::Transform> {
public:
    template <class V>
    void Fields(V& v) {
        ATweenObjectAction::Fields(v);
        v("_EndValue", _EndValue);
        v("_Snapping", _Snapping);
    }

protected:
    platform::tween::Tween GetTween(engine::Transform& target) const override;

private:
    float _EndValue{};
    bool _Snapping = false;
};

class TransformMoveTweenAction : public ATweenObjectActionOf<engine::Transform> {
public:
    // The transform whose position is the end point with `_TargetType` Transform.
    void SetTarget(engine::Transform* target) { _Target = target; }

    template <class V>
    void Fields(V& v) {
        ATweenObjectAction::Fields(v);
        v("_TargetType", _TargetType);
        v("_EndValue", _EndValue);
        v("_Target", _Target);
        v("_Snapping", _Snapping);
    }

protected:
    platform::tween::Tween GetTween(engine::Transform& target) const override;

private:
    PositionTargetType _TargetType = PositionTargetType::Value;
    engine::Vector3 _EndValue{};
    engine::Ref<engine::Transform> _Target{};
    bool _Snapping = false;
};

class TransformMoveXTweenAction : public ATweenObjectActionOf<engine::Transform> {
public:
    // The transform whose position is the end point with `_TargetType` Transform.
    void SetTarget(engine::Transform* target) { _Target = target; }

    template <class V>
    void Fields(V& v) {
        ATweenObjectAction::Fields(v);
        v("_TargetType", _TargetType);
        v("_EndValue", _EndValue);
        v("_Target", _Target);
        v("_Snapping", _Snapping);
    }

protected:
    platform::tween::Tween GetTween(engine::Transform& target) const override;

private:
    PositionTargetType _TargetType = PositionTargetType::Value;
    float _EndValue{};
    engine::Ref<engine::Transform> _Target{};
    bool _Snapping = false;
};

class TransformMoveYTweenAction : public ATweenObjectActionOf<engine::Transform> {
public:
    // The transform whose position is the end point with `_TargetType` Transform.
    void SetTarget(engine::Transform* target) { _Target = target; }

    template <class V>
    void Fields(V& v) {
        ATweenObjectAction::Fields(v);
        v("_TargetType", _TargetType);
        v("_EndValue", _EndValue);
        v("_Target", _Target);
        v("_Snapping", _Snapping);
    }

protected:
    platform::tween::Tween GetTween(engine::Transform& target) const override;

private:
    PositionTargetType _TargetType = PositionTargetType::Value;
    float _EndValue{};
    engine::Ref<engine::Transform> _Target{};
    bool _Snapping = false;
};

class TransformMoveZTweenAction : public ATweenObjectActionOf<engine::Transform> {
public:
    // The transform whose position is the end point with `_TargetType` Transform.
    void SetTarget(engine::Transform* target) { _Target = target; }

    template <class V>
    void Fields(V& v) {
        ATweenObjectAction::Fields(v);
        v("_TargetType", _TargetType);
        v("_EndValue", _EndValue);
        v("_Target", _Target);
        v("_Snapping", _Snapping);
    }

protected:
    platform::tween::Tween GetTween(engine::Transform& target) const override;

private:
    PositionTargetType _TargetType = PositionTargetType::Value;
    float _EndValue{};
    engine::Ref<engine::Transform> _Target{};
    bool _Snapping = false;
};

} // namespace quarnis
