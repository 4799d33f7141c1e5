/*
 * Makes a double amount of a currency into a reward leaf, built from an amount, a save ID or a
 * currency definition, and able to copy itself.
 */
#pragma once
// A reward that gives a double amount of one currency. In JSON "crcDRew".

#include "economy/rewards/CurrencyRewardInstance.h"

#include "economy/records/ABaseCurrencyDefinition.h"
#include "economy/records/CurrencyAmountDouble.h"
#include "economy/records/IRewardInstance.h"

#include <memory>
#include <string>

namespace quarnis {

class CurrencyDoubleRewardInstance : public CurrencyRewardInstance<double> {
public:
    CurrencyDoubleRewardInstance() = default;
    explicit CurrencyDoubleRewardInstance(const quarnis::CurrencyAmount<double>& amount)
        : CurrencyRewardInstance<double>(amount) {}
    CurrencyDoubleRewardInstance(const std::string& saveID, double amount)
        : CurrencyRewardInstance<double>(saveID, amount) {}
    CurrencyDoubleRewardInstance(std::shared_ptr<ABaseCurrencyDefinition> currency, double amount)
        : CurrencyRewardInstance<double>(std::move(currency), amount) {}

    // The flag is ignored, so both of its values give the same copy. A subclass has to override
    // this, or its copies come out as this class.
    std::shared_ptr<IRewardInstance> GetCopy(bool) const override {
        auto copy = std::make_shared<CurrencyDoubleRewardInstance>(currencyDefinition, value);
        CopyInto(*copy);
        return copy;
    }
};

} // namespace quarnis
