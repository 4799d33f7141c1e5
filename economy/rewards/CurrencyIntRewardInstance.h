/*
 * Makes an int amount of a currency into a reward leaf that can copy itself and whose currency and
 * value can be read or replaced together as one amount.
 */
#pragma once
// A reward that gives an int amount of one currency. In JSON "crcIRew".

#include "economy/rewards/CurrencyRewardInstance.h"

#include "economy/records/ABaseCurrencyDefinition.h"
#include "economy/records/CurrencyAmountInt.h"
#include "economy/records/IRewardInstance.h"

#include <memory>
#include <string>

namespace quarnis {

class CurrencyIntRewardInstance : public CurrencyRewardInstance<int> {
public:
    CurrencyIntRewardInstance() = default;
    explicit CurrencyIntRewardInstance(const quarnis::CurrencyAmount<int>& amount)
        : CurrencyRewardInstance<int>(amount) {}
    CurrencyIntRewardInstance(const std::string& saveID, int amount) : CurrencyRewardInstance<int>(saveID, amount) {}
    CurrencyIntRewardInstance(std::shared_ptr<ABaseCurrencyDefinition> currency, int amount)
        : CurrencyRewardInstance<int>(std::move(currency), amount) {}

    // The flag is ignored. The copy is created as this exact class, so a subclass needs its own
    // override to keep its type.
    std::shared_ptr<IRewardInstance> GetCopy(bool) const override {
        auto copy = std::make_shared<CurrencyIntRewardInstance>(currencyDefinition, value);
        CopyInto(*copy);
        return copy;
    }

    // The amount as a value, built on every read.
    CurrencyAmountInt Amount() const { return CurrencyAmountInt(currencyDefinition, value); }
    // The only way to change the leaf through an amount: altering what Amount returned does not
    // reach it.
    void SetAmount(const CurrencyAmountInt& amount) { SetValue(amount.CurrencyDefinition(), amount.Value()); }
};

} // namespace quarnis
