/*
 * Guards a main condition with run-time vetoes and turns a thrown standard exception, such as the
 * one for a null entry in a CompoundCondition, into the default value.
 */
#include "persistence/conditions/ConditionEvaluator.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <exception>

namespace quarnis {

bool ConditionEvaluator::Evaluate() {
    try {
        // A temporary condition can only veto: its false wins even over a true default, and an
        // empty delegate is skipped.
        for (const EvaluateCondition& temporary : _temporary)
            if (temporary && !temporary()) return false;
        return condition ? condition->Evaluate() : defaultValue;
    } catch (const std::exception& e) {
        engine::Log::Error("[ConditionEvaluator] Evaluation of condition failed, returning default value!");
        engine::Log::Exception(e);
        return defaultValue;
    }
}

void ConditionEvaluator::UnregisterCondition(const EvaluateCondition& temporary) {
    // Only one entry goes, so a delegate registered twice needs two calls.
    const auto it = std::find(_temporary.begin(), _temporary.end(), temporary);
    if (it != _temporary.end()) _temporary.erase(it);
}

} // namespace quarnis
