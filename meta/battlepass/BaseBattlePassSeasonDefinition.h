/*
 * Holds a season's tiers and bonus bank values and answers the season interface from them. The
 * same members are listed twice, under their own names in Fields and under short keys in
 * JsonMembers, so a new value belongs in both lists. Derived seasons add the rest.
 */
#pragma once
// The layout every season shares: its tiers and its bonus bank. Dates and ids come with the kind of
// season.

#include "meta/battlepass/BattlePassTierDefinition.h"
#include "meta/battlepass/IBattlePassSeasonDefinition.h"

#include "meta/chests/RangeWeightedCurrency.h"

#include <cstddef>
#include <vector>

namespace quarnis {

class BaseBattlePassSeasonDefinition : public IBattlePassSeasonDefinition {
public:
    std::vector<BattlePassTierDefinition> tierDefinitions;
    // These initial values stand until loaded data replaces them.
    int bonusBankTiers = 1000;
    int bonusBankRequiredKilledEnemies = 500;
    std::vector<RangeWeightedCurrency> bonusBankCurrencies;
    int bonusBankRewardMaterialAmount = 50;

    // Tiers are numbered from 1, so the list's size is also the last tier's number.
    int MaxTier() const override { return static_cast<int>(tierDefinitions.size()); }
    int BonusBankRequiredKilledEnemies() const override { return bonusBankRequiredKilledEnemies; }
    int BonusBankTiers() const override { return bonusBankTiers; }
    int BonusBankRewardMaterialAmount() const override { return bonusBankRewardMaterialAmount; }
    const std::vector<RangeWeightedCurrency>& BonusBankCurrencies() const override { return bonusBankCurrencies; }
    const BattlePassTierDefinition* GetTierDefinition(int tier) const override {
        // With 30 tiers, tier 1 is index 0 and tier 30 is index 29, while 0, negative numbers and
        // 31 give null. The pointer goes into the vector, so it must not be kept across a change
        // to the tier list.
        if (tier <= 0 || static_cast<std::size_t>(tier) > tierDefinitions.size()) return nullptr;
        return &tierDefinitions[static_cast<std::size_t>(tier) - 1];
    }

    template <class V>
    void Fields(V& v) {
        v("tierDefinitions", tierDefinitions);
        v("bonusBankTiers", bonusBankTiers);
        v("bonusBankRequiredKilledEnemies", bonusBankRequiredKilledEnemies);
        v("bonusBankCurrencies", bonusBankCurrencies);
        v("bonusBankRewardMaterialAmount", bonusBankRewardMaterialAmount);
    }
    template <class V>
    void JsonMembers(V& v) {
        // These keys are the data format: renaming one stops it matching data written with the old
        // key.
        v("tiers", tierDefinitions);
        v("bankTiers", bonusBankTiers);
        v("bankReqKills", bonusBankRequiredKilledEnemies);
        v("bankCrcs", bonusBankCurrencies);
        v("matRew", bonusBankRewardMaterialAmount);
    }
};

} // namespace quarnis
