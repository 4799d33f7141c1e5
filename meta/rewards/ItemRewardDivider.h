#pragma once
// Divides the item rewards of a reward tree over the buckets: each item is one unit, placed whole in
// the order the items were found.

#include "equipment/items/ItemRewardInstance.h"

#include "economy/rewards/ARewardTypeDividerOf.h"

#include "economy/records/IMultiRewardInstance.h"
#include "economy/records/IRewardInstance.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace quarnis {

class ItemRewardDivider : public ARewardTypeDividerOf<ItemRewardInstance> {
public:
    template <class V>
    void Fields(V& v) {
        ARewardTypeDividerOf<ItemRewardInstance>::Fields(v);
    }

protected:
    // Goes ahead only when the tree holds an item reward.
    bool Initialize(const std::shared_ptr<IRewardInstance>& reward, int count,
                    const std::shared_ptr<RewardInstanceList>& destList) override;
    void FillRewardInstance(int index, int amount, bool fromLeft) override;
    int GetAvailableAmount() const override { return static_cast<int>(_items.size()); }
    std::shared_ptr<RewardInstanceList> CleanupAndReturnResult() override;

private:
    std::vector<std::shared_ptr<ItemRewardInstance>> _items;
    std::size_t _currentIndex = 0;
};

} // namespace quarnis
