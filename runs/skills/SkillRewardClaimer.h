#pragma once
// The claimer of skill rewards: gives the run's skill service one level of the skill, with its pop-up
// and sound, silent claims included.

#include "runs/skills/SkillRewardInstance.h"

#include "economy/rewards/ARewardClaimerOf.h"

#include "economy/records/IRewardInstance.h"

#include <memory>

namespace quarnis {

class SkillRewardClaimer : public ARewardClaimerOf<SkillRewardInstance> {
public:
    // A skill reward whose skill is available and below its maximum level (or without one).
    bool IsFullyClaimable(const std::shared_ptr<IRewardInstance>& rewardInstance) override;
    // False, changing nothing, for a claimed reward, one of another kind, or a skill the service cannot
    // add (none registered included).
    bool TryClaim(const std::shared_ptr<IRewardInstance>& rewardInstance) override;
    void Dispose() override {}
};

} // namespace quarnis
