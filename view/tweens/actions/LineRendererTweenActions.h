#pragma once
// The object action of a line renderer: its start and end colours together.

#include "engine/math/Color.h"
#include "engine/render/LineRenderer.h"
#include "view/tweens/ATweenObjectActionOf.h"

namespace quarnis {

class LineRendererColorTweenAction : public ATweenObjectActionOf<engine::LineRenderer> {
public:
    template <class V>
    void Fields(V& v) {
        ATweenObjectAction::Fields(v);
        v("_StartColorA", _StartColorA);
        v("_StartColorB", _StartColorB);
        v("_EndColorA", _EndColorA);
        v("_EndColorB", _EndColorB);
    }

protected:
    platform::tween::Tween GetTween(engine::LineRenderer& target) const override;

private:
    engine::Color _StartColorA = engine::Color::White();
    engine::Color _StartColorB = engine::Color::White();
    engine::Color _EndColorA = engine::Color::White();
    engine::Color _EndColorB = engine::Color::White();
};

} // namespace quarnis
