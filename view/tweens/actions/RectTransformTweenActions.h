#pragma once
// The object actions of a rect transform: anchored position, anchors, size, pivot, and its jump, punch and shake.

#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"
#include "view/tweens/ATweenObjectActionOf.h"

namespace quarnis {

class RectTransformAnchorMaxTweenAction : public ATweenObjectActionOf<engine::RectTransform> {
public:
    template <class V>
    void Fields(V& v) {
        ATweenObjectAction::Fields(v);
        v("_EndValue", _EndValue);
        v("_Snapping", _Snapping);
    }

protected:
    platform::tween::Tween GetTween(engine::RectTransform& target) const override;

private:
    engine::Vector2 _EndValue{};
    bool _Snapping = false;
};

class RectTransformAnchorMinTweenAction : public ATweenObjectActionOf<engine::RectTransform> {
public:
    template <class V>
    void Fields(V& v) {
        ATweenObjectAction::Fields(v);
        v("_EndValue", _EndValue);
        v("_Snapping", _Snapping);
    }

protected:
    platform::tween::Tween GetTween(engine::RectTransform& target) const override;

private:
    engine::Vector2 _EndValue{};
    bool _Snapping = false;
};

class RectTransformAnchorPosTweenAction : public ATweenObjectActionOf<engine::RectTransform> {
public:
    template <class V>
    void Fields(V& v) {
        ATweenObjectAction::Fields(v);
        v("_EndValue", _EndValue);
        v("_Snapping", _Snapping);
    }

protected:
    platform::tween::Tween GetTween(engine::RectTransform& target) const override;

private:
    engine::Vector2 _EndValue{};
    bool _Snapping = false;
};

class RectTransformAnchorPosXTweenAction : public ATweenObjectActionOf<engine::RectTransform> {
public:
    template <class V>
    void Fields(V& v) {
        ATweenObjectAction::Fields(v);
        v("_EndXValue", _EndXValue);
        v("_Snapping", _Snapping);
    }

protected:
    platform::tween::Tween GetTween(engine::RectTransform& target) const override;

private:
    float _EndXValue = 0.0f;
    bool _Snapping = false;
};

class RectTransformAnchorPosYTweenAction : public ATweenObjectActionOf<engine::RectTransform> {
public:
    template <class V>
    void Fields(V& v) {
        ATweenObjectAction::Fields(v);
        v("_EndYValue", _EndYValue);
        v("_Snapping", _Snapping);
    }

protected:
    platform::tween::Tween GetTween(engine::RectTransform& target) const override;

private:
    float _EndYValue = 0.0f;
    bool _Snapping = false;
};

class RectTransformJumpAnchorPosTweenAction : public ATweenObjectActionOf<engine::RectTransform> {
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
    platform::tween::Tween GetTween(engine::RectTransform& target) const override;

private:
    engine::Vector2 _EndValue{};
    float _JumpPower = 1.0f;
    int _NumJumps = 1;
    bool _Snapping = false;
};

class RectTransformPivotTweenAction : public ATweenObjectActionOf<engine::RectTransform> {
public:
    template <class V>
    void Fields(V& v) {
        ATweenObjectAction::Fields(v);
        v("_EndValue", _EndValue);
    }

protected:
    platform::tween::Tween GetTween(engine::RectTransform& target) const override;

private:
    engine::Vector2 _EndValue{};
};

class RectTransformPivotXTweenAction : public ATweenObjectActionOf<engine::RectTransform> {
public:
    template <class V>
    void Fields(V& v) {
        ATweenObjectAction::Fields(v);
        v("_EndValue", _EndValue);
    }

protected:
    platform::tween::Tween GetTween(engine::RectTransform& target) const override;

private:
    float _EndValue{};
};

class RectTransformPivotYTweenAction : public ATweenObjectActionOf<engine::RectTransform> {
public:
    template <class V>
    void Fields(V& v) {
        ATweenObjectAction::Fields(v);
        v("_EndValue", _EndValue);
    }

protected:
    platform::tween::Tween GetTween(engine::RectTransform& target) const override;

private:
    float _EndValue{};
};

class RectTransformPunchAnchorPosTweenAction : public ATweenObjectActionOf<engine::RectTransform> {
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
    platform::tween::Tween GetTween(engine::RectTransform& target) const override;

private:
    engine::Vector2 _Punch{};
    int _Vibrato = 10;
    float _Elasticity = 1.0f;
    bool _Snapping = false;
};

class RectTransformShakeAnchorPosTweenAction : public ATweenObjectActionOf<engine::RectTransform> {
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
    platform::tween::Tween GetTween(engine::RectTransform& target) const override;

private:
    float _Strength = 3.0f;
    int _Vibrato = 10;
    float _Randomness = 90.0f;
    bool _FadeOut = true;
    bool _Snapping = false;
};

class RectTransformSizeDeltaTweenAction : public ATweenObjectActionOf<engine::RectTransform> {
public:
    template <class V>
    void Fields(V& v) {
        ATweenObjectAction::Fields(v);
        v("_EndValue", _EndValue);
        v("_Snapping", _Snapping);
    }

protected:
    platform::tween::Tween GetTween(engine::RectTransform& target) const override;

private:
    engine::Vector2 _EndValue{};
    bool _Snapping = false;
};

} // namespace quarnis
