#pragma once
// How many talent levels in total the account level allows: the last row at or below the account level
// (the first row below every row).

#include "engine/assets/Asset.h"

#include <vector>

namespace quarnis {

struct TalentLevelDefinitionItem {
    int playerLevel = 1;
    int allowedTalentLevel = 0;

    int PlayerLevel() const { return playerLevel; }
    int AllowedTalentLevel() const { return allowedTalentLevel; }

    template <class V>
    void Fields(V& v) {
        v("playerLevel", playerLevel);
        v("allowedTalentLevel", allowedTalentLevel);
    }
};

class TalentsLevelingDefinition : public engine::Asset {
public:
    // In ascending playerLevel order.
    std::vector<TalentLevelDefinitionItem> levelSetup{TalentLevelDefinitionItem{}};

    // 0 without rows.
    int GetAllowedTalentLevel(int playerLevel) const;
    // The player level of the first row above `playerLevel`; 0 when none.
    int GetNextLevelAllowingUpgrade(int playerLevel) const;

    template <class V>
    void Fields(V& v) {
        v("levelSetup", levelSetup);
    }
};

} // namespace quarnis
