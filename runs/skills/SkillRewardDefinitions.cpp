/*
 * Rolls skill rewards, either for one fixed skill or for one drawn from a table, and registers
 * both definitions under their JSON names. The rewards carry the skill's save id rather than the
 * skill, and both definitions build them through the same helper. The filtered draw uses that
 * helper for its trial rewards too.
 */
#include "runs/skills/SkillDropTableRewardDefinition.h"
#include "runs/skills/SkillRewardDefinition.h"
#include "runs/skills/SkillRewardInstance.h"

#include "economy/rewards/ARandomRewardDefinition.h"
#include "economy/rewards/IFilteredRewardGenerator.h"

#include "core/data/JsonTypeNameAttribute.h"

#include "base/json/JsonTypeHooks.h"
#include "base/json/JsonTypeRegistration.h"
#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

namespace {

// No skill still gives a reward object, one whose skill id is unset, so callers need not expect
// null.
std::shared_ptr<SkillRewardInstance> RewardOf(const std::shared_ptr<SkillDefinition>& skill) {
    return skill ? std::make_shared<SkillRewardInstance>(skill->SaveID()) : std::make_shared<SkillRewardInstance>();
}

} // namespace

// Both join the reward definitions that remote text may name; the instance does not.
ENGINE_REGISTER_TYPE(SkillRewardDefinition, "Quarnis.SkillRewardDefinition", "Quarnis", ARandomRewardDefinition)
    .Extension(typeid(base::json::JsonTypeHooks), &base::json::JsonTypeHooksFor<SkillRewardDefinition>::Table)
    .Attribute(Vanto::Serialization::JsonTypeNameAttribute::Key, "SkillRewDef");
ENGINE_REGISTER_TYPE(SkillDropTableRewardDefinition, "Quarnis.SkillDropTableRewardDefinition", "Quarnis",
                     ARandomRewardDefinition, IFilteredRewardGenerator)
    .Extension(typeid(base::json::JsonTypeHooks), &base::json::JsonTypeHooksFor<SkillDropTableRewardDefinition>::Table)
    .Attribute(Vanto::Serialization::JsonTypeNameAttribute::Key, "SkillTableRewDef");

std::shared_ptr<IRewardInstance> SkillRewardDefinition::GetRewardInstance() { return RewardOf(skillDefinition); }

std::shared_ptr<IRewardInstance> SkillDropTableRewardDefinition::GetRewardInstance() {
    // A missing table is treated like a draw that found nothing.
    return RewardOf(skilDropTable ? skilDropTable->GetRandomSkill(false, nullptr) : nullptr);
}

bool SkillDropTableRewardDefinition::TryCreateRewardWithException(const Filter& filter,
                                                                  std::shared_ptr<IRewardInstance>& rewardInstance) {
    // Cleared first, so a failed call never leaves the caller's earlier reward in place.
    rewardInstance = nullptr;
    if (!skilDropTable) return false;
    // The table draws skills but the filter judges rewards, so a candidate is wrapped in a
    // temporary reward. The filter is captured by reference, which holds because the draw ends
    // within this call.
    const ISkillDropTable::SkillFilter accepts = [&filter](const std::shared_ptr<SkillDefinition>& skill) {
        return !filter || filter(RewardOf(skill));
    };
    const std::shared_ptr<SkillDefinition> skill = skilDropTable->GetRandomSkill(false, accepts);
    if (!skill) return false;
    rewardInstance = RewardOf(skill);
    return true;
}

} // namespace quarnis
