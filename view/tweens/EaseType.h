#pragma once
// How an object action eases its tween: by the library's ease kind in `_Ease`, or by the curve in
// `_Curve`.

#include "base/runtime/EnumReflection.h"

namespace quarnis {

enum class EaseType {
    Ease = 0,
    AnimationCurve = 1,
};
PLATFORM_REFLECT_ENUM(EaseType, Ease, AnimationCurve);

} // namespace quarnis
