#pragma once
// The object actions of a UI image: colour, alpha, fill amount, and a colour that follows a gradient.

#include "engine/math/Color.h"
#include "engine/render/Gradient.h"
#include "engine/ui/Image.h"
#include "view/tweens/ATweenObjectActionOf.h"

namespace quarnis {

class ImageBlendableColorTweenAction : public ATweenObjectActionOf<engine::Image> {
public:
    template <class V>
    void Fields(V& v) {
        ATweenObjectAction::Fields(v);
        v("_EndColor", _EndColor);
    }

protected:
    platform::tween::Tween GetTween(engine::Image& target) const override;

private:
    engine::Color _EndColor = engine::Color::White();
};

class ImageColorTweenAction : public ATweenObjectActionOf<engine::Image> {
public:
    template <class V>
    void Fields(V& v) {
        ATweenObjectAction::Fields(v);
        v("_EndColor", _EndColor);
    }

protected:
    platform::tween::Tween GetTween(engine::Image& target) const override;

private:
    engine::Color _EndColor = engine::Color::White();
};

class ImageFadeTweenAction : public ATweenObjectActionOf<engine::Image> {
public:
    template <class V>
    void Fields(V& v) {
        ATweenObjectAction::Fields(v);
        v("_EndValue", _EndValue);
    }

protected:
    platform::tween::Tween GetTween(engine::Image& target) const override;

private:
    float _EndValue{};
};

class ImageFillAmountTweenAction : public ATweenObjectActionOf<engine::Image> {
public:
    template <class V>
    void Fields(V& v) {
        ATweenObjectAction::Fields(v);
        v("_EndValue", _EndValue);
    }

protected:
    platform::tween::Tween GetTween(engine::Image& target) const override;

private:
    float _EndValue{};
};

class ImageGradientColorTweenAction : public ATweenObjectActionOf<engine::Image> {
public:
    template <class V>
    void Fields(V& v) {
        ATweenObjectAction::Fields(v);
        v("_Gradient", _Gradient);
    }

protected:
    platform::tween::Tween GetTween(engine::Image& target) const override;

private:
    engine::Gradient _Gradient{};
};

} // namespace quarnis
