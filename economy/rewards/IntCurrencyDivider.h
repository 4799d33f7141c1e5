#pragma once
// Divides every currency of a reward: each currency's leaves are summed into one (the reward's leaves
// are marked claimed) and handed to the single int currency divider in turn. Double currency leaves
// are collected and marked too, but reach no bucket.

#include "economy/rewards/ARewardTypeDivider.h"
#include "economy/rewards/SingleIntCurrencyDivider.h"

#include "economy/records/IMultiRewardInstance.h"
#include "economy/records/IRewardInstance.h"

#include <memory>

namespace quarnis {

class IntCurrencyDivider : public ARewardTypeDivider {
public:
    std::shared_ptr<quarnis::SingleIntCurrencyDivider> SingleIntCurrencyDivider;

    // Without a single divider, or without currencies, the list comes back as it was passed.
    std::shared_ptr<RewardInstanceList> DivideToInstances(const std::shared_ptr<IRewardInstance>& reward, int count,
                                                          std::shared_ptr<RewardInstanceList> destList) override;

    template <class V>
    void Fields(V& v) {
        v("SingleIntCurrencyDivider", SingleIntCurrencyDivider);
    }
};

} // namespace quarnis
