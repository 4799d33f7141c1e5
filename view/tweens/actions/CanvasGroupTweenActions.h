#pragma once
// The object action of a canvas group: its alpha.

#include "engine/ui/CanvasGroup.h"
#include "platform/tween/Tween.h"
#include "view/tweens/ATweenObjectActionOf.h"
#include "view/tweens/TweenActionFields.h"

namespace quarnis {

class CanvasGroupFadeTweenAction : public ATweenObjectActionOf<engine::CanvasGroup, EndValueField<float>> {
protected:
    platform::tween::Tween GetTween(engine::CanvasGroup& target) const override;
};

} // namespace quarnis
