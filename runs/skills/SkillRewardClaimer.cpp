/*
 * Resolves the save id in a skill reward to its skill and leaves it to the skill service whether a
 * level may be added.
 */
#include "runs/skills/SkillRewardClaimer.h"

#include "runs/skills/SkillManager.h"

#include "core/services/Services.h"

namespace quarnis {

bool SkillRewardClaimer::IsFullyClaimable(const std::shared_ptr<IRewardInstance>& rewardInstance) {
    std::shared_ptr<SkillRewardInstance> reward;
    const SkillManager* skills = Service<SkillManager>();
    // The claimed flag is not looked at here; TryClaim tests it.
    if (!TryCastToTargetInstance(rewardInstance, reward) || skills == nullptr) return false;
    return skills->CanAddSkill(SkillManager::FindSkill(reward->Skill()).get());
}

bool SkillRewardClaimer::TryClaim(const std::shared_ptr<IRewardInstance>& rewardInstance) {
    std::shared_ptr<SkillRewardInstance> reward;
    if (!TryCastToTargetInstance(rewardInstance, reward) || reward->IsClaimed()) return false;
    SkillManager* skills = Service<SkillManager>();
    if (skills == nullptr) return false;
    const std::shared_ptr<SkillDefinition> skill = SkillManager::FindSkill(reward->Skill());
    // AddSkill does not test availability, so CanAddSkill goes first.
    if (!skills->CanAddSkill(skill.get()) || !skills->AddSkill(skill, true)) return false;
    // Marked only once the level is added, so a failed claim can be tried again.
    reward->SetIsClaimed(true);
    return true;
}

} // namespace quarnis
