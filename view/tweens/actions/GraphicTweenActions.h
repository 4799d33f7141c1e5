#pragma once
// The object actions of any UI graphic: its colour (plain or blendable) and alpha.

#include "engine/ui/Graphic.h"
#include "platform/tween/Tween.h"
#include "view/tweens/ATweenObjectActionOf.h"
#include "view/tweens/TweenActionFields.h"

namespace quarnis {

class GraphicBlendableColorTweenAction : public ATweenObjectActionOf<engine::Graphic, EndColorField> {
protected:
    platform::tween::Tween GetTween(engine::Graphic& target) const override;
};

class GraphicColorTweenAction : public ATweenObjectActionOf<engine::Graphic, EndColorField> {
protected:
    platform::tween::Tween GetTween(engine::Graphic& target) const override;
};

class GraphicFadeTweenAction : public ATweenObjectActionOf<engine::Graphic, EndValueField<float>> {
protected:
    platform::tween::Tween GetTween(engine::Graphic& target) const override;
};

} // namespace quarnis
