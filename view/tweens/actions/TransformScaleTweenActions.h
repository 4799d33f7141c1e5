#pragma once
// The object actions of a transform's local scale.

#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "view/tweens/ATweenObjectActionOf.h"

namespace quarnis {

class TransformScaleTweenAction : public ATweenObjectActionOf<engine::Transform> {
public:
    template <class V>
    void Fields(V& v) {
        ATweenObjectAction::Fields(v);
        v("_EndValue", _EndValue);
    }

protected:
    platform::tween::Tween GetTween(engine::Transform& target) const override;

private:
    engine::Vector3 _EndValue{};
};

class TransformScaleXTweenAction : public ATweenObjectActionOf<engine::Transform> {
public:
    template <class V>
    void Fields(V& v) {
        ATweenObjectAction::Fields(v);
        v("_EndValue", _EndValue);
    }

protected:
    platform::tween::Tween GetTween(engine::Transform& target) const override;

private:
    float _EndValue{};
};

class TransformScaleYTweenAction : public ATweenObjectActionOf<engine::Transform> {
public:
    template <class V>
    void Fields(V& v) {
        ATweenObjectAction::Fields(v);
        v("_EndValue", _EndValue);
    }

protected:
    platform::tween::Tween GetTween(engine::Transform& target) const override;

private:
    float _EndValue{};
};

class TransformScaleZTweenAction : public ATweenObjectActionOf<engine::Transform> {
public:
    template <class V>
    void Fields(V& v) {
        ATweenObjectAction::Fields(v);
        v("_EndValue", _EndValue);
    }

protected:
    platform::tween::Tween GetTween(engine::Transform& target) const override;

private:
    float _EndValue{};
};

} // namespace quarnis
