#pragma once
// The blendable object actions of a transform: several can run on one transform and add up. Three of
// them do what their names do not say, and designer data relies on it: BlendableScaleBy and Path
// are blendable local moves, LocalPath is a blendable scale.

#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "platform/tween/RotateMode.h"
#include "view/tweens/ATweenObjectActionOf.h"

namespace quarnis {

class TransformBlendableLocalMoveByTweenAction : public ATweenObjectActionOf<engine::Transform> {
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

class TransformBlendableLocalRotateByTweenAction : public ATweenObjectActionOf<engine::Transform> {
public:
    template <class V>
    void Fields(V& v) {
        ATweenObjectAction::Fields(v);
        v("_ByValue", _ByValue);
        v("_RotateMode", _RotateMode);
    }

protected:
    platform::tween::Tween GetTween(engine::Transform& target) const override;

private:
    engine::Vector3 _ByValue{};
    platform::tween::RotateMode _RotateMode = platform::tween::RotateMode::Fast;
};

class TransformBlendableMoveByTweenAction : public ATweenObjectActionOf<engine::Transform> {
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

class TransformBlendableRotateByTweenAction : public ATweenObjectActionOf<engine::Transform> {
public:
    template <class V>
    void Fields(V& v) {
        ATweenObjectAction::Fields(v);
        v("_ByValue", _ByValue);
        v("_RotateMode", _RotateMode);
    }

protected:
    platform::tween::Tween GetTween(engine::Transform& target) const override;

private:
    engine::Vector3 _ByValue{};
    platform::tween::RotateMode _RotateMode = platform::tween::RotateMode::Fast;
};

class TransformBlendableScaleByTweenAction : public ATweenObjectActionOf<engine::Transform> {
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

class TransformLocalPathTweenAction : public ATweenObjectActionOf<engine::Transform> {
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

class TransformPathTweenAction : public ATweenObjectActionOf<engine::Transform> {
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

} // namespace quarnis
