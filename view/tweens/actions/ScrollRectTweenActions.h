#pragma once
// The object actions of a scroll rect: its normalised position.

#include "engine/math/Vector2.h"
#include "engine/ui/ScrollRect.h"
#include "view/tweens/ATweenObjectActionOf.h"

namespace quarnis {

class ScrollRectHorizontalNormalizedPosTweenAction : public ATweenObjectActionOf<engine::ScrollRect> {
public:
    template <class V>
    void Fields(V& v) {
        ATweenObjectAction::Fields(v);
        v("_EndValue", _EndValue);
        v("_Snapping", _Snapping);
    }

protected:
    platform::tween::Tween GetTween(engine::ScrollRect& target) const override;

private:
    float _EndValue{};
    bool _Snapping = false;
};

class ScrollRectNormalizedPosTweenAction : public ATweenObjectActionOf<engine::ScrollRect> {
public:
    template <class V>
    void Fields(V& v) {
        ATweenObjectAction::Fields(v);
        v("_EndValue", _EndValue);
        v("_Snapping", _Snapping);
    }

protected:
    platform::tween::Tween GetTween(engine::ScrollRect& target) const override;

private:
    engine::Vector2 _EndValue{};
    bool _Snapping = false;
};

class ScrollRectVerticalNormalizedPosTweenAction : public ATweenObjectActionOf<engine::ScrollRect> {
public:
    template <class V>
    void Fields(V& v) {
        ATweenObjectAction::Fields(v);
        v("_EndValue", _EndValue);
        v("_Snapping", _Snapping);
    }

protected:
    platform::tween::Tween GetTween(engine::ScrollRect& target) const override;

private:
    float _EndValue{};
    bool _Snapping = false;
};

} // namespace quarnis
