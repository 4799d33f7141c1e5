/*
 * Declares the rich-text label actions, each binding engine::RichTextLabel and one field class to
 * ATweenObjectActionOf. Several share a field class, so the type of the action, through its
 * GetTween override, decides which property the colour or number is applied to.
 */
#pragma once
// The object actions of a rich-text label: its colours, alphas, size, scale, shown characters and text.

#include "engine/ui/RichTextLabel.h"
#include "platform/tween/Tween.h"
#include "view/tweens/ATweenObjectActionOf.h"
#include "view/tweens/TweenActionFields.h"

namespace quarnis {

class RichTextColorTweenAction : public ATweenObjectActionOf<engine::RichTextLabel, EndColorField> {
protected:
    platform::tween::Tween GetTween(engine::RichTextLabel& target) const override;
};

// Has the same EndColorField as the plain, glow and outline colour actions, so the four are told
// apart only by their overrides.
class RichTextFaceColorTweenAction : public ATweenObjectActionOf<engine::RichTextLabel, EndColorField> {
protected:
    platform::tween::Tween GetTween(engine::RichTextLabel& target) const override;
};

class RichTextFaceFadeTweenAction : public ATweenObjectActionOf<engine::RichTextLabel, EndValueField<float>> {
protected:
    platform::tween::Tween GetTween(engine::RichTextLabel& target) const override;
};

class RichTextFadeTweenAction : public ATweenObjectActionOf<engine::RichTextLabel, EndValueField<float>> {
protected:
    platform::tween::Tween GetTween(engine::RichTextLabel& target) const override;
};

class RichTextFontSizeTweenAction : public ATweenObjectActionOf<engine::RichTextLabel, EndValueField<float>> {
protected:
    platform::tween::Tween GetTween(engine::RichTextLabel& target) const override;
};

class RichTextGlowColorTweenAction : public ATweenObjectActionOf<engine::RichTextLabel, EndColorField> {
protected:
    platform::tween::Tween GetTween(engine::RichTextLabel& target) const override;
};

// Uses EndCharacterCountField rather than EndValueField, so its target is named _EndCharacterCount
// and not _EndValue.
class RichTextMaxVisibleCharactersTweenAction
    : public ATweenObjectActionOf<engine::RichTextLabel, EndCharacterCountField> {
protected:
    platform::tween::Tween GetTween(engine::RichTextLabel& target) const override;
};

class RichTextOutlineColorTweenAction : public ATweenObjectActionOf<engine::RichTextLabel, EndColorField> {
protected:
    platform::tween::Tween GetTween(engine::RichTextLabel& target) const override;
};

// The float is a scale for the label's transform, not a font size, although
// RichTextFontSizeTweenAction has the same field class.
class RichTextScaleTweenAction : public ATweenObjectActionOf<engine::RichTextLabel, EndValueField<float>> {
protected:
    platform::tween::Tween GetTween(engine::RichTextLabel& target) const override;
};

// TextTypingFields groups what the text tween needs: the end text, the rich-text flag, the
// scramble mode and the scramble characters.
class RichTextTextTweenAction : public ATweenObjectActionOf<engine::RichTextLabel, TextTypingFields> {
protected:
    platform::tween::Tween GetTween(engine::RichTextLabel& target) const override;
};

} // namespace quarnis
