/*
 * Declares the text actions; three change how the text is coloured and the last changes what it
 * says.
 */
#pragma once
// The object actions of a plain UI text: colour, alpha, and typing its text.

#include "engine/ui/Text.h"
#include "platform/tween/Tween.h"
#include "view/tweens/ATweenObjectActionOf.h"
#include "view/tweens/TweenActionFields.h"

namespace quarnis {

class TextBlendableColorTweenAction : public ATweenObjectActionOf<engine::Text, EndColorField> {
protected:
    platform::tween::Tween GetTween(engine::Text& target) const override;
};

class TextColorTweenAction : public ATweenObjectActionOf<engine::Text, EndColorField> {
protected:
    platform::tween::Tween GetTween(engine::Text& target) const override;
};

// The end is a float for alpha, so the text's colour is not part of this action's data.
class TextFadeTweenAction : public ATweenObjectActionOf<engine::Text, EndValueField<float>> {
protected:
    platform::tween::Tween GetTween(engine::Text& target) const override;
};

// TextTypingFields holds the end text, the rich text flag, the scramble mode and the scramble
// characters, all of which the override passes on.
class TextTextTweenAction : public ATweenObjectActionOf<engine::Text, TextTypingFields> {
protected:
    platform::tween::Tween GetTween(engine::Text& target) const override;
};

} // namespace quarnis
