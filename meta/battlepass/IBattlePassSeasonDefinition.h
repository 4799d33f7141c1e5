#pragma once
// What the battle-pass service asks of a season, listed or universal.

#include "meta/chests/RangeWeightedCurrency.h"

#include "base/runtime/DateTime.h"

#include <string>
#include <vector>

namespace quarnis {

class BattlePassTierDefinition;

class IBattlePassSeasonDefinition {
public:
    virtual ~IBattlePassSeasonDefinition() = default;
    virtual int MaxTier() const = 0;
    virtual int SeasonIndex() const = 0;
    virtual int BonusBankRequiredKilledEnemies() const = 0;
    virtual int BonusBankTiers() const = 0;
    virtual int BonusBankRewardMaterialAmount() const = 0;
    virtual std::string SeasonId() const = 0;
    virtual base::runtime::DateTime ExpirationDate() const = 0;
    virtual base::runtime::DateTime StartDate() const = 0;
    virtual const std::vector<RangeWeightedCurrency>& BonusBankCurrencies() const = 0;
    // Tier 1 is the first; null for a tier of 0 or less or beyond the last.
    virtual const BattlePassTierDefinition* GetTierDefinition(int tier) const = 0;
};

} // namespace quarnis
