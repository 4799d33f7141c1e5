#pragma once
// A reward leaf that grants an amount of one currency, and the display handle a silent claim leaves on it.

#include "economy/records/ABaseCurrencyDefinition.h"
#include "economy/records/ICurrencyAmount.h"
#include "economy/records/IUpdateCurrencyDisplayValue.h"

#include <memory>

namespace quarnis {

class ICurrencyRewardInstance {
public:
    virtual ~ICurrencyRewardInstance() = default;
    // A new amount on every read.
    virtual std::shared_ptr<ICurrencyAmount> CurrencyAmount() const = 0;
    // Ignores an amount of another value type.
    virtual void SetCurrencyAmount(const ICurrencyAmount& amount) = 0;
    virtual const std::shared_ptr<ABaseCurrencyDefinition>& CurrencyDefinition() const = 0;
    // None unless a silent claim left one.
    virtual const std::shared_ptr<IUpdateCurrencyDisplayValue>& UpdateCurrencyDisplayValue() const = 0;
    virtual void SetUpdateCurrencyDisplayValue(std::shared_ptr<IUpdateCurrencyDisplayValue> value) = 0;
};

} // namespace quarnis
