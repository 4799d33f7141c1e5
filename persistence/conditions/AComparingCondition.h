#pragma once
// A condition comparing a value with an activation value by a rule; false when there is no value.
// AConstComparingCondition keeps its activation value as a designer field; AIntCondition is its int
// form.

#include "persistence/conditions/ComparisonActivationRule.h"
#include "persistence/conditions/ICondition.h"

namespace quarnis {

template <class T>
class AComparingCondition : public ICondition {
public:
    ComparisonActivationRule activationRule = ComparisonActivationRule::GreaterOrEqualsTo;

    bool Evaluate() override {
        T value{};
        if (!TryGetValue(value)) return false;
        return ComparisonActivationRuleExtension::CompareValues(activationRule, value, ActivationValue());
    }
    virtual T ActivationValue() = 0;
    virtual bool TryGetValue(T& value) = 0;

    template <class V>
    void Fields(V& v) {
        v("activationRule", activationRule);
    }
    template <class V>
    void JsonMembers(V& v) {
        Fields(v);
    }
};

template <class T>
class AConstComparingCondition : public AComparingCondition<T> {
public:
    T activationVal{};

    T ActivationValue() override { return activationVal; }

    template <class V>
    void Fields(V& v) {
        AComparingCondition<T>::Fields(v);
        v("activationVal", activationVal);
    }
    template <class V>
    void JsonMembers(V& v) {
        Fields(v);
    }
};

class AIntCondition : public AConstComparingCondition<int> {};

} // namespace quarnis
