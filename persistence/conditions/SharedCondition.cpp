/*
 * Forwards the question through two shared pointers, the asset and its condition, testing both
 * before the call.
 */
#include "persistence/conditions/SharedCondition.h"

#include "engine/core/Log.h"

namespace quarnis {

bool SharedCondition::Evaluate() {
    if (_conditionSO && _conditionSO->Condition) return _conditionSO->Condition->Evaluate();
    engine::Log::Error("[SharedCondition] Condition missing!");
    return false;
}

} // namespace quarnis
