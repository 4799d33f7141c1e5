#pragma once
// The item display handles an item claimer raises between creation and Dispose.

#include "economy/rewards/IItemRewardClaimer.h"
#include "economy/rewards/IUpdateItemDisplayValue.h"

#include <memory>

namespace quarnis {

class UpdatedItemCollector {
public:
    using ItemList = IItemRewardClaimer::Collector::HandleList;

    explicit UpdatedItemCollector(IItemRewardClaimer& claimer) : _collector(claimer.OnSilentClaimEvent()) {}

    // None once disposed; a list taken before stays valid.
    const std::shared_ptr<ItemList>& UpdatedItems() const { return _collector.Handles(); }
    void Dispose() { _collector.Dispose(); }

private:
    IItemRewardClaimer::Collector _collector;
};

} // namespace quarnis
