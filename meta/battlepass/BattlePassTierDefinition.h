#pragma once
// One tier of a season: its number, the rewards of the free and the bought track, and the kills needed
// to reach it from the tier before.

#include "economy/records/IRewardDefinition.h"

#include <memory>
#include <utility>

namespace quarnis {

class BattlePassTierDefinition {
public:
    int tier = 0;
    std::shared_ptr<IRewardDefinition> freeReward;
    std::shared_ptr<IRewardDefinition> passReward;
    int requiredKilledEnemies = 300;

    BattlePassTierDefinition() = default;
    BattlePassTierDefinition(int tier, std::shared_ptr<IRewardDefinition> freeReward,
                             std::shared_ptr<IRewardDefinition> passReward, int requiredKilledEnemies)
        : tier(tier), freeReward(std::move(freeReward)), passReward(std::move(passReward)),
          requiredKilledEnemies(requiredKilledEnemies) {}

    template <class V>
    void Fields(V& v) {
        v("tier", tier);
        v("freeReward", freeReward);
        v("passReward", passReward);
        v("requiredKilledEnemies", requiredKilledEnemies);
    }
    template <class V>
    void JsonMembers(V& v) {
        v("tier", tier);
        v("freeRew", freeReward);
        v("passRew", passReward);
        v("reqKills", requiredKilledEnemies);
    }
};

} // namespace quarnis
