#pragma once
// The price bands of talent purchases by the total talent level bought: a band from fromLevel costs
// basePrice + increment per level above fromLevel, in gold.

#include "economy/records/CurrencyAmountInt.h"

#include "engine/assets/Asset.h"

#include <vector>

namespace quarnis {

struct TalentPricingItem {
    int fromLevel = 1;
    int basePrice = 0;
    int increment = 0;

    int FromLevel() const { return fromLevel; }
    int BasePrice() const { return basePrice; }
    int Increment() const { return increment; }

    template <class V>
    void Fields(V& v) {
        v("fromLevel", fromLevel);
        v("basePrice", basePrice);
        v("increment", increment);
    }
};

class TalentsPricingDefinition : public engine::Asset {
public:
    // In ascending fromLevel order.
    std::vector<TalentPricingItem> pricing{TalentPricingItem{}};

    // The last band from at most `level` (the first band below every band); 0 gold without bands.
    CurrencyAmountInt GetPriceForLevel(int level) const;
    int GetPriceValueForLevel(int level) const;

    template <class V>
    void Fields(V& v) {
        v("pricing", pricing);
    }
};

} // namespace quarnis
