/*
 * Holds one parameter as plain data: all three defaults are stored and read whatever the type is.
 */
#pragma once
// A typed parameter of an animator controller, with its default.

#include "base/runtime/EnumReflection.h"

#include <string>

namespace engine {

// The values have gaps, so a number such as 2 names no type; AnimatorController::Problem refuses
// it.
enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };
PLATFORM_REFLECT_ENUM(AnimatorControllerParameterType, Float, Int, Bool, Trigger);

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("type", type);
        v("defaultFloat", defaultFloat);
        v("defaultInt", defaultInt);
        v("defaultBool", defaultBool);
    }
};

} // namespace engine
