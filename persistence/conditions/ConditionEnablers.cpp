// The two components that show or hide their own object by a condition.
#include "persistence/conditions/AwakeConditionEnabler.h"
#include "persistence/conditions/ConditionalDisabler.h"

#include "engine/core/SceneObject.h"

#include <stdexcept>

namespace quarnis {

void AwakeConditionEnabler::Awake() {
    if (!condition) throw std::invalid_argument("[AwakeConditionEnabler] condition is not set");
    GetSceneObject()->SetActive(condition->Evaluate());
}

void ConditionalDisabler::Apply() { GetSceneObject()->SetActive(EnabledIfTrue && EnabledIfTrue->Evaluate()); }

} // namespace quarnis
