#pragma once
// The modifiers a skill writes on the stats of one ability; the ability is named for the authors only.

#include "runs/skills/ASkillAttribute.h"

#include "engine/assets/Asset.h"

#include <memory>
#include <vector>

namespace quarnis {

class SkillAbility {
public:
    // Each attribute in list order.
    void ApplyModifier(const SkillDefinition& skill) {
        for (const std::shared_ptr<ASkillAttribute>& entry : attributes)
            if (entry) entry->ApplyModifier(skill);
    }

    template <class V>
    void Fields(V& v) {
        v("abilityDefinition", abilityDefinition);
        v("attributes", attributes);
    }

    std::shared_ptr<engine::Asset> abilityDefinition;
    std::vector<std::shared_ptr<ASkillAttribute>> attributes;
};

} // namespace quarnis
