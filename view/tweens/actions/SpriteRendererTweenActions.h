/*
 * Declares the sprite renderer actions, each with a single field bundle: an end colour, an end
 * alpha or a gradient. None has a SnappingField, so their overrides have no snapping flag to pass.
 */
#pragma once
// The object actions of a sprite renderer: colour, alpha, and a colour that follows a gradient.

#include "engine/render/SpriteRenderer.h"
#include "platform/tween/Tween.h"
#include "view/tweens/ATweenObjectActionOf.h"
#include "view/tweens/TweenActionFields.h"

namespace quarnis {

// Its bundle is the same as that of the plain colour action; the separate type is what selects the
// blendable tween.
class SpriteRendererBlendableColorTweenAction : public ATweenObjectActionOf<engine::SpriteRenderer, EndColorField> {
protected:
    platform::tween::Tween GetTween(engine::SpriteRenderer& target) const override;
};

class SpriteRendererColorTweenAction : public ATweenObjectActionOf<engine::SpriteRenderer, EndColorField> {
protected:
    platform::tween::Tween GetTween(engine::SpriteRenderer& target) const override;
};

class SpriteRendererFadeTweenAction : public ATweenObjectActionOf<engine::SpriteRenderer, EndValueField<float>> {
protected:
    platform::tween::Tween GetTween(engine::SpriteRenderer& target) const override;
};

// GradientField takes the place of an end colour, as the gradient itself gives the colours along
// the way.
class SpriteRendererGradientColorTweenAction : public ATweenObjectActionOf<engine::SpriteRenderer, GradientField> {
protected:
    platform::tween::Tween GetTween(engine::SpriteRenderer& target) const override;
};

} // namespace quarnis
