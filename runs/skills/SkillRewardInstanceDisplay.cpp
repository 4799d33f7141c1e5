/*
 * Hands the skill behind a reward's save id to the skill card, and claims only skill rewards as
 * displayable.
 */
#include "runs/skills/SkillRewardInstanceDisplay.h"

#include "runs/skills/SkillManager.h"
#include "runs/skills/SkillRewardInstance.h"

#include "economy/records/IRewardInstance.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(SkillRewardInstanceDisplay, "Quarnis.SkillRewardInstanceDisplay", "Quarnis",
                     ABaseRewardInstanceDisplay);

bool SkillRewardInstanceDisplay::CanDisplay(const IRewardInstance* instance) const {
    // A null instance gives false, since the cast of a null pointer is null.
    return dynamic_cast<const SkillRewardInstance*>(instance) != nullptr;
}

void SkillRewardInstanceDisplay::DisplayRewardInstance(const IRewardInstance* instance) {
    const auto* reward = dynamic_cast<const SkillRewardInstance*>(instance);
    SkillDisplayController* card = skillDisplay.Get();
    // Both are tested before the card is touched, so a foreign reward or an unset card reference
    // ends the call without effect.
    if (reward == nullptr || card == nullptr) return;
    card->SetSkill(reward->HasSkill() ? SkillManager::FindSkill(reward->Skill()) : nullptr, true);
}

} // namespace quarnis
