#pragma once
// A reward of one level of a run skill, named by the skill's save id.

#include "economy/records/ARewardInstance.h"
#include "economy/records/IRewardInstance.h"

#include <memory>
#include <string>
#include <utility>

namespace quarnis {

class SkillRewardInstance : public ARewardInstance {
public:
    explicit SkillRewardInstance(std::string skill) : _skill(std::move(skill)) {}

    std::shared_ptr<IRewardInstance> GetCopy(bool) const override {
        auto copy = std::make_shared<SkillRewardInstance>(_skill);
        copy->SetIsClaimed(IsClaimed());
        return copy;
    }

    const std::string& Skill() const { return _skill; }

private:
    std::string _skill;
};

} // namespace quarnis
