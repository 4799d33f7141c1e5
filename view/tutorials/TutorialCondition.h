#pragma once
// Compares a whole number (0 without a source) with an activation value.

#include "view/tutorials/AIntReference.h"

#include "persistence/conditions/BoolActivationRule.h"
#include "persistence/conditions/ComparisonActivationRule.h"
#include "persistence/conditions/ICondition.h"

#include <memory>

namespace quarnis {

class TutorialCondition : public ICondition {
public:
    std::shared_ptr<AIntReference> SourceVal;
    ComparisonActivationRule ActivationRule = ComparisonActivationRule::GreaterOrEqualsTo;
    int ActivationVal = 0;

    int CurrentValue() const { return SourceVal ? SourceVal->GetValue() : 0; }
    // An unknown rule is a std::out_of_range.
    bool Evaluate() override;
    // The bool rule this comparison amounts to over 0 and 1: IsTrue when only 1 passes, IsFalse when
    // only 0 passes; otherwise a std::invalid_argument "condition <source class or NULL> always
    // passes, will be skipped".
    BoolActivationRule GetPassingBool() const;

    template <class V>
    void Fields(V& v) {
        v("SourceVal", SourceVal);
        v("ActivationRule", ActivationRule);
        v("ActivationVal", ActivationVal);
    }
};

} // namespace quarnis
