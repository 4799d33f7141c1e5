#pragma once
// A reward of one level of a run skill, named by the skill's save id; a reward rolled from an empty
// drop table names none. In JSON "Skill" (null without a skill) next to the base's "clmd".

#include "economy/records/ARewardInstance.h"
#include "economy/records/IRewardInstance.h"
#include "economy/rewards/IRewardComparable.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace quarnis {

class SkillRewardInstance : public ARewardInstance, public IRewardComparable {
public:
    SkillRewardInstance() = default;
    explicit SkillRewardInstance(std::string skill) : _skill(std::move(skill)) {}

    // Deep and shallow copies are the same: the skill is shared.
    std::shared_ptr<IRewardInstance> GetCopy(bool) const override {
        auto copy = std::make_shared<SkillRewardInstance>();
        copy->_skill = _skill;
        copy->SetIsClaimed(IsClaimed());
        return copy;
    }

    // Empty without a skill.
    std::string Skill() const { return _skill.value_or(std::string()); }
    bool HasSkill() const { return _skill.has_value() && !_skill->empty(); }

    // Another skill reward of the same skill.
    bool RewardEquals(const IRewardComparable* other) const override {
        const auto* leaf = dynamic_cast<const SkillRewardInstance*>(other);
        return leaf != nullptr && HasSkill() && leaf->_skill == _skill;
    }

    template <class V>
    void JsonMembers(V& v) {
        ARewardInstance::JsonMembers(v);
        v("Skill", _skill);
    }

private:
    std::optional<std::string> _skill;
};

} // namespace quarnis
