/*
 * Builds the tweens of a rich-text label, drawing on several factories. Whole-label colour and
 * alpha go to GraphicTweens, face, glow, outline, font size and visible characters to
 * RichTextTweens, scale to TransformTweens and typed text to TextTweens. Only the text action
 * checks a field before using it.
 */
#include "view/tweens/actions/RichTextTweenActions.h"

#include "engine/assets/DescribedTypeOf.h"
#include "platform/tween/GraphicTweens.h"
#include "platform/tween/RichTextTweens.h"
#include "platform/tween/ScrambleMode.h"
#include "platform/tween/TextTweens.h"
#include "platform/tween/TransformTweens.h"
#include "view/tweens/OutOfRange.h"

#include <string>

namespace quarnis {

ENGINE_REGISTER_TYPE(RichTextColorTweenAction, "Vanto.Tweens.RichTextColorTweenAction", "Vanto", ATweenObjectAction);
ENGINE_REGISTER_TYPE(RichTextFaceColorTweenAction, "Vanto.Tweens.RichTextFaceColorTweenAction", "Vanto",
                     ATweenObjectAction);
ENGINE_REGISTER_TYPE(RichTextFaceFadeTweenAction, "Vanto.Tweens.RichTextFaceFadeTweenAction", "Vanto",
                     ATweenObjectAction);
ENGINE_REGISTER_TYPE(RichTextFadeTweenAction, "Vanto.Tweens.RichTextFadeTweenAction", "Vanto", ATweenObjectAction);
ENGINE_REGISTER_TYPE(RichTextFontSizeTweenAction, "Vanto.Tweens.RichTextFontSizeTweenAction", "Vanto",
                     ATweenObjectAction);
ENGINE_REGISTER_TYPE(RichTextGlowColorTweenAction, "Vanto.Tweens.RichTextGlowColorTweenAction", "Vanto",
                     ATweenObjectAction);
ENGINE_REGISTER_TYPE(RichTextMaxVisibleCharactersTweenAction, "Vanto.Tweens.RichTextMaxVisibleCharactersTweenAction",
                     "Vanto", ATweenObjectAction);
ENGINE_REGISTER_TYPE(RichTextOutlineColorTweenAction, "Vanto.Tweens.RichTextOutlineColorTweenAction", "Vanto",
                     ATweenObjectAction);
ENGINE_REGISTER_TYPE(RichTextScaleTweenAction, "Vanto.Tweens.RichTextScaleTweenAction", "Vanto", ATweenObjectAction);
ENGINE_REGISTER_TYPE(RichTextTextTweenAction, "Vanto.Tweens.RichTextTextTweenAction", "Vanto", ATweenObjectAction);

platform::tween::Tween RichTextColorTweenAction::GetTween(engine::RichTextLabel& t) const {
    // This goes through GraphicTweens, treating the label like any other graphic; the face colour
    // below is a different tween from RichTextTweens.
    return platform::tween::GraphicTweens::Color(&t, _EndColor, _Duration);
}

platform::tween::Tween RichTextFaceColorTweenAction::GetTween(engine::RichTextLabel& t) const {
    return platform::tween::RichTextTweens::FaceColor(&t, _EndColor, _Duration);
}

platform::tween::Tween RichTextFaceFadeTweenAction::GetTween(engine::RichTextLabel& t) const {
    // Fades the face through RichTextTweens, while RichTextFadeTweenAction uses the graphic's own
    // Fade. Both read _EndValue, so the factory is the only difference.
    return platform::tween::RichTextTweens::FaceFade(&t, _EndValue, _Duration);
}

platform::tween::Tween RichTextFadeTweenAction::GetTween(engine::RichTextLabel& t) const {
    return platform::tween::GraphicTweens::Fade(&t, _EndValue, _Duration);
}

platform::tween::Tween RichTextFontSizeTweenAction::GetTween(engine::RichTextLabel& t) const {
    // Changes the font size itself; RichTextScaleTweenAction instead leaves the font size alone
    // and scales the label's transform.
    return platform::tween::RichTextTweens::FontSize(&t, _EndValue, _Duration);
}

platform::tween::Tween RichTextGlowColorTweenAction::GetTween(engine::RichTextLabel& t) const {
    return platform::tween::RichTextTweens::GlowColor(&t, _EndColor, _Duration);
}

platform::tween::Tween RichTextMaxVisibleCharactersTweenAction::GetTween(engine::RichTextLabel& t) const {
    // The target is a character count from EndCharacterCountField. The text itself is not changed,
    // only how much of it is shown.
    return platform::tween::RichTextTweens::MaxVisibleCharacters(&t, _EndCharacterCount, _Duration);
}

platform::tween::Tween RichTextOutlineColorTweenAction::GetTween(engine::RichTextLabel& t) const {
    return platform::tween::RichTextTweens::OutlineColor(&t, _EndColor, _Duration);
}

platform::tween::Tween RichTextScaleTweenAction::GetTween(engine::RichTextLabel& t) const {
    // Scale belongs to the transform, so this passes t.GetTransform() where the other methods pass
    // the label's address. One number serves for the whole scale, so the fields cannot stretch the
    // label along a single axis.
    return platform::tween::TransformTweens::Scale(t.GetTransform(), _EndValue, _Duration);
}

platform::tween::Tween RichTextTextTweenAction::GetTween(engine::RichTextLabel& t) const {
    // CheckedEnum receives the stored scramble mode with the number of modes before Text is
    // called, so the mode is checked against that count first. The quoted field name is a plain
    // literal and has to be updated by hand if _ScrambleMode is renamed.
    return platform::tween::TextTweens::Text(
        &t, _EndText, _Duration, _RichTextEnabled,
        CheckedEnum(_ScrambleMode, platform::tween::kScrambleModeCount, "_ScrambleMode"), _ScrambleChars);
}

} // namespace quarnis
