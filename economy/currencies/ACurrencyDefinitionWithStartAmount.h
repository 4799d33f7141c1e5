#pragma once
// A currency with the amount a wallet puts into its pocket when the wallet has to create it. A pocket
// restored from save data keeps its balance.

#include "economy/records/ABaseCurrencyDefinition.h"
#include "economy/records/ACurrencyPocket.h"

#include <memory>

namespace quarnis {

class ACurrencyDefinitionWithStartAmount {
public:
    virtual ~ACurrencyDefinitionWithStartAmount() = default;
    virtual std::shared_ptr<ABaseCurrencyDefinition> BaseCurrencyDefinition() const = 0;
    // Called with the newly created pocket of BaseCurrencyDefinition.
    virtual void OnPocketCreated(ACurrencyPocket* currencyPocket) = 0;
};

} // namespace quarnis
