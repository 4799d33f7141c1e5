#pragma once
// The object actions of a sprite renderer: colour, alpha, and a colour that follows a gradient.

#include "engine/math/Color.h"
#include "engine/render/Gradient.h"
#include "engine/render/SpriteRenderer.h"
#include "view/tweens/ATweenObjectActionOf.h"

namespace quarnis {

class SpriteRendererBlendableColorTweenAction : public ATweenObjectActionOf<engine::SpriteRenderer> {
public:
    template <class V>
    void Fields(V& v) {
        ATweenObjectAction::Fields(v);
        v("_EndColor", _EndColor);
    }

protected:
    platform::tween::Tween GetTween(engine::SpriteRenderer& target) const override;

private:
    engine::Color _EndColor = engine::Color::White();
};

class SpriteRendererColorTweenAction : public ATweenObjectActionOf<engine::SpriteRenderer> {
public:
    template <class V>
    void Fields(V& v) {
        ATweenObjectAction::Fields(v);
        v("_EndColor", _EndColor);
    }

protected:
    platform::tween::Tween GetTween(engine::SpriteRenderer& target) const override;

private:
    engine::Color _EndColor = engine::Color::White();
};

class SpriteRendererFadeTweenAction : public ATweenObjectActionOf<engine::SpriteRenderer> {
public:
    template <class V>
    void Fields(V& v) {
        ATweenObjectAction::Fields(v);
        v("_EndValue", _EndValue);
    }

protected:
    platform::tween::Tween GetTween(engine::SpriteRenderer& target) const override;

private:
    float _EndValue{};
};

class SpriteRendererGradientColorTweenAction : public ATweenObjectActionOf<engine::SpriteRenderer> {
public:
    template <class V>
    void Fields(V& v) {
        ATweenObjectAction::Fields(v);
        v("_Gradient", _Gradient);
    }

protected:
    platform::tween::Tween GetTween(engine::SpriteRenderer& target) const override;

private:
    engine::Gradient _Gradient{};
};

} // namespace quarnis
