/*
 * Walks the account levels upward from the highest celebrated one, granting rewards and recording
 * steps for the bar.
 */
#include "runs/ui/ProfileLevelUpSteps.h"

#include "economy/records/IRewardInstance.h"

#include <algorithm>
#include <memory>

namespace quarnis {

std::vector<LevelUpHelperItem> ProfileLevelUpSteps::Celebrate(PlayerProfileManager& profile,
                                                              IGlobalRewardClaimer* claimer) {
    std::vector<LevelUpHelperItem> steps;
    // With 3 celebrated and a current level of 5, levels 4 and 5 are handled, giving up to two
    // full steps and then the final one.
    while (profile.HighestCelebratedLevel() < profile.CurrentLevel()) {
        const int level = profile.HighestCelebratedLevel() + 1;
        // Set before the early continue, as the loop ends only through this value rising; a reward
        // that fails to be granted is not tried again.
        profile.SetHighestCelebratedLevel(level);
        const std::shared_ptr<IRewardDefinition> definition = profile.GetReward(level);
        if (!definition || claimer == nullptr) continue;
        const std::shared_ptr<IRewardInstance> reward = definition->CreateReward(false);
        // A level whose reward cannot be granted in full is celebrated without a step.
        if (reward && claimer->CanBeFullyClaimed(reward) && claimer->TryClaimSilently(reward, true))
            steps.emplace_back(level, 1.0f, definition);
    }
    // Added in each case, so the list is never empty.
    steps.emplace_back(profile.CurrentLevel(), CurrentFill(profile), nullptr);
    return steps;
}

float ProfileLevelUpSteps::CurrentFill(const PlayerProfileManager& profile) {
    const int required = profile.GetRequiredExpForNextLevel();
    if (required <= 0) return 0.0f;
    return std::clamp(static_cast<float>(profile.CurrentExperience()) / static_cast<float>(required), 0.0f, 1.0f);
}

} // namespace quarnis
