#pragma once
// A condition that answers what the test says.

#include "persistence/conditions/ICondition.h"

namespace quarnis::test {

class FixedCondition : public ICondition {
public:
    explicit FixedCondition(bool answer) : value(answer) {}
    bool Evaluate() override { return value; }
    bool value;
};

} // namespace quarnis::test
