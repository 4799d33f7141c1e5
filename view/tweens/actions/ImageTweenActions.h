/*
 * Declares the image actions, each binding engine::Image and one field class to
 * ATweenObjectActionOf. The field class decides what an action can be given, a colour, a number or
 * a gradient, and its GetTween override turns that into a tween.
 */
#pragma once
// The object actions of a UI image: colour, alpha, fill amount, and a colour that follows a gradient.

#include "engine/ui/Image.h"
#include "platform/tween/Tween.h"
#include "view/tweens/ATweenObjectActionOf.h"
#include "view/tweens/TweenActionFields.h"

namespace quarnis {

class ImageBlendableColorTweenAction : public ATweenObjectActionOf<engine::Image, EndColorField> {
protected:
    platform::tween::Tween GetTween(engine::Image& target) const override;
};

class ImageColorTweenAction : public ATweenObjectActionOf<engine::Image, EndColorField> {
protected:
    platform::tween::Tween GetTween(engine::Image& target) const override;
};

class ImageFadeTweenAction : public ATweenObjectActionOf<engine::Image, EndValueField<float>> {
protected:
    platform::tween::Tween GetTween(engine::Image& target) const override;
};

// Shares its field class with ImageFadeTweenAction, so only the override tells fill amount from
// alpha.
class ImageFillAmountTweenAction : public ATweenObjectActionOf<engine::Image, EndValueField<float>> {
protected:
    platform::tween::Tween GetTween(engine::Image& target) const override;
};

// There is no end colour field: the colour to finish on has to be part of the gradient.
class ImageGradientColorTweenAction : public ATweenObjectActionOf<engine::Image, GradientField> {
protected:
    platform::tween::Tween GetTween(engine::Image& target) const override;
};

} // namespace quarnis
