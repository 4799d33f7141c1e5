#pragma once
// A currency with a weight drawn from a range, for spreading a total over several currencies.

#include "economy/currencies/CurrencyDefinitionInt.h"

#include <memory>
#include <utility>

namespace quarnis {

class RangeWeightedCurrency {
public:
    std::shared_ptr<CurrencyDefinitionInt> currency;
    float minWeight = 1.0f;
    float maxWeight = 3.0f;

    RangeWeightedCurrency() = default;
    RangeWeightedCurrency(std::shared_ptr<CurrencyDefinitionInt> currency, float minWeight, float maxWeight)
        : currency(std::move(currency)), minWeight(minWeight), maxWeight(maxWeight) {}

    const std::shared_ptr<CurrencyDefinitionInt>& Currency() const { return currency; }
    // A uniform draw in [minWeight, maxWeight] from the reward rolls' source.
    float GetRandomWeight() const;

    template <class V>
    void Fields(V& v) {
        v("currency", currency);
        v("minWeight", minWeight);
        v("maxWeight", maxWeight);
    }
};

} // namespace quarnis
