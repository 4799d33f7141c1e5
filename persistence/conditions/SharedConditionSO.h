#pragma once
// A designer asset holding one condition, so that many places can use the same one.

#include "persistence/conditions/ICondition.h"

#include "engine/assets/Asset.h"

#include <memory>

namespace quarnis {

class SharedConditionSO : public engine::Asset {
public:
    std::shared_ptr<ICondition> Condition;

    template <class V>
    void Fields(V& v) {
        v("Condition", Condition);
    }
};

} // namespace quarnis
