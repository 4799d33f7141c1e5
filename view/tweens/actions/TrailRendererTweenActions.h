#pragma once
// The object actions of a trail renderer: its widths and time.

#include "engine/render/TrailRenderer.h"
#include "view/tweens/ATweenObjectActionOf.h"

namespace quarnis {

class TrailRendererResizeTweenAction : public ATweenObjectActionOf<engine::TrailRenderer> {
public:
    template <class V>
    void Fields(V& v) {
        ATweenObjectAction::Fields(v);
        v("_ToStartWidth", _ToStartWidth);
        v("_ToEndWidth", _ToEndWidth);
    }

protected:
    platform::tween::Tween GetTween(engine::TrailRenderer& target) const override;

private:
    float _ToStartWidth = 0.0f;
    float _ToEndWidth = 0.0f;
};

class TrailRendererTimeTweenAction : public ATweenObjectActionOf<engine::TrailRenderer> {
public:
    template <class V>
    void Fields(V& v) {
        ATweenObjectAction::Fields(v);
        v("_EndValue", _EndValue);
    }

protected:
    platform::tween::Tween GetTween(engine::TrailRenderer& target) const override;

private:
    float _EndValue{};
};

} // namespace quarnis
