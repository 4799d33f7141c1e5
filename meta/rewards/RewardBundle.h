#pragma once
// A run's loot grouped for display: equipment drops in the order added, and currency drops with one
// entry per currency (a drop equal to one held adds its amount to it). The entries are shared with the
// caller: a merge changes the held drop.

#include "runs/loot/LootResourceCurrency.h"
#include "runs/loot/LootResourceEquipment.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace quarnis {

class RewardBundle {
public:
    std::vector<std::shared_ptr<LootResourceEquipment>>& EquipmentRewards() { return equipmentRewards; }
    const std::vector<std::shared_ptr<LootResourceEquipment>>& EquipmentRewards() const { return equipmentRewards; }
    const std::vector<std::shared_ptr<LootResourceCurrency>>& CurrencyRewards() const { return _currencyRewards; }

    void AddReward(std::shared_ptr<LootResourceEquipment> equipment);
    void AddReward(const std::shared_ptr<LootResourceCurrency>& currency);
    std::size_t GetTotalRewardCount() const { return equipmentRewards.size() + _currencyRewards.size(); }

    // The currencies of a then b, then the equipment of a then b, added by the rules above.
    friend RewardBundle operator+(const RewardBundle& a, const RewardBundle& b);

    std::vector<std::shared_ptr<LootResourceEquipment>> equipmentRewards;

private:
    std::vector<std::shared_ptr<LootResourceCurrency>> _currencyRewards;
};

} // namespace quarnis
