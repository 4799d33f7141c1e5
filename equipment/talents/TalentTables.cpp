/*
 * Looks up caps and prices in tables whose rows each hold from their starting level until the next
 * row begins. The searches stop at the first row that starts too high, so rows must be in
 * ascending order.
 */
#include "equipment/talents/TalentsLevelingDefinition.h"
#include "equipment/talents/TalentsPricingDefinition.h"

#include "economy/records/CurrencyID.h"
#include "economy/records/CurrencyUtils.h"

#include <string>

namespace quarnis {

// An account level below the first row still gets the first row's allowance; an empty table allows
// 0.
int TalentsLevelingDefinition::GetAllowedTalentLevel(int playerLevel) const {
    if (levelSetup.empty()) return 0;
    const TalentLevelDefinitionItem* chosen = &levelSetup.front();
    for (const TalentLevelDefinitionItem& row : levelSetup) {
        if (row.playerLevel > playerLevel) break;
        chosen = &row;
    }
    return chosen->allowedTalentLevel;
}

int TalentsLevelingDefinition::GetNextLevelAllowingUpgrade(int playerLevel) const {
    for (const TalentLevelDefinitionItem& row : levelSetup)
        if (row.playerLevel > playerLevel) return row.playerLevel;
    return 0;
}

int TalentsPricingDefinition::GetPriceValueForLevel(int level) const {
    if (pricing.empty()) return 0;
    const TalentPricingItem* chosen = &pricing.front();
    for (const TalentPricingItem& band : pricing) {
        if (band.fromLevel > level) break;
        chosen = &band;
    }
    // With bands from level 1 (100, +10) and level 5 (200, +50), level 4 costs 130 and level 6
    // costs 250.
    return chosen->basePrice + chosen->increment * (level - chosen->fromLevel);
}

CurrencyAmountInt TalentsPricingDefinition::GetPriceForLevel(int level) const {
    return CurrencyAmountInt(CurrencyUtils::IDToSaveID(CurrencyID::Gold).value_or("Gold"),
                             GetPriceValueForLevel(level));
}

} // namespace quarnis
