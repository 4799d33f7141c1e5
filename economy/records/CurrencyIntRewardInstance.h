/*
 * Holds an amount and a claimed flag that do not affect each other: setting the flag pays nothing
 * out here, and replacing the amount leaves the flag as it was.
 */
#pragma once
// A reward that gives an int amount of one currency.

#include "economy/records/CurrencyAmountInt.h"
#include "economy/records/IRewardInstance.h"

#include <memory>

namespace quarnis {

class CurrencyIntRewardInstance : public IRewardInstance {
public:
    CurrencyIntRewardInstance() = default;
    explicit CurrencyIntRewardInstance(CurrencyAmountInt amount) : _amount(std::move(amount)) {}

    bool IsClaimed() const override { return _claimed; }
    void SetIsClaimed(bool value) override { _claimed = value; }
    // The bool argument is ignored; the copy has its own flag, so claiming one leaves the other as
    // it is.
    std::shared_ptr<IRewardInstance> GetCopy(bool) const override {
        auto copy = std::make_shared<CurrencyIntRewardInstance>(_amount);
        // The constructor leaves the flag false, so without this line the copy of a claimed reward
        // would read as unclaimed.
        copy->_claimed = _claimed;
        return copy;
    }

    const CurrencyAmountInt& Amount() const { return _amount; }
    void SetAmount(CurrencyAmountInt amount) { _amount = std::move(amount); }

private:
    CurrencyAmountInt _amount;
    bool _claimed = false;
};

} // namespace quarnis
