#pragma once
// A reward definition of one level of one skill. In JSON "SkillRewDef", the skill under "Skill" as its
// save id.

#include "runs/skills/SkillDefinition.h"

#include "economy/rewards/ARandomRewardDefinition.h"

#include "economy/records/IRewardInstance.h"

#include <memory>
#include <utility>

namespace quarnis {

class SkillRewardDefinition : public ARandomRewardDefinition {
public:
    SkillRewardDefinition() = default;
    explicit SkillRewardDefinition(std::shared_ptr<quarnis::SkillDefinition> skill)
        : skillDefinition(std::move(skill)) {}

    const std::shared_ptr<quarnis::SkillDefinition>& SkillDefinition() const { return skillDefinition; }
    // A new, unclaimed reward of the skill.
    std::shared_ptr<IRewardInstance> GetRewardInstance() override;

    template <class V>
    void Fields(V& v) {
        ARandomRewardDefinition::Fields(v);
        v("skillDefinition", skillDefinition);
    }
    template <class V>
    void JsonMembers(V& v) {
        ARandomRewardDefinition::JsonMembers(v);
        v("Skill", skillDefinition);
    }

    std::shared_ptr<quarnis::SkillDefinition> skillDefinition;
};

} // namespace quarnis
