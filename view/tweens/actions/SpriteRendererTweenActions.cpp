/*
 * Builds the tweens that recolour a sprite renderer. Plain colour, blendable colour and fade are
 * direct calls to RendererTweens with the action's fields. The gradient action goes through the
 * GradientTween helper instead, since it has a gradient to follow and no single end colour.
 */
#include "view/tweens/actions/SpriteRendererTweenActions.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/render/Gradient.h"
#include "platform/tween/RendererTweens.h"
#include "view/tweens/GradientTween.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(SpriteRendererBlendableColorTweenAction, "Vanto.Tweens.SpriteRendererBlendableColorTweenAction",
                     "Vanto", ATweenObjectAction);
ENGINE_REGISTER_TYPE(SpriteRendererColorTweenAction, "Vanto.Tweens.SpriteRendererColorTweenAction", "Vanto",
                     ATweenObjectAction);
ENGINE_REGISTER_TYPE(SpriteRendererFadeTweenAction, "Vanto.Tweens.SpriteRendererFadeTweenAction", "Vanto",
                     ATweenObjectAction);
ENGINE_REGISTER_TYPE(SpriteRendererGradientColorTweenAction, "Vanto.Tweens.SpriteRendererGradientColorTweenAction",
                     "Vanto", ATweenObjectAction);

// Reads the same fields as the plain colour action; only the library call differs, so swapping the
// two would compile and change how the colour behaves.
platform::tween::Tween SpriteRendererBlendableColorTweenAction::GetTween(engine::SpriteRenderer& t) const {
    return platform::tween::RendererTweens::BlendableColor(&t, _EndColor, _Duration);
}

platform::tween::Tween SpriteRendererColorTweenAction::GetTween(engine::SpriteRenderer& t) const {
    return platform::tween::RendererTweens::Color(&t, _EndColor, _Duration);
}

// The end is one float for alpha, so this action carries no colour at all.
platform::tween::Tween SpriteRendererFadeTweenAction::GetTween(engine::SpriteRenderer& t) const {
    return platform::tween::RendererTweens::Fade(&t, _EndValue, _Duration);
}

// The helper takes the renderer by reference, while the RendererTweens calls take its address.
platform::tween::Tween SpriteRendererGradientColorTweenAction::GetTween(engine::SpriteRenderer& t) const {
    return GradientTween(t, _Gradient, _Duration);
}

} // namespace quarnis
