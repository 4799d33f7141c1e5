/*
 * Judges a skill reward by whether its save id belongs to a listed skill.
 */
#include "runs/skills/SkillRewardFilter.h"

#include "runs/skills/SkillRewardInstance.h"

#include <algorithm>
#include <stdexcept>

namespace quarnis {

bool SkillRewardFilter::Evaluate(const std::shared_ptr<IRewardInstance>& rewardInstance) const {
    const auto* reward = dynamic_cast<const SkillRewardInstance*>(rewardInstance.get());
    if (reward == nullptr) return false;
    const std::string id = reward->Skill();
    // Ids are compared, not objects, and null entries are passed over. A reward of no skill is
    // never listed, so Blacklist passes it and Whitelist fails it.
    const bool listed = reward->HasSkill() && std::any_of(skills.begin(), skills.end(), [&id](const auto& skill) {
                            return skill && skill->SaveID() == id;
                        });
    switch (filterType) {
    case ListFilterType::Whitelist: return listed;
    case ListFilterType::Blacklist: return !listed;
    }
    throw std::out_of_range("SkillRewardFilter: filterType");
}

} // namespace quarnis
