/*
 * Turns a total into a multi reward in one pass: usable entries are gathered, each draws one
 * weight, and the total is split in proportion to those weights. Each call draws anew, so two
 * rewards from one definition can differ, while the amounts of each add up to totalValue.
 */
#include "meta/chests/RandomDistributedCurrencyIntRewardDefinition.h"

#include "economy/rewards/CurrencyIntRewardInstance.h"
#include "economy/rewards/EmptyRewardInstance.h"

#include "economy/records/MultiRewardInstance.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace quarnis {

std::shared_ptr<IRewardInstance> RandomDistributedCurrencyIntRewardDefinition::GetRewardInstance() {
    std::vector<const RangeWeightedCurrency*> entries;
    entries.reserve(currencyList.size());
    for (const RangeWeightedCurrency& entry : currencyList) {
        if (entry.currency) {
            entries.push_back(&entry);
        } else {
            engine::Log::Error(
                "[RandomDistributedCurrencyIntRewardDefinition] An entry without a currency is left out");
        }
    }
    if (entries.empty()) return std::make_shared<EmptyRewardInstance>();

    // Each weight is drawn once and kept: the sum must be known before the first share, and a
    // second draw could give another weight that no longer fits that sum.
    std::vector<float> weights;
    weights.reserve(entries.size());
    float sum = 0.0f;
    for (const RangeWeightedCurrency* entry : entries) {
        weights.push_back(entry->GetRandomWeight());
        sum += weights.back();
    }

    // One amount per currency, in the order first met.
    std::vector<std::pair<std::shared_ptr<CurrencyDefinitionInt>, int>> amounts;
    int given = 0;
    float carry = 0.0f;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Weights that add up to nothing leave the whole total to the first currency.
        const float share = sum > 0.0f ? (1.0f / sum) * weights[i] : 0.0f;
        const float part = share * static_cast<float>(totalValue);
        // Carrying the fraction keeps small shares from being lost. With a total of 10 and weights
        // 1, 1 and 2 the parts are 2.5, 2.5 and 5: the first gives 2 and carries 0.5, the second
        // reaches 3.0 and gives 3, the third gives 5.
        carry += part;
        const int amount = static_cast<int>(std::floor(carry));
        carry -= static_cast<float>(amount);
        given += amount;
        const std::shared_ptr<CurrencyDefinitionInt>& currency = entries[i]->currency;
        const auto found = std::find_if(amounts.begin(), amounts.end(),
                                        [&currency](const auto& pair) { return pair.first == currency; });
        if (found == amounts.end()) {
            amounts.emplace_back(currency, amount);
        } else {
            // Both entries' shares, so that the amounts still add up to the total.
            found->second += amount;
        }
    }
    // There is at least one amount here, since an empty entry list has returned above.
    amounts.front().second += totalValue - given;

    auto result = std::make_shared<MultiRewardInstance>();
    for (const auto& [currency, amount] : amounts)
        result->AddReward(std::make_shared<CurrencyIntRewardInstance>(currency, amount));
    return result;
}

} // namespace quarnis
