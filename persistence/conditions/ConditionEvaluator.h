#pragma once
// Evaluates a condition with a fallback: run-time temporary conditions first (any false decides), then
// the main condition, or the default without one. Anything that throws is logged and gives the default.

#include "persistence/conditions/ICondition.h"

#include "base/runtime/Delegate.h"

#include <memory>
#include <vector>

namespace quarnis {

class ConditionEvaluator {
public:
    using EvaluateCondition = base::runtime::Delegate<bool()>;

    std::shared_ptr<ICondition> condition;
    bool defaultValue = false;

    bool Evaluate();
    void RegisterCondition(const EvaluateCondition& temporary) { _temporary.push_back(temporary); }
    // Removes the first equal entry.
    void UnregisterCondition(const EvaluateCondition& temporary);

    template <class V>
    void Fields(V& v) {
        v("condition", condition);
        v("defaultValue", defaultValue);
    }

private:
    std::vector<EvaluateCondition> _temporary;
};

} // namespace quarnis
