#pragma once
// A weighted draw of skills whose weight falls with the skill's level in the run.

#include "runs/skills/SkillDefinition.h"

#include <functional>
#include <memory>
#include <vector>

namespace quarnis {

class ISkillDropTable {
public:
    using SkillFilter = std::function<bool(const std::shared_ptr<SkillDefinition>&)>;
    using SkillList = std::vector<std::shared_ptr<SkillDefinition>>;

    virtual ~ISkillDropTable() = default;
    // The only skill of a one-skill draw without duplicates; none when there is nothing to draw.
    virtual std::shared_ptr<SkillDefinition> GetRandomSkill(bool allowUnavailable, const SkillFilter& filter) = 0;
    // Empty when nothing is eligible, and when a draw without duplicates cannot give `count` skills.
    virtual SkillList GetRandomSkills(int count, bool allowUnavailable, bool allowDuplicities,
                                      const SkillFilter& filter) = 0;

    template <class V>
    void Fields(V&) {}
};

} // namespace quarnis
