/*
 * Holds a fixed amount of a currency and serves it as a bare value, as a new amount object and as
 * the amount used for comparing. Fields and JsonMembers show the same value to a visitor under
 * different names. The roll itself is left to the typed definitions.
 */
#pragma once
// A definition of a fixed amount of one currency, of value type T. In JSON "V" beside the base's members.

#include "economy/rewards/ACurrencyRewardDefinition.h"
#include "economy/rewards/ARandomRewardDefinition.h"
#include "economy/rewards/RandomMode.h"

#include "economy/records/ABaseCurrencyDefinition.h"
#include "economy/records/CurrencyAmount.h"
#include "economy/records/CurrencyAmountDouble.h"
#include "economy/records/CurrencyAmountInt.h"
#include "economy/records/ICurrencyAmount.h"

#include <memory>
#include <utility>

namespace quarnis {

template <class T>
class CurrencyRewardDefinition : public ACurrencyRewardDefinition {
public:
    T Value() const { return _value; }
    // A new amount on every read.
    std::shared_ptr<quarnis::CurrencyAmount<T>> CurrencyAmount() const {
        // The quarnis qualifier is needed because this method's name hides the class template
        // inside the class.
        return quarnis::CurrencyAmount<T>::CreateNew(_currencyDefinition, _value);
    }
    // The full amount, whatever the probability of the reward.
    std::shared_ptr<ICurrencyAmount> CompareCurrencyAmount() const override { return CurrencyAmount(); }

    template <class V>
    void Fields(V& v) {
        ACurrencyRewardDefinition::Fields(v);
        v("_value", _value);
    }
    template <class V>
    void JsonMembers(V& v) {
        // The visitor sees UID, V, RM and Prob in this order. The currency is named here and the
        // chance members come straight from ARandomRewardDefinition.
        v("UID", _currencyDefinition);
        v("V", _value);
        ARandomRewardDefinition::JsonMembers(v);
    }

    // The typed definitions take these over; the class itself stays abstract.
    explicit CurrencyRewardDefinition(const quarnis::CurrencyAmount<T>& amount)
        : ACurrencyRewardDefinition(amount.CurrencyDefinition()), _value(amount.Value()) {}
    CurrencyRewardDefinition(const quarnis::CurrencyAmount<T>& amount, RandomMode randomMode, float probability)
        : ACurrencyRewardDefinition(amount.CurrencyDefinition(), randomMode, probability), _value(amount.Value()) {}
    CurrencyRewardDefinition(std::shared_ptr<ABaseCurrencyDefinition> currency, T value)
        : ACurrencyRewardDefinition(std::move(currency)), _value(value) {}
    CurrencyRewardDefinition(std::shared_ptr<ABaseCurrencyDefinition> currency, T value, RandomMode randomMode,
                             float probability)
        : ACurrencyRewardDefinition(std::move(currency), randomMode, probability), _value(value) {}

protected:
    CurrencyRewardDefinition() = default;

    // The braces make a definition built by the default constructor hold 0 instead of an
    // indeterminate number.
    T _value{};
};

} // namespace quarnis
