#pragma once
// The object actions of a camera: its projection values, background colour, viewports and shakes.

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/Camera.h"
#include "view/tweens/ATweenObjectActionOf.h"

namespace quarnis {

class CameraAspectTweenAction : public ATweenObjectActionOf<engine::Camera> {
public:
    template <class V>
    void Fields(V& v) {
        ATweenObjectAction::Fields(v);
        v("_EndValue", _EndValue);
    }

protected:
    platform::tween::Tween GetTween(engine::Camera& target) const override;

private:
    float _EndValue{};
};

class CameraColorTweenAction : public ATweenObjectActionOf<engine::Camera> {
public:
    template <class V>
    void Fields(V& v) {
        ATweenObjectAction::Fields(v);
        v("_EndColor", _EndColor);
    }

protected:
    platform::tween::Tween GetTween(engine::Camera& target) const override;

private:
    engine::Color _EndColor = engine::Color::White();
};

class CameraFarClipPlaneTweenAction : public ATweenObjectActionOf<engine::Camera> {
public:
    template <class V>
    void Fields(V& v) {
        ATweenObjectAction::Fields(v);
        v("_EndValue", _EndValue);
    }

protected:
    platform::tween::Tween GetTween(engine::Camera& target) const override;

private:
    float _EndValue{};
};

class CameraFieldOfViewTweenAction : public ATweenObjectActionOf<engine::Camera> {
public:
    template <class V>
    void Fields(V& v) {
        ATweenObjectAction::Fields(v);
        v("_EndValue", _EndValue);
    }

protected:
    platform::tween::Tween GetTween(engine::Camera& target) const override;

private:
    float _EndValue{};
};

class CameraNearClipPlaneTweenAction : public ATweenObjectActionOf<engine::Camera> {
public:
    template <class V>
    void Fields(V& v) {
        ATweenObjectAction::Fields(v);
        v("_EndValue", _EndValue);
    }

protected:
    platform::tween::Tween GetTween(engine::Camera& target) const override;

private:
    float _EndValue{};
};

class CameraOrthoSizeTweenAction : public ATweenObjectActionOf<engine::Camera> {
public:
    template <class V>
    void Fields(V& v) {
        ATweenObjectAction::Fields(v);
        v("_EndValue", _EndValue);
    }

protected:
    platform::tween::Tween GetTween(engine::Camera& target) const override;

private:
    float _EndValue{};
};

class CameraPixelRectTweenAction : public ATweenObjectActionOf<engine::Camera> {
public:
    template <class V>
    void Fields(V& v) {
        ATweenObjectAction::Fields(v);
        v("_Rect", _Rect);
    }

protected:
    platform::tween::Tween GetTween(engine::Camera& target) const override;

private:
    engine::Rect _Rect{};
};

class CameraRectTweenAction : public ATweenObjectActionOf<engine::Camera> {
public:
    template <class V>
    void Fields(V& v) {
        ATweenObjectAction::Fields(v);
        v("_Rect", _Rect);
    }

protected:
    platform::tween::Tween GetTween(engine::Camera& target) const override;

private:
    engine::Rect _Rect{};
};

class CameraShakePositionTweenAction : public ATweenObjectActionOf<engine::Camera> {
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
    platform::tween::Tween GetTween(engine::Camera& target) const override;

private:
    float _Strength = 3.0f;
    int _Vibrato = 10;
    float _Randomness = 90.0f;
    bool _FadeOut = true;
};

class CameraShakeRotationTweenAction : public ATweenObjectActionOf<engine::Camera> {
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
    platform::tween::Tween GetTween(engine::Camera& target) const override;

private:
    float _Strength = 3.0f;
    int _Vibrato = 10;
    float _Randomness = 90.0f;
    bool _FadeOut = true;
};

} // namespace quarnis
