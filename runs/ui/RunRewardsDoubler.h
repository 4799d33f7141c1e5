#pragma once
// Doubles a run's reward total for the after-level video: the total shows twice the amounts, and the
// extra reward to grant holds exactly one more of each reward. Both are built from deep copies, so
// the room claims already in the total keep their claimed flags, no currency leaf is merged into
// itself and no item object is granted a second time.

#include "economy/records/MultiRewardInstance.h"

#include <memory>

namespace quarnis {

class RunRewardsDoubler {
public:
    // Adds a second copy of every leaf to `runRewards` (currencies summed into its leaf of the same
    // currency) and returns the extra reward: unclaimed copies of the same leaves.
    static std::shared_ptr<MultiRewardInstance> Double(MultiRewardInstance& runRewards);
};

} // namespace quarnis
