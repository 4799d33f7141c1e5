#pragma once
// The condition of a shared condition asset; without one it logs "Condition missing!" and is false.

#include "persistence/conditions/ICondition.h"
#include "persistence/conditions/SharedConditionSO.h"

#include <memory>

namespace quarnis {

class SharedCondition : public ICondition {
public:
    std::shared_ptr<SharedConditionSO> _conditionSO;

    bool Evaluate() override;

    template <class V>
    void Fields(V& v) {
        v("_conditionSO", _conditionSO);
    }
};

} // namespace quarnis
