#pragma once
// A currency and its weight for a pick by weight. In JSON "C" (the currency's save id), "W" (the
// weight) and "Weight" (the same weight, written for readers but not read back).

#include "economy/records/ABaseCurrencyDefinition.h"

#include <memory>
#include <utility>

namespace quarnis {

struct WeightedDefinitions {
    WeightedDefinitions() = default;
    WeightedDefinitions(std::shared_ptr<ABaseCurrencyDefinition> currency, float weight)
        : CurrencyDefinition(std::move(currency)), _weight(weight) {}

    // What a new list entry starts with: no currency, weight 1.
    static const WeightedDefinitions& Default() {
        static const WeightedDefinitions value;
        return value;
    }

    float Weight() const { return _weight; }

    template <class V>
    void Fields(V& v) {
        v("CurrencyDefinition", CurrencyDefinition);
        v("_weight", _weight);
    }
    template <class V>
    void JsonMembers(V& v) {
        v("C", CurrencyDefinition);
        v("W", _weight);
        v.Property(
            "Weight", [this]() -> const float& { return _weight; }, [](float) {});
    }

    std::shared_ptr<ABaseCurrencyDefinition> CurrencyDefinition;
    float _weight = 1.0f;
};

} // namespace quarnis
