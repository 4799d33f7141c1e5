#pragma once
// A definition of a random amount of one currency, of value type T: a draw between Min and Max, times
// Factor. In JSON "Min", "Max" and "F" beside the base's members.

#include "economy/rewards/ACurrencyRewardDefinition.h"
#include "economy/rewards/RandomMode.h"

#include "economy/records/ACurrencyDefinition.h"
#include "economy/records/CurrencyAmount.h"
#include "economy/records/CurrencyAmountDouble.h"
#include "economy/records/CurrencyAmountInt.h"
#include "economy/records/ICurrencyAmount.h"

#include <memory>
#include <utility>

namespace quarnis {

template <class T>
class ARandomCurrencyRewardDefinition : public ACurrencyRewardDefinition {
public:
    T Min = T{1};
    T Max = T{1};
    T Factor = T{1};

    // Compared by the lowest draw, before the factor.
    std::shared_ptr<ICurrencyAmount> CompareCurrencyAmount() const override {
        return CurrencyAmount<T>::CreateNew(_currencyDefinition, Min);
    }
    virtual T GetMax() const = 0;
    virtual T GetMin() const = 0;
    virtual T GetFactor() const = 0;

    template <class V>
    void Fields(V& v) {
        ACurrencyRewardDefinition::Fields(v);
        v("Min", Min);
        v("Max", Max);
        v("Factor", Factor);
    }
    template <class V>
    void JsonMembers(V& v) {
        v("UID", _currencyDefinition);
        v("Min", Min);
        v("Max", Max);
        v("F", Factor);
        ARandomRewardDefinition::JsonMembers(v);
    }

    // The typed definitions take these over; the class itself stays abstract.
    ARandomCurrencyRewardDefinition(std::shared_ptr<ACurrencyDefinition<T>> currency, T exactValue)
        : ACurrencyRewardDefinition(std::move(currency)), Min(exactValue), Max(exactValue) {}
    ARandomCurrencyRewardDefinition(std::shared_ptr<ACurrencyDefinition<T>> currency, T min, T max)
        : ACurrencyRewardDefinition(std::move(currency)), Min(min), Max(max) {}
    ARandomCurrencyRewardDefinition(std::shared_ptr<ACurrencyDefinition<T>> currency, T min, T max,
                                    RandomMode randomMode, float probability)
        : ACurrencyRewardDefinition(std::move(currency), randomMode, probability), Min(min), Max(max) {}

protected:
    ARandomCurrencyRewardDefinition() = default;
};

} // namespace quarnis
