#pragma once
// One step of the profile bar's animation: the level shown when the step ends, the fill it runs to,
// and the reward of a level reached (none for the last step).

#include "economy/records/IRewardDefinition.h"

#include <memory>
#include <utility>

namespace quarnis {

class LevelUpHelperItem {
public:
    LevelUpHelperItem(int level, float fill, std::shared_ptr<IRewardDefinition> reward)
        : level(level), fill(fill), reward(std::move(reward)) {}

    int level = 0;
    // 0 to 1.
    float fill = 0.0f;
    std::shared_ptr<IRewardDefinition> reward;
};

} // namespace quarnis
