#pragma once
// One skill of a drop table with its weight at level 0 and the percentage of that weight lost per
// level of the skill in the run. Two items are the same when they name the same skill.

#include "runs/skills/SkillDefinition.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>

namespace quarnis {

class SkillCategoryListItem {
public:
    SkillCategoryListItem() = default;
    explicit SkillCategoryListItem(std::shared_ptr<SkillDefinition> skillDefinition)
        : skill(std::move(skillDefinition)) {}

    // max(0, p + p x (r x L / -100)) in 32-bit floats, in that order; L is the skill's run level, 0
    // without a skill.
    float Weight() const;

    friend bool operator==(const SkillCategoryListItem& a, const SkillCategoryListItem& b) {
        return a.skill == b.skill;
    }
    std::size_t Hash() const { return skill ? std::hash<const SkillDefinition*>{}(skill.get()) : 0; }

    // Authored under the field names; saved under the short JSON names.
    template <class V>
    void Fields(V& v) {
        v("skill", skill);
        v("probability", probability);
        v("probabilityPerLevelReduction", probabilityPerLevelReduction);
    }
    template <class V>
    void JsonMembers(V& v) {
        v("Skill", skill);
        v("Prob", probability);
        v("ProbDec", probabilityPerLevelReduction);
    }

    std::shared_ptr<SkillDefinition> skill;
    float probability = 1.0f;
    float probabilityPerLevelReduction = 30.0f;
};

} // namespace quarnis
