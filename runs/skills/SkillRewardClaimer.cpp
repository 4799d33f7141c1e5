#include "runs/skills/SkillRewardClaimer.h"

#include "runs/records/SkillManager.h"

#include "core/services/Services.h"

namespace quarnis {

bool SkillRewardClaimer::IsFullyClaimable(const std::shared_ptr<IRewardInstance>& rewardInstance) {
    std::shared_ptr<SkillRewardInstance> reward;
    const SkillManager* skills = Service<SkillManager>();
    if (!TryCastToTargetInstance(rewardInstance, reward) || skills == nullptr) return false;
    if (!skills->IsSkillAvailable(reward->Skill())) return false;
    const int maxLevel = skills->GetMaxLevel(reward->Skill());
    return maxLevel == 0 || skills->GetSkillLevel(reward->Skill()) < maxLevel;
}

bool SkillRewardClaimer::TryClaim(const std::shared_ptr<IRewardInstance>& rewardInstance) {
    std::shared_ptr<SkillRewardInstance> reward;
    if (!TryCastToTargetInstance(rewardInstance, reward) || reward->IsClaimed()) return false;
    SkillManager* skills = Service<SkillManager>();
    if (skills == nullptr || !skills->TryAddSkill(reward->Skill())) return false;
    reward->SetIsClaimed(true);
    return true;
}

} // namespace quarnis
