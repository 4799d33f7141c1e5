#pragma once
// The object action of a canvas group: its alpha.

#include "engine/ui/CanvasGroup.h"
#include "view/tweens/ATweenObjectActionOf.h"

namespace quarnis {

class CanvasGroupFadeTweenAction : public ATweenObjectActionOf<engine::CanvasGroup> {
public:
    template <class V>
    void Fields(V& v) {
        ATweenObjectAction::Fields(v);
        v("_EndValue", _EndValue);
    }

protected:
    platform::tween::Tween GetTween(engine::CanvasGroup& target) const override;

private:
    float _EndValue{};
};

} // namespace quarnis
