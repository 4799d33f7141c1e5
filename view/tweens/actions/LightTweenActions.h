/*
 * Declares the light actions, two taking an end colour and two taking a float, each an
 * ATweenObjectActionOf bound to engine::Light that overrides only GetTween.
 */
#pragma once
// The object actions of a light: colour (plain or blendable), intensity and shadow strength.

#include "engine/render/Light.h"
#include "platform/tween/Tween.h"
#include "view/tweens/ATweenObjectActionOf.h"
#include "view/tweens/TweenActionFields.h"

namespace quarnis {

// Has the same fields as LightColorTweenAction, but its override builds on BlendableTo instead of
// ObjectPropertyTween.
class LightBlendableColorTweenAction : public ATweenObjectActionOf<engine::Light, EndColorField> {
protected:
    platform::tween::Tween GetTween(engine::Light& target) const override;
};

class LightColorTweenAction : public ATweenObjectActionOf<engine::Light, EndColorField> {
protected:
    platform::tween::Tween GetTween(engine::Light& target) const override;
};

class LightIntensityTweenAction : public ATweenObjectActionOf<engine::Light, EndValueField<float>> {
protected:
    platform::tween::Tween GetTween(engine::Light& target) const override;
};

// Shares EndValueField<float> with the intensity action.
class LightShadowStrengthTweenAction : public ATweenObjectActionOf<engine::Light, EndValueField<float>> {
protected:
    platform::tween::Tween GetTween(engine::Light& target) const override;
};

} // namespace quarnis
