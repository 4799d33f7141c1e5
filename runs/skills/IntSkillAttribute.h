#pragma once
// A skill's integer modifier: baseValue at level 1, one increment more per further level.

#include "runs/skills/ASkillAttribute.h"

#include "combat/units/IntDynamicAttribute.h"

#include <cstdint>
#include <memory>
#include <utility>

namespace quarnis {

class IntSkillAttribute : public ASkillAttribute {
public:
    IntSkillAttribute() = default;
    explicit IntSkillAttribute(std::shared_ptr<IntDynamicAttribute> stat) : attribute(std::move(stat)) {}

    std::shared_ptr<ADynamicAttribute> Attribute() const override { return attribute; }
    void ApplyModifier(const SkillDefinition& skill) override;
    // baseValue + max(0, level - 1) x increment, wrapping around on 32-bit overflow like the stat.
    std::int32_t GetValue(int level) const;

    template <class V>
    void Fields(V& v) {
        ASkillAttribute::Fields(v);
        v("attribute", attribute);
        v("baseValue", baseValue);
        v("increment", increment);
    }

    std::shared_ptr<IntDynamicAttribute> attribute;
    std::int32_t baseValue = 0;
    std::int32_t increment = 0;
};

} // namespace quarnis
