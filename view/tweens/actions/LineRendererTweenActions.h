#pragma once
// The object action of a line renderer: its start and end colours together.

#include "engine/render/LineRenderer.h"
#include "platform/tween/Tween.h"
#include "view/tweens/ATweenObjectActionOf.h"
#include "view/tweens/TweenActionFields.h"

namespace quarnis {

class LineRendererColorTweenAction : public ATweenObjectActionOf<engine::LineRenderer, LineColorFields> {
protected:
    platform::tween::Tween GetTween(engine::LineRenderer& target) const override;
};

} // namespace quarnis
