#pragma once
// The object actions of a plain UI text: colour, alpha, and typing its text.

#include "engine/math/Color.h"
#include "engine/ui/Text.h"
#include "platform/tween/ScrambleMode.h"
#include "view/tweens/ATweenObjectActionOf.h"

#include <string>

namespace quarnis {

class TextBlendableColorTweenAction : public ATweenObjectActionOf<engine::Text> {
public:
    template <class V>
    void Fields(V& v) {
        ATweenObjectAction::Fields(v);
        v("_EndColor", _EndColor);
    }

protected:
    platform::tween::Tween GetTween(engine::Text& target) const override;

private:
    engine::Color _EndColor = engine::Color::White();
};

class TextColorTweenAction : public ATweenObjectActionOf<engine::Text> {
public:
    template <class V>
    void Fields(V& v) {
        ATweenObjectAction::Fields(v);
        v("_EndColor", _EndColor);
    }

protected:
    platform::tween::Tween GetTween(engine::Text& target) const override;

private:
    engine::Color _EndColor = engine::Color::White();
};

class TextFadeTweenAction : public ATweenObjectActionOf<engine::Text> {
public:
    template <class V>
    void Fields(V& v) {
        ATweenObjectAction::Fields(v);
        v("_EndValue", _EndValue);
    }

protected:
    platform::tween::Tween GetTween(engine::Text& target) const override;

private:
    float _EndValue{};
};

class TextTextTweenAction : public ATweenObjectActionOf<engine::Text> {
public:
    template <class V>
    void Fields(V& v) {
        ATweenObjectAction::Fields(v);
        v("_EndText", _EndText);
        v("_RichTextEnabled", _RichTextEnabled);
        v("_ScrambleMode", _ScrambleMode);
        v("_ScrambleChars", _ScrambleChars);
    }

protected:
    platform::tween::Tween GetTween(engine::Text& target) const override;

private:
    std::string _EndText{};
    bool _RichTextEnabled = true;
    platform::tween::ScrambleMode _ScrambleMode = platform::tween::ScrambleMode::None;
    std::string _ScrambleChars{};
};

} // namespace quarnis
