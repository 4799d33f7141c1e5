#pragma once
// The object actions of a layout element: its flexible, minimum and preferred sizes.

#include "engine/math/Vector2.h"
#include "engine/ui/LayoutElement.h"
#include "view/tweens/ATweenObjectActionOf.h"

namespace quarnis {

class LayoutElementFlexibleSizeTweenAction : public ATweenObjectActionOf<engine::LayoutElement> {
public:
    template <class V>
    void Fields(V& v) {
        ATweenObjectAction::Fields(v);
        v("_EndValue", _EndValue);
        v("_Snapping", _Snapping);
    }

protected:
    platform::tween::Tween GetTween(engine::LayoutElement& target) const override;

private:
    engine::Vector2 _EndValue{};
    bool _Snapping = false;
};

class LayoutElementMinSizeTweenAction : public ATweenObjectActionOf<engine::LayoutElement> {
public:
    template <class V>
    void Fields(V& v) {
        ATweenObjectAction::Fields(v);
        v("_EndValue", _EndValue);
        v("_Snapping", _Snapping);
    }

protected:
    platform::tween::Tween GetTween(engine::LayoutElement& target) const override;

private:
    engine::Vector2 _EndValue{};
    bool _Snapping = false;
};

class LayoutElementPreferredSizeTweenAction : public ATweenObjectActionOf<engine::LayoutElement> {
public:
    template <class V>
    void Fields(V& v) {
        ATweenObjectAction::Fields(v);
        v("_EndValue", _EndValue);
        v("_Snapping", _Snapping);
    }

protected:
    platform::tween::Tween GetTween(engine::LayoutElement& target) const override;

private:
    engine::Vector2 _EndValue{};
    bool _Snapping = false;
};

} // namespace quarnis
