#pragma once
// A condition on a bool value, inverted by the rule IsFalse.

#include "persistence/conditions/BoolActivationRule.h"
#include "persistence/conditions/ICondition.h"

namespace quarnis {

class ABoolCondition : public ICondition {
public:
    BoolActivationRule activationRule = BoolActivationRule::IsTrue;

    bool Evaluate() override {
        const bool value = GetValue();
        return activationRule == BoolActivationRule::IsFalse ? !value : value;
    }
    virtual bool GetValue() = 0;

    template <class V>
    void Fields(V& v) {
        v("activationRule", activationRule);
    }
    template <class V>
    void JsonMembers(V& v) {
        Fields(v);
    }
};

} // namespace quarnis
