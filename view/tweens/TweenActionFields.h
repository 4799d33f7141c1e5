#pragma once
// The field sets the object actions share beyond the common timing and easing ones. An action lists
// the sets it has (ATweenObjectActionOf<T, Sets...>), and reads and writes them under these names.

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/render/Gradient.h"
#include "platform/tween/AxisConstraint.h"
#include "platform/tween/RotateMode.h"
#include "platform/tween/ScrambleMode.h"
#include "view/tweens/PositionTargetType.h"

#include <string>

namespace quarnis {

template <class Value>
struct EndValueField {
    Value _EndValue{};
    template <class V>
    void Fields(V& v) {
        v("_EndValue", _EndValue);
    }
};

struct EndColorField {
    engine::Color _EndColor = engine::Color::White();
    template <class V>
    void Fields(V& v) {
        v("_EndColor", _EndColor);
    }
};

// Rounds the animated values to whole numbers.
struct SnappingField {
    bool _Snapping = false;
    template <class V>
    void Fields(V& v) {
        v("_Snapping", _Snapping);
    }
};

struct ShakeFields {
    float _Strength = 3.0f;
    int _Vibrato = 10;
    float _Randomness = 90.0f; // degrees
    bool _FadeOut = true;
    template <class V>
    void Fields(V& v) {
        v("_Strength", _Strength);
        v("_Vibrato", _Vibrato);
        v("_Randomness", _Randomness);
        v("_FadeOut", _FadeOut);
    }
};

template <class Value>
struct PunchFields {
    Value _Punch{};
    int _Vibrato = 10;
    float _Elasticity = 1.0f;
    template <class V>
    void Fields(V& v) {
        v("_Punch", _Punch);
        v("_Vibrato", _Vibrato);
        v("_Elasticity", _Elasticity);
    }
};

struct JumpFields {
    float _JumpPower = 1.0f;
    int _NumJumps = 1;
    template <class V>
    void Fields(V& v) {
        v("_JumpPower", _JumpPower);
        v("_NumJumps", _NumJumps);
    }
};

struct RotateModeField {
    platform::tween::RotateMode _RotateMode = platform::tween::RotateMode::Fast;
    template <class V>
    void Fields(V& v) {
        v("_RotateMode", _RotateMode);
    }
};

struct ByValueField {
    engine::Vector3 _ByValue;
    template <class V>
    void Fields(V& v) {
        v("_ByValue", _ByValue);
    }
};

// Where a move or look-at ends: its own value, or `_Target`'s world position when the tween is built.
struct PositionTargetFields {
    PositionTargetType _TargetType = PositionTargetType::Value;
    engine::Ref<engine::Transform> _Target;
    void SetTarget(engine::Transform* target) { _Target = target; }
    template <class V>
    void Fields(V& v) {
        v("_TargetType", _TargetType);
        v("_Target", _Target);
    }
};

struct TowardsField {
    engine::Vector3 _Towards;
    template <class V>
    void Fields(V& v) {
        v("_Towards", _Towards);
    }
};

struct LookAtFields {
    platform::tween::AxisConstraint _AxisConstraint = platform::tween::AxisConstraint::None;
    engine::Vector3 _UpVector = engine::Vector3::Up();
    template <class V>
    void Fields(V& v) {
        v("_AxisConstraint", _AxisConstraint);
        v("_UpVector", _UpVector);
    }
};

// Typing a text; no scramble characters means the library's own.
struct TextTypingFields {
    std::string _EndText;
    bool _RichTextEnabled = true;
    platform::tween::ScrambleMode _ScrambleMode = platform::tween::ScrambleMode::None;
    std::string _ScrambleChars;
    template <class V>
    void Fields(V& v) {
        v("_EndText", _EndText);
        v("_RichTextEnabled", _RichTextEnabled);
        v("_ScrambleMode", _ScrambleMode);
        v("_ScrambleChars", _ScrambleChars);
    }
};

struct GradientField {
    engine::Gradient _Gradient;
    template <class V>
    void Fields(V& v) {
        v("_Gradient", _Gradient);
    }
};

struct RectField {
    engine::Rect _Rect;
    template <class V>
    void Fields(V& v) {
        v("_Rect", _Rect);
    }
};

struct EndXValueField {
    float _EndXValue = 0.0f;
    template <class V>
    void Fields(V& v) {
        v("_EndXValue", _EndXValue);
    }
};

struct EndYValueField {
    float _EndYValue = 0.0f;
    template <class V>
    void Fields(V& v) {
        v("_EndYValue", _EndYValue);
    }
};

struct EndCharacterCountField {
    int _EndCharacterCount = 0;
    template <class V>
    void Fields(V& v) {
        v("_EndCharacterCount", _EndCharacterCount);
    }
};

// An audio mixer's exposed parameter and the value it goes to.
struct MixerParameterFields {
    std::string _Name;
    float _Value = 0.0f;
    template <class V>
    void Fields(V& v) {
        v("_Name", _Name);
        v("_Value", _Value);
    }
};

// A line's start and end colours: from the pair A (line start), B (line end) to the end pair.
struct LineColorFields {
    engine::Color _StartColorA = engine::Color::White();
    engine::Color _StartColorB = engine::Color::White();
    engine::Color _EndColorA = engine::Color::White();
    engine::Color _EndColorB = engine::Color::White();
    template <class V>
    void Fields(V& v) {
        v("_StartColorA", _StartColorA);
        v("_StartColorB", _StartColorB);
        v("_EndColorA", _EndColorA);
        v("_EndColorB", _EndColorB);
    }
};

struct TrailWidthFields {
    float _ToStartWidth = 0.0f;
    float _ToEndWidth = 0.0f;
    template <class V>
    void Fields(V& v) {
        v("_ToStartWidth", _ToStartWidth);
        v("_ToEndWidth", _ToEndWidth);
    }
};

} // namespace quarnis
