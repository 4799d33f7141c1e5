#pragma once
// A total amount spread over several currencies by weights drawn from their ranges: the shares are
// floored with the fractions carried on, and the first currency takes what rounding left over. A
// currency listed twice gets the shares of both entries.

#include "meta/chests/RangeWeightedCurrency.h"

#include "economy/rewards/ARewardDefinition.h"

#include "economy/records/IRewardInstance.h"

#include <memory>
#include <utility>
#include <vector>

namespace quarnis {

class RandomDistributedCurrencyIntRewardDefinition : public ARewardDefinition {
public:
    std::vector<RangeWeightedCurrency> currencyList;
    int totalValue = 1;

    RandomDistributedCurrencyIntRewardDefinition() = default;
    RandomDistributedCurrencyIntRewardDefinition(std::vector<RangeWeightedCurrency> list, int value)
        : currencyList(std::move(list)), totalValue(value) {}

    // An EmptyRewardInstance for an empty list; else a multi reward of one int currency leaf per currency
    // in the order first met, amounts of 0 kept. Entries without a currency are left out, with an error.
    std::shared_ptr<IRewardInstance> GetRewardInstance() override;

    template <class V>
    void Fields(V& v) {
        v("currencyList", currencyList);
        v("totalValue", totalValue);
    }
};

} // namespace quarnis
