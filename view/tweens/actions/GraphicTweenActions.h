#pragma once
// The object actions of any UI graphic: its colour (plain or blendable) and alpha.

#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"
#include "view/tweens/ATweenObjectActionOf.h"

namespace quarnis {

class GraphicBlendableColorTweenAction : public ATweenObjectActionOf<engine::Graphic> {
public:
    template <class V>
    void Fields(V& v) {
        ATweenObjectAction::Fields(v);
        v("_EndColor", _EndColor);
    }

protected:
    platform::tween::Tween GetTween(engine::Graphic& target) const override;

private:
    engine::Color _EndColor = engine::Color::White();
};

class GraphicColorTweenAction : public ATweenObjectActionOf<engine::Graphic> {
public:
    template <class V>
    void Fields(V& v) {
        ATweenObjectAction::Fields(v);
        v("_EndColor", _EndColor);
    }

protected:
    platform::tween::Tween GetTween(engine::Graphic& target) const override;

private:
    engine::Color _EndColor = engine::Color::White();
};

class GraphicFadeTweenAction : public ATweenObjectActionOf<engine::Graphic> {
public:
    template <class V>
    void Fields(V& v) {
        ATweenObjectAction::Fields(v);
        v("_EndValue", _EndValue);
    }

protected:
    platform::tween::Tween GetTween(engine::Graphic& target) const override;

private:
    float _EndValue{};
};

} // namespace quarnis
