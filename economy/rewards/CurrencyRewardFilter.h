#pragma once
// Passes currency leaves by their currency: those in the list (Whitelist) or those not in it (Blacklist).

#include "economy/rewards/IRewardFilter.h"
#include "economy/rewards/ListFilterType.h"

#include "economy/records/ABaseCurrencyDefinition.h"
#include "economy/records/IRewardInstance.h"

#include <memory>
#include <vector>

namespace quarnis {

class CurrencyRewardFilter : public IRewardFilter {
public:
    ListFilterType filterType = ListFilterType::Blacklist;
    std::vector<std::shared_ptr<ABaseCurrencyDefinition>> currencyDefinitions;

    // False for anything but a currency leaf; a filter type outside the enumeration is std::out_of_range.
    bool Evaluate(const std::shared_ptr<IRewardInstance>& rewardInstance) const override;

    template <class V>
    void Fields(V& v) {
        v("filterType", filterType);
        v("currencyDefinitions", currencyDefinitions);
    }
};

} // namespace quarnis
