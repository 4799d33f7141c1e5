#pragma once
// The object actions of a trail renderer: its widths and time.

#include "engine/render/TrailRenderer.h"
#include "platform/tween/Tween.h"
#include "view/tweens/ATweenObjectActionOf.h"
#include "view/tweens/TweenActionFields.h"

namespace quarnis {

class TrailRendererResizeTweenAction : public ATweenObjectActionOf<engine::TrailRenderer, TrailWidthFields> {
protected:
    platform::tween::Tween GetTween(engine::TrailRenderer& target) const override;
};

class TrailRendererTimeTweenAction : public ATweenObjectActionOf<engine::TrailRenderer, EndValueField<float>> {
protected:
    platform::tween::Tween GetTween(engine::TrailRenderer& target) const override;
};

} // namespace quarnis
