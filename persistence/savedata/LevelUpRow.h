#pragma once
// One row of the account's level table: the experience needed to reach the level from the one before,
// and the level's reward (none: the table's default reward). LevelNumber only informs; look-ups go by
// position.

#include "economy/records/IRewardDefinition.h"

#include <memory>

namespace quarnis {

struct LevelUpRow {
    int LevelNumber = 0;
    int ExpRequired = 0;
    std::shared_ptr<IRewardDefinition> Reward;

    template <class V>
    void Fields(V& v) {
        v("LevelNumber", LevelNumber);
        v("ExpRequired", ExpRequired);
        v("Reward", Reward);
    }
    template <class V>
    void JsonMembers(V& v) {
        Fields(v);
    }
};

} // namespace quarnis
