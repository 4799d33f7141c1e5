/*
 * Numbers the ways a step can end and makes their names available to enum reflection.
 */
#pragma once
// How a tutorial step ends.

#include "base/runtime/EnumReflection.h"

namespace quarnis {

enum class TutorialStepType : int {
    TapToContinue = 0,
    ClickButton = 1,
    Drag = 2,
    WaitUntil = 3,
    WaitForSeconds = 4,
    None = 5,
    ClickButtonWithExpiration = 6
};
// Repeats the enumerators by name, so a new one belongs in both lists.
PLATFORM_REFLECT_ENUM(TutorialStepType, TapToContinue, ClickButton, Drag, WaitUntil, WaitForSeconds, None,
                      ClickButtonWithExpiration);

} // namespace quarnis
