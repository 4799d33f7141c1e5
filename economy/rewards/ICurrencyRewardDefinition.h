#pragma once
// A reward definition that grants an amount of one currency. A mix-in beside IRewardDefinition
// (reached by a cast), as the instances' interfaces are.

#include "economy/records/ABaseCurrencyDefinition.h"

#include <memory>

namespace quarnis {

class ICurrencyRewardDefinition {
public:
    virtual ~ICurrencyRewardDefinition() = default;
    virtual const std::shared_ptr<ABaseCurrencyDefinition>& CurrencyDefinition() const = 0;
};

} // namespace quarnis
