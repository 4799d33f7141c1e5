#pragma once
// When created, makes its own scene object active exactly when the condition holds. A missing
// condition is an error.

#include "persistence/conditions/ICondition.h"

#include "engine/core/ScriptBehaviour.h"

#include <memory>

namespace quarnis {

class AwakeConditionEnabler : public engine::ScriptBehaviour {
public:
    std::shared_ptr<ICondition> condition;

    template <class V>
    void Fields(V& v) {
        v("condition", condition);
    }

protected:
    void Awake() override;
};

} // namespace quarnis
