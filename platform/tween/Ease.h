#pragma once
// The ease kinds of the tween library, with the numbers stored in designer data, and the free function
// that evaluates them.

#include "base/runtime/EnumReflection.h"

namespace platform::tween {

enum class Ease {
    Unset = 0, // the library's default ease (kDefaultEase)
    Linear = 1,
    InSine = 2,
    OutSine = 3,
    InOutSine = 4,
    InQuad = 5,
    OutQuad = 6,
    InOutQuad = 7,
    InCubic = 8,
    OutCubic = 9,
    InOutCubic = 10,
    InQuart = 11,
    OutQuart = 12,
    InOutQuart = 13,
    InQuint = 14,
    OutQuint = 15,
    InOutQuint = 16,
    InExpo = 17,
    OutExpo = 18,
    InOutExpo = 19,
    InCirc = 20,
    OutCirc = 21,
    InOutCirc = 22,
    InElastic = 23,
    OutElastic = 24,
    InOutElastic = 25,
    InBack = 26,
    OutBack = 27,
    InOutBack = 28,
    InBounce = 29,
    OutBounce = 30,
    InOutBounce = 31,
    Flash = 32,
    InFlash = 33,
    OutFlash = 34,
    InOutFlash = 35,
};
PLATFORM_REFLECT_ENUM(Ease, Unset, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic,
                      InOutCubic, InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo,
                      InOutExpo, InCirc, OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack,
                      InOutBack, InBounce, OutBounce, InOutBounce, Flash, InFlash, OutFlash, InOutFlash);

inline constexpr int kEaseCount = 36;
// What Unset stands for, and the ease every new value tween starts with.
inline constexpr Ease kDefaultEase = Ease::OutQuad;
inline constexpr float kDefaultOvershoot = 1.70158f;

// The eased fraction (0 at the start, 1 at the end) after `time` of `duration` seconds.
// - `overshoot` is the back eases' overshoot, the elastic eases' amplitude (below 1 counts as 1) and
//   the flash eases' flash count (rounded, at least 1);
// - `period` is the elastic eases' period in seconds (0: 0.3 × duration, 0.45 × duration for InOut)
//   and the flash eases' power (clamped to [-1, 1]).
// Times past the duration (or before 0) are not clamped: the equations go on, so a loop that steps a
// little past its end sees where the curve goes. The exceptions, so that no ease gives NaN: the
// circular eases never take the square root of a negative number (it counts as 0), and a flash holds
// 0 before its start and 1 after its end. A duration of 0 or less is at its end: 1.
// An ease outside the 36 kinds throws std::out_of_range.
float Evaluate(Ease ease, float time, float duration, float overshoot = kDefaultOvershoot, float period = 0.0f);

// Whether a value (from designer data) is one of the 36 kinds.
constexpr bool IsValidEase(int value) { return value >= 0 && value < kEaseCount; }

} // namespace platform::tween
