#pragma once
// A transition of an animator controller: from its state (or from any state of its layer) to the
// destination state, taken at once when every condition holds and, with an exit time, the state has
// run that far (normalised). A trigger in a condition is used up by the transition that it fires.

#include "base/runtime/EnumReflection.h"

#include <string>
#include <vector>

namespace engine {

// If and IfNot test a bool or a trigger; Greater and Less a float or an int; Equals and NotEqual an int.
enum class AnimatorConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };
PLATFORM_REFLECT_ENUM(AnimatorConditionMode, If, IfNot, Greater, Less, Equals, NotEqual);

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0.0f;

    template <class V>
    void Fields(V& v) {
        v("mode", mode);
        v("parameter", parameter);
        v("threshold", threshold);
    }
};

struct AnimatorStateTransition {
    // A state of the same layer, by name or by full path ("Base.Combat.Attack").
    std::string destinationState;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;

    AnimatorStateTransition& AddCondition(AnimatorConditionMode conditionMode, std::string parameterName,
                                          float conditionThreshold = 0.0f) {
        conditions.push_back({conditionMode, std::move(parameterName), conditionThreshold});
        return *this;
    }

    template <class V>
    void Fields(V& v) {
        v("destinationState", destinationState);
        v("conditions", conditions);
        v("hasExitTime", hasExitTime);
        v("exitTime", exitTime);
    }
};

} // namespace engine
