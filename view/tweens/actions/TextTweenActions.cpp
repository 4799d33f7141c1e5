/*
 * Builds the tweens for a plain UI text. Colour, blendable colour and fade use GraphicTweens, the
 * calls for graphics in general, while the typing action uses TextTweens, which works on the
 * string.
 */
#include "view/tweens/actions/TextTweenActions.h"

#include "engine/assets/DescribedTypeOf.h"
#include "platform/tween/GraphicTweens.h"
#include "platform/tween/ScrambleMode.h"
#include "platform/tween/TextTweens.h"
#include "view/tweens/OutOfRange.h"

#include <string>

namespace quarnis {

ENGINE_REGISTER_TYPE(TextBlendableColorTweenAction, "Vanto.Tweens.TextBlendableColorTweenAction", "Vanto",
                     ATweenObjectAction);
ENGINE_REGISTER_TYPE(TextColorTweenAction, "Vanto.Tweens.TextColorTweenAction", "Vanto", ATweenObjectAction);
ENGINE_REGISTER_TYPE(TextFadeTweenAction, "Vanto.Tweens.TextFadeTweenAction", "Vanto", ATweenObjectAction);
ENGINE_REGISTER_TYPE(TextTextTweenAction, "Vanto.Tweens.TextTextTweenAction", "Vanto", ATweenObjectAction);

platform::tween::Tween TextBlendableColorTweenAction::GetTween(engine::Text& t) const {
    return platform::tween::GraphicTweens::BlendableColor(&t, _EndColor, _Duration);
}

platform::tween::Tween TextColorTweenAction::GetTween(engine::Text& t) const {
    return platform::tween::GraphicTweens::Color(&t, _EndColor, _Duration);
}

platform::tween::Tween TextFadeTweenAction::GetTween(engine::Text& t) const {
    return platform::tween::GraphicTweens::Fade(&t, _EndValue, _Duration);
}

// The scramble mode is checked while the arguments are worked out, so the check is done before
// TextTweens::Text is entered. The scramble characters are passed whatever the mode is, and it is
// left to the library whether they matter.
platform::tween::Tween TextTextTweenAction::GetTween(engine::Text& t) const {
    return platform::tween::TextTweens::Text(
        &t, _EndText, _Duration, _RichTextEnabled,
        CheckedEnum(_ScrambleMode, platform::tween::kScrambleModeCount, "_ScrambleMode"), _ScrambleChars);
}

} // namespace quarnis
