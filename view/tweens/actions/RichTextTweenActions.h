#pragma once
// The object actions of a rich-text label: its colours, alphas, size, scale, shown characters and text.

#include "engine/math/Color.h"
#include "engine/ui/RichTextLabel.h"
#include "platform/tween/ScrambleMode.h"
#include "view/tweens/ATweenObjectActionOf.h"

#include <string>

namespace quarnis {

class RichTextColorTweenAction : public ATweenObjectActionOf<engine::RichTextLabel> {
public:
    template <class V>
    void Fields(V& v) {
        ATweenObjectAction::Fields(v);
        v("_EndColor", _EndColor);
    }

protected:
    platform::tween::Tween GetTween(engine::RichTextLabel& target) const override;

private:
    engine::Color _EndColor = engine::Color::White();
};

class RichTextFaceColorTweenAction : public ATweenObjectActionOf<engine::RichTextLabel> {
public:
    template <class V>
    void Fields(V& v) {
        ATweenObjectAction::Fields(v);
        v("_EndColor", _EndColor);
    }

protected:
    platform::tween::Tween GetTween(engine::RichTextLabel& target) const override;

private:
    engine::Color _EndColor = engine::Color::White();
};

class RichTextFaceFadeTweenAction : public ATweenObjectActionOf<engine::RichTextLabel> {
public:
    template <class V>
    void Fields(V& v) {
        ATweenObjectAction::Fields(v);
        v("_EndValue", _EndValue);
    }

protected:
    platform::tween::Tween GetTween(engine::RichTextLabel& target) const override;

private:
    float _EndValue{};
};

class RichTextFadeTweenAction : public ATweenObjectActionOf<engine::RichTextLabel> {
public:
    template <class V>
    void Fields(V& v) {
        ATweenObjectAction::Fields(v);
        v("_EndValue", _EndValue);
    }

protected:
    platform::tween::Tween GetTween(engine::RichTextLabel& target) const override;

private:
    float _EndValue{};
};

class RichTextFontSizeTweenAction : public ATweenObjectActionOf<engine::RichTextLabel> {
public:
    template <class V>
    void Fields(V& v) {
        ATweenObjectAction::Fields(v);
        v("_EndValue", _EndValue);
    }

protected:
    platform::tween::Tween GetTween(engine::RichTextLabel& target) const override;

private:
    float _EndValue{};
};

class RichTextGlowColorTweenAction : public ATweenObjectActionOf<engine::RichTextLabel> {
public:
    template <class V>
    void Fields(V& v) {
        ATweenObjectAction::Fields(v);
        v("_EndColor", _EndColor);
    }

protected:
    platform::tween::Tween GetTween(engine::RichTextLabel& target) const override;

private:
    engine::Color _EndColor = engine::Color::White();
};

class RichTextMaxVisibleCharactersTweenAction : public ATweenObjectActionOf<engine::RichTextLabel> {
public:
    template <class V>
    void Fields(V& v) {
        ATweenObjectAction::Fields(v);
        v("_EndCharacterCount", _EndCharacterCount);
    }

protected:
    platform::tween::Tween GetTween(engine::RichTextLabel& target) const override;

private:
    int _EndCharacterCount = 0;
};

class RichTextOutlineColorTweenAction : public ATweenObjectActionOf<engine::RichTextLabel> {
public:
    template <class V>
    void Fields(V& v) {
        ATweenObjectAction::Fields(v);
        v("_EndColor", _EndColor);
    }

protected:
    platform::tween::Tween GetTween(engine::RichTextLabel& target) const override;

private:
    engine::Color _EndColor = engine::Color::White();
};

class RichTextScaleTweenAction : public ATweenObjectActionOf<engine::RichTextLabel> {
public:
    template <class V>
    void Fields(V& v) {
        ATweenObjectAction::Fields(v);
        v("_EndValue", _EndValue);
    }

protected:
    platform::tween::Tween GetTween(engine::RichTextLabel& target) const override;

private:
    float _EndValue{};
};

class RichTextTextTweenAction : public ATweenObjectActionOf<engine::RichTextLabel> {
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
    platform::tween::Tween GetTween(engine::RichTextLabel& target) const override;

private:
    std::string _EndText{};
    bool _RichTextEnabled = true;
    platform::tween::ScrambleMode _ScrambleMode = platform::tween::ScrambleMode::None;
    std::string _ScrambleChars{};
};

} // namespace quarnis
