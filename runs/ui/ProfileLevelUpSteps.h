#pragma once
// Hands out the rewards of the account levels not yet celebrated and lists the steps through which the
// profile bar shows them: one full bar per level whose reward was granted, then the current fraction.
// Each level is marked celebrated as it is handed out, so a later window hands out nothing again.

#include "runs/ui/LevelUpHelperItem.h"

#include "persistence/savedata/PlayerProfileManager.h"

#include "economy/records/IGlobalRewardClaimer.h"

#include <vector>

namespace quarnis {

class ProfileLevelUpSteps {
public:
    // Without a claimer no reward is granted, but the levels are still marked celebrated.
    static std::vector<LevelUpHelperItem> Celebrate(PlayerProfileManager& profile, IGlobalRewardClaimer* claimer);
    // The bar's fill for the profile's experience, 0 to 1 (0 while no experience is required).
    static float CurrentFill(const PlayerProfileManager& profile);
};

} // namespace quarnis
