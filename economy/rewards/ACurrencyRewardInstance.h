/*
 * Holds what currency rewards share: which currency is given, and the handle that later brings the
 * shown balance up to date. Derived classes supply the amount through CurrencyAmount(), which
 * RewardEquals calls on both sides to compare two rewards. The handle is runtime state that
 * JsonMembers leaves out.
 */
#pragma once
// The base of currency leaves: the currency and the display handle (never written to JSON). In JSON
// "UID" (the currency's save id) and "clmd".

#include "economy/rewards/ICurrencyRewardInstance.h"
#include "economy/rewards/IRewardComparable.h"

#include "economy/records/ABaseCurrencyDefinition.h"
#include "economy/records/ARewardInstance.h"
#include "economy/records/IUpdateCurrencyDisplayValue.h"

#include <memory>
#include <utility>

namespace quarnis {

class ACurrencyRewardInstance : public ARewardInstance, public ICurrencyRewardInstance, public IRewardComparable {
public:
    const std::shared_ptr<ABaseCurrencyDefinition>& CurrencyDefinition() const override { return currencyDefinition; }
    const std::shared_ptr<IUpdateCurrencyDisplayValue>& UpdateCurrencyDisplayValue() const override {
        return _updateCurrencyDisplayValue;
    }
    void SetUpdateCurrencyDisplayValue(std::shared_ptr<IUpdateCurrencyDisplayValue> value) override {
        _updateCurrencyDisplayValue = std::move(value);
    }
    // Another currency leaf whose amount compares equal.
    bool RewardEquals(const IRewardComparable* other) const override {
        // A cast across to a sibling interface; a null or non-currency reward gives null here and
        // so counts as unequal.
        const auto* leaf = dynamic_cast<const ICurrencyRewardInstance*>(other);
        if (!leaf) return false;
        const auto mine = CurrencyAmount();
        const auto theirs = leaf->CurrencyAmount();
        // CompareTo answers -1 for another value type, so an int 5 and a float 5 are not equal. A
        // missing amount on either side is unequal too, even when both are missing.
        return mine && theirs && mine->CompareTo(theirs.get()) == 0;
    }

    template <class V>
    void JsonMembers(V& v) {
        v("UID", currencyDefinition);
        ARewardInstance::JsonMembers(v);
    }

protected:
    ACurrencyRewardInstance() = default;
    explicit ACurrencyRewardInstance(std::shared_ptr<ABaseCurrencyDefinition> currency)
        : currencyDefinition(std::move(currency)) {}

    std::shared_ptr<ABaseCurrencyDefinition> currencyDefinition;

private:
    // Empty until set, and empty again after a read into a new object.
    std::shared_ptr<IUpdateCurrencyDisplayValue> _updateCurrencyDisplayValue;
};

} // namespace quarnis
