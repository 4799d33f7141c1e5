#pragma once
// The object actions of a 3D rigid body: kinematic moves, jumps, turns and look-at.

#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "platform/tween/AxisConstraint.h"
#include "platform/tween/RotateMode.h"
#include "view/tweens/ATweenObjectActionOf.h"

namespace quarnis {

class RigidbodyJumpTweenAction : public ATweenObjectActionOf<engine::Rigidbody> {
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
    platform::tween::Tween GetTween(engine::Rigidbody& target) const override;

private:
    engine::Vector3 _EndValue{};
    float _JumpPower = 1.0f;
    int _NumJumps = 1;
    bool _Snapping = false;
};

class RigidbodyLookAtTweenAction : public ATweenObjectActionOf<engine::Rigidbody> {
public:
    template <class V>
    void Fields(V& v) {
        ATweenObjectAction::Fields(v);
        v("_EndValue", _EndValue);
        v("_AxisConstraint", _AxisConstraint);
        v("_UpVector", _UpVector);
    }

protected:
    platform::tween::Tween GetTween(engine::Rigidbody& target) const override;

private:
    engine::Vector3 _EndValue{};
    platform::tween::AxisConstraint _AxisConstraint = platform::tween::AxisConstraint::None;
    engine::Vector3 _UpVector = engine::Vector3::Up();
};

class RigidbodyMoveTweenAction : public ATweenObjectActionOf<engine::Rigidbody> {
public:
    template <class V>
    void Fields(V& v) {
        ATweenObjectAction::Fields(v);
        v("_EndValue", _EndValue);
        v("_Snapping", _Snapping);
    }

protected:
    platform::tween::Tween GetTween(engine::Rigidbody& target) const override;

private:
    engine::Vector3 _EndValue{};
    bool _Snapping = false;
};

class RigidbodyMoveXTweenAction : public ATweenObjectActionOf<engine::Rigidbody> {
public:
    template <class V>
    void Fields(V& v) {
        ATweenObjectAction::Fields(v);
        v("_EndValue", _EndValue);
        v("_Snapping", _Snapping);
    }

protected:
    platform::tween::Tween GetTween(engine::Rigidbody& target) const override;

private:
    float _EndValue{};
    bool _Snapping = false;
};

class RigidbodyMoveYTweenAction : public ATweenObjectActionOf<engine::Rigidbody> {
public:
    template <class V>
    void Fields(V& v) {
        ATweenObjectAction::Fields(v);
        v("_EndValue", _EndValue);
        v("_Snapping", _Snapping);
    }

protected:
    platform::tween::Tween GetTween(engine::Rigidbody& target) const override;

private:
    float _EndValue{};
    bool _Snapping = false;
};

class RigidbodyMoveZTweenAction : public ATweenObjectActionOf<engine::Rigidbody> {
public:
    template <class V>
    void Fields(V& v) {
        ATweenObjectAction::Fields(v);
        v("_EndValue", _EndValue);
        v("_Snapping", _Snapping);
    }

protected:
    platform::tween::Tween GetTween(engine::Rigidbody& target) const override;

private:
    float _EndValue{};
    bool _Snapping = false;
};

class RigidbodyRotateTweenAction : public ATweenObjectActionOf<engine::Rigidbody> {
public:
    template <class V>
    void Fields(V& v) {
        ATweenObjectAction::Fields(v);
        v("_EndValue", _EndValue);
        v("_RotateMode", _RotateMode);
    }

protected:
    platform::tween::Tween GetTween(engine::Rigidbody& target) const override;

private:
    engine::Vector3 _EndValue{};
    platform::tween::RotateMode _RotateMode = platform::tween::RotateMode::Fast;
};

} // namespace quarnis
