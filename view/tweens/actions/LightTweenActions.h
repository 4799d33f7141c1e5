#pragma once
// The object actions of a light: colour (plain or blendable), intensity and shadow strength.

#include "engine/math/Color.h"
#include "engine/render/Light.h"
#include "view/tweens/ATweenObjectActionOf.h"

namespace quarnis {

class LightBlendableColorTweenAction : public ATweenObjectActionOf<engine::Light> {
public:
    template <class V>
    void Fields(V& v) {
        ATweenObjectAction::Fields(v);
        v("_EndColor", _EndColor);
    }

protected:
    platform::tween::Tween GetTween(engine::Light& target) const override;

private:
    engine::Color _EndColor = engine::Color::White();
};

class LightColorTweenAction : public ATweenObjectActionOf<engine::Light> {
public:
    template <class V>
    void Fields(V& v) {
        ATweenObjectAction::Fields(v);
        v("_EndColor", _EndColor);
    }

protected:
    platform::tween::Tween GetTween(engine::Light& target) const override;

private:
    engine::Color _EndColor = engine::Color::White();
};

class LightIntensityTweenAction : public ATweenObjectActionOf<engine::Light> {
public:
    template <class V>
    void Fields(V& v) {
        ATweenObjectAction::Fields(v);
        v("_EndValue", _EndValue);
    }

protected:
    platform::tween::Tween GetTween(engine::Light& target) const override;

private:
    float _EndValue{};
};

class LightShadowStrengthTweenAction : public ATweenObjectActionOf<engine::Light> {
public:
    template <class V>
    void Fields(V& v) {
        ATweenObjectAction::Fields(v);
        v("_EndValue", _EndValue);
    }

protected:
    platform::tween::Tween GetTween(engine::Light& target) const override;

private:
    float _EndValue{};
};

} // namespace quarnis
