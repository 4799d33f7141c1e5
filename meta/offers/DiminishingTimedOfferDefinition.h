/*
 * Stores the rewards of a diminishing offer in order and answers the base class's queries by
 * index. The position in the list is the index, so reordering the rewards changes what each index
 * yields.
 */
#pragma once
// A diminishing timed offer over a designer-set list of rewards.

#include "meta/offers/ADiminishingTimedOfferDefinition.h"

#include "economy/records/IRewardDefinition.h"
#include "economy/records/IRewardInstance.h"

#include <memory>
#include <vector>

namespace quarnis {

class DiminishingTimedOfferDefinition : public ADiminishingTimedOfferDefinition {
public:
    std::vector<std::shared_ptr<IRewardDefinition>> Rewards;

    std::shared_ptr<IRewardInstance> GetRewardInstanceAt(int index, bool noConditionalCheck) override;
    bool TryCreateRewardInstanceAt(int index, std::shared_ptr<IRewardInstance>& instance) override;
    std::shared_ptr<IRewardDefinition> GetRewardDefinitionAt(int index) const override;
    // Empty entries count as well, so an index below this number can still have a null definition.
    int GetRewardCount() const override { return static_cast<int>(Rewards.size()); }

    template <class V>
    void Fields(V& v) {
        ADiminishingTimedOfferDefinition::Fields(v);
        v("Rewards", Rewards);
    }
};

} // namespace quarnis
