/*
 * Combines a list of conditions by all or any, checking each entry for null only when its turn
 * comes: All over true, false, null gives false without throwing.
 */
#include "persistence/conditions/CompoundCondition.h"

#include <stdexcept>

namespace quarnis {

namespace {

bool EvaluateEntry(const std::shared_ptr<ICondition>& condition) {
    if (!condition) throw std::invalid_argument("[CompoundCondition] A condition of the list is null");
    return condition->Evaluate();
}

} // namespace

// An empty list is true for All and false for Any.
bool CompoundCondition::Evaluate() {
    switch (operator_) {
    case ConditionConjunction::All:
        for (const auto& condition : conditions)
            if (!EvaluateEntry(condition)) return false;
        return true;
    case ConditionConjunction::Any:
        for (const auto& condition : conditions)
            if (EvaluateEntry(condition)) return true;
        return false;
    }
    // Reached only when operator_ holds a number outside the enum; the condition then holds.
    return true;
}

} // namespace quarnis
