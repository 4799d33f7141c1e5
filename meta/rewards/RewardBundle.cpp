/*
 * Merges loot drops so that currency is summed per kind while equipment stays one entry per drop,
 * and joins two bundles by the same rules.
 */
#include "meta/rewards/RewardBundle.h"

#include <utility>

namespace quarnis {

void RewardBundle::AddReward(std::shared_ptr<LootResourceEquipment> equipment) {
    if (equipment) equipmentRewards.push_back(std::move(equipment));
}

void RewardBundle::AddReward(const std::shared_ptr<LootResourceCurrency>& currency) {
    if (!currency) return;
    for (const std::shared_ptr<LootResourceCurrency>& held : _currencyRewards) {
        // A linear search with the drop's own equality; holding 30 and adding 20 of an equal
        // currency leaves one entry of 50.
        if (*held == *currency) {
            held->SetAmount(held->GetAmount() + currency->GetAmount());
            return;
        }
    }
    _currencyRewards.push_back(currency);
}

RewardBundle operator+(const RewardBundle& a, const RewardBundle& b) {
    RewardBundle sum;
    for (const RewardBundle* part : {&a, &b})
        for (const auto& currency : part->_currencyRewards) sum.AddReward(currency);
    for (const RewardBundle* part : {&a, &b})
        for (const auto& equipment : part->equipmentRewards) sum.AddReward(equipment);
    // Null drops were already filtered out by AddReward.
    return sum;
}

} // namespace quarnis
