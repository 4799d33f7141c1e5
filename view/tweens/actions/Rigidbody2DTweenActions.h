#pragma once
// The object actions of a 2D rigid body: kinematic moves, jumps and turns.

#include "engine/math/Vector2.h"
#include "engine/physics/Rigidbody2D.h"
#include "view/tweens/ATweenObjectActionOf.h"

namespace quarnis {

class Rigidbody2DJumpTweenAction : public ATweenObjectActionOf<engine::Rigidbody2D> {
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
    platform::tween::Tween GetTween(engine::Rigidbody2D& target) const override;

private:
    engine::Vector2 _EndValue{};
    float _JumpPower = 1.0f;
    int _NumJumps = 1;
    bool _Snapping = false;
};

class Rigidbody2DMoveTweenAction : public ATweenObjectActionOf<engine::Rigidbody2D> {
public:
    template <class V>
    void Fields(V& v) {
        ATweenObjectAction::Fields(v);
        v("_EndValue", _EndValue);
        v("_Snapping", _Snapping);
    }

protected:
    platform::tween::Tween GetTween(engine::Rigidbody2D& target) const override;

private:
    engine::Vector2 _EndValue{};
    bool _Snapping = false;
};

class Rigidbody2DMoveXTweenAction : public ATweenObjectActionOf<engine::Rigidbody2D> {
public:
    template <class V>
    void Fields(V& v) {
        ATweenObjectAction::Fields(v);
        v("_EndValue", _EndValue);
        v("_Snapping", _Snapping);
    }

protected:
    platform::tween::Tween GetTween(engine::Rigidbody2D& target) const override;

private:
    float _EndValue{};
    bool _Snapping = false;
};

class Rigidbody2DMoveYTweenAction : public ATweenObjectActionOf<engine::Rigidbody2D> {
public:
    template <class V>
    void Fields(V& v) {
        ATweenObjectAction::Fields(v);
        v("_EndValue", _EndValue);
        v("_Snapping", _Snapping);
    }

protected:
    platform::tween::Tween GetTween(engine::Rigidbody2D& target) const override;

private:
    float _EndValue{};
    bool _Snapping = false;
};

class Rigidbody2DRotateTweenAction : public ATweenObjectActionOf<engine::Rigidbody2D> {
public:
    template <class V>
    void Fields(V& v) {
        ATweenObjectAction::Fields(v);
        v("_EndValue", _EndValue);
    }

protected:
    platform::tween::Tween GetTween(engine::Rigidbody2D& target) const override;

private:
    float _EndValue{};
};

} // namespace quarnis
