#pragma once
// A reward table by world tier. In JSON "TieredRewDef" with "RewardDefinitions".

#include "meta/timedchests/ITieredRewardDefinition.h"
#include "meta/timedchests/TieredRewardItem.h"

#include "economy/records/IRewardDefinition.h"

#include <memory>
#include <string>
#include <vector>

namespace quarnis {

class TieredRewardDefinition : public ITieredRewardDefinition {
public:
    std::vector<TieredRewardItem> RewardDefinitions;

    // The reward of the first item whose id equals ID (ordinal), or none.
    std::shared_ptr<IRewardDefinition> GetRewardDefinition(const std::string& ID) const override;

    template <class V>
    void Fields(V& v) {
        v("RewardDefinitions", RewardDefinitions);
    }
    template <class V>
    void JsonMembers(V& v) {
        v("RewardDefinitions", RewardDefinitions);
    }
};

} // namespace quarnis
