/*
 * Links a skill to a float stat, with the numbers that turn the skill's level into the size of the
 * modifier.
 */
#pragma once
// A skill's float modifier: baseValue at level 1, one increment more per further level.

#include "runs/skills/ASkillAttribute.h"

#include "combat/units/FloatDynamicAttribute.h"

#include <memory>
#include <utility>

namespace quarnis {

class FloatSkillAttribute : public ASkillAttribute {
public:
    FloatSkillAttribute() = default;
    explicit FloatSkillAttribute(std::shared_ptr<FloatDynamicAttribute> stat) : attribute(std::move(stat)) {}

    // Null until a stat is given by the constructor or through Fields.
    std::shared_ptr<ADynamicAttribute> Attribute() const override { return attribute; }
    void ApplyModifier(const SkillDefinition& skill) override;
    // baseValue + increment x max(0, level - 1).
    float GetValue(int level) const;

    template <class V>
    void Fields(V& v) {
        ASkillAttribute::Fields(v);
        v("attribute", attribute);
        v("modifierType", modifierType);
        v("baseValue", baseValue);
        v("increment", increment);
    }

    std::shared_ptr<FloatDynamicAttribute> attribute;
    FloatAttributeModifierType modifierType = FloatAttributeModifierType::Flat;
    // With baseValue 10 and increment 5, level 1 gives 10 and level 3 gives 10 + 5 x 2 = 20. Level
    // 0 gives 10 as well, since the level part never goes below zero.
    float baseValue = 0.0f;
    float increment = 0.0f;
};

} // namespace quarnis
