#pragma once
// All or any of a list of conditions, in order, stopping at the first that decides. A null entry
// throws to the caller.

#include "persistence/conditions/ICondition.h"

#include <memory>
#include <vector>

namespace quarnis {

class CompoundCondition : public ICondition {
public:
    enum class ConditionConjunction { All = 0, Any = 1 };

    // "operator" in data; the trailing underscore because the word is taken in C++.
    ConditionConjunction operator_ = ConditionConjunction::All;
    std::vector<std::shared_ptr<ICondition>> conditions;

    bool Evaluate() override;

    template <class V>
    void Fields(V& v) {
        v("operator", operator_);
        v("conditions", conditions);
    }
    template <class V>
    void JsonMembers(V& v) {
        Fields(v);
    }
};

} // namespace quarnis
