#pragma once
// Passes skill rewards by their skill: those in the list (Whitelist) or those not in it (Blacklist).
// Every other reward fails either way.

#include "runs/skills/SkillDefinition.h"

#include "economy/rewards/IRewardFilter.h"
#include "economy/rewards/ListFilterType.h"

#include "economy/records/IRewardInstance.h"

#include <memory>
#include <vector>

namespace quarnis {

class SkillRewardFilter : public IRewardFilter {
public:
    ListFilterType filterType = ListFilterType::Blacklist;
    std::vector<std::shared_ptr<SkillDefinition>> skills;

    // A filter type outside the enumeration is std::out_of_range.
    bool Evaluate(const std::shared_ptr<IRewardInstance>& rewardInstance) const override;

    template <class V>
    void Fields(V& v) {
        v("filterType", filterType);
        v("skills", skills);
    }
};

} // namespace quarnis
