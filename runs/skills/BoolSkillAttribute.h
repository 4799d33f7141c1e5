/*
 * Links a skill to the bool stat it switches, which comes in through the constructor or through
 * Fields.
 */
#pragma once
// A skill's switch: on from level 1.

#include "runs/skills/ASkillAttribute.h"

#include "combat/units/BoolDynamicAttribute.h"

#include <memory>
#include <utility>

namespace quarnis {

class BoolSkillAttribute : public ASkillAttribute {
public:
    BoolSkillAttribute() = default;
    explicit BoolSkillAttribute(std::shared_ptr<BoolDynamicAttribute> stat) : attribute(std::move(stat)) {}

    // Shares ownership of the stat under its base type; null while no stat is set.
    std::shared_ptr<ADynamicAttribute> Attribute() const override { return attribute; }
    void ApplyModifier(const SkillDefinition& skill) override;

    template <class V>
    void Fields(V& v) {
        // The base's fields are visited first, then the stat.
        ASkillAttribute::Fields(v);
        v("attribute", attribute);
    }

    std::shared_ptr<BoolDynamicAttribute> attribute;
};

} // namespace quarnis
