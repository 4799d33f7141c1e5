#pragma once
// A skill's trigger: fires its stat at every application, so also at every full refresh and every load
// of the run's skills, not only when a level is gained.

#include "runs/skills/ASkillAttribute.h"

#include "combat/units/TriggerDynamicAttribute.h"

#include <memory>
#include <utility>

namespace quarnis {

class TriggerSkillAttribute : public ASkillAttribute {
public:
    TriggerSkillAttribute() = default;
    explicit TriggerSkillAttribute(std::shared_ptr<TriggerDynamicAttribute> stat) : attribute(std::move(stat)) {}

    std::shared_ptr<ADynamicAttribute> Attribute() const override { return attribute; }
    void ApplyModifier(const SkillDefinition& skill) override;

    template <class V>
    void Fields(V& v) {
        ASkillAttribute::Fields(v);
        v("attribute", attribute);
    }

    std::shared_ptr<TriggerDynamicAttribute> attribute;
};

} // namespace quarnis
