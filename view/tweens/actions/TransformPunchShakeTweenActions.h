#pragma once
// The object actions that punch or shake a transform's position, rotation or scale.

#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "view/tweens/ATweenObjectActionOf.h"

namespace quarnis {

class TransformPunchPositionTweenAction : public ATweenObjectActionOf<engine::Transform> {
public:
    template <class V>
    void Fields(V& v) {
        ATweenObjectAction::Fields(v);
        v("_Punch", _Punch);
        v("_Vibrato", _Vibrato);
        v("_Elasticity", _Elasticity);
        v("_Snapping", _Snapping);
    }

protected:
    platform::tween::Tween GetTween(engine::Transform& target) const override;

private:
    engine::Vector3 _Punch{};
    int _Vibrato = 10;
    float _Elasticity = 1.0f;
    bool _Snapping = false;
};

class TransformPunchRotationTweenAction : public ATweenObjectActionOf<engine::Transform> {
public:
    template <class V>
    void Fields(V& v) {
        ATweenObjectAction::Fields(v);
        v("_Punch", _Punch);
        v("_Vibrato", _Vibrato);
        v("_Elasticity", _Elasticity);
    }

protected:
    platform::tween::Tween GetTween(engine::Transform& target) const override;

private:
    engine::Vector3 _Punch{};
    int _Vibrato = 10;
    float _Elasticity = 1.0f;
};

class TransformPunchScaleTweenAction : public ATweenObjectActionOf<engine::Transform> {
public:
    template <class V>
    void Fields(V& v) {
        ATweenObjectAction::Fields(v);
        v("_Punch", _Punch);
        v("_Vibrato", _Vibrato);
        v("_Elasticity", _Elasticity);
    }

protected:
    platform::tween::Tween GetTween(engine::Transform& target) const override;

private:
    engine::Vector3 _Punch{};
    int _Vibrato = 10;
    float _Elasticity = 1.0f;
};

class TransformShakePositionTweenAction : public ATweenObjectActionOf<engine::Transform> {
public:
    template <class V>
    void Fields(V& v) {
        ATweenObjectAction::Fields(v);
        v("_Strength", _Strength);
        v("_Vibrato", _Vibrato);
        v("_Randomness", _Randomness);
        v("_FadeOut", _FadeOut);
        v("_Snapping", _Snapping);
    }

protected:
    platform::tween::Tween GetTween(engine::Transform& target) const override;

private:
    float _Strength = 3.0f;
    int _Vibrato = 10;
    float _Randomness = 90.0f;
    bool _FadeOut = true;
    bool _Snapping = false;
};

class TransformShakeRotationTweenAction : public ATweenObjectActionOf<engine::Transform> {
public:
    template <class V>
    void Fields(V& v) {
        ATweenObjectAction::Fields(v);
        v("_Strength", _Strength);
        v("_Vibrato", _Vibrato);
        v("_Randomness", _Randomness);
        v("_FadeOut", _FadeOut);
    }

protected:
    platform::tween::Tween GetTween(engine::Transform& target) const override;

private:
    float _Strength = 3.0f;
    int _Vibrato = 10;
    float _Randomness = 90.0f;
    bool _FadeOut = true;
};

class TransformShakeScaleTweenAction : public ATweenObjectActionOf<engine::Transform> {
public:
    template <class V>
    void Fields(V& v) {
        ATweenObjectAction::Fields(v);
        v("_Strength", _Strength);
        v("_Vibrato", _Vibrato);
        v("_Randomness", _Randomness);
        v("_FadeOut", _FadeOut);
    }

protected:
    platform::tween::Tween GetTween(engine::Transform& target) const override;

private:
    float _Strength = 3.0f;
    int _Vibrato = 10;
    float _Randomness = 90.0f;
    bool _FadeOut = true;
};

} // namespace quarnis
