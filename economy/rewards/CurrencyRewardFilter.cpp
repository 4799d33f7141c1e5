/*
 * Decides whether a reward passes by looking up its currency in the configured list and reading
 * the result according to the filter type.
 */
#include "economy/rewards/CurrencyRewardFilter.h"

#include "economy/rewards/ICurrencyRewardInstance.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace quarnis {

bool CurrencyRewardFilter::Evaluate(const std::shared_ptr<IRewardInstance>& rewardInstance) const {
    const auto* leaf = dynamic_cast<const ICurrencyRewardInstance*>(rewardInstance.get());
    if (!leaf) return false;
    // Compares pointers, so an equal definition held in another object is not listed. With an
    // empty list, Whitelist passes no leaf.
    const bool listed = std::find(currencyDefinitions.begin(), currencyDefinitions.end(), leaf->CurrencyDefinition()) !=
                        currencyDefinitions.end();
    switch (filterType) {
    case ListFilterType::Whitelist: return listed;
    case ListFilterType::Blacklist: return !listed;
    }
    throw std::out_of_range("ListFilterType " + std::to_string(static_cast<int>(filterType)) +
                            " is out of range. (Parameter 'filterType')");
}

} // namespace quarnis
