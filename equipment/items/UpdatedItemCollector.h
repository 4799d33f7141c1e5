#pragma once
// The item display handles an item claimer raises between creation and Dispose.

#include "economy/rewards/DisplayValueCollectorOf.h"
#include "economy/rewards/IItemRewardClaimer.h"
#include "economy/rewards/IUpdateItemDisplayValue.h"

#include <memory>

namespace quarnis {

class UpdatedItemCollector {
public:
    using ItemList = DisplayValueCollectorOf<IUpdateItemDisplayValue>::HandleList;

    explicit UpdatedItemCollector(IItemRewardClaimer& claimer) : _collector(claimer.OnSilentClaimEvent()) {}

    // None once disposed; a list taken before stays valid.
    const std::shared_ptr<ItemList>& UpdatedItems() const { return _collector.Handles(); }
    void Dispose() { _collector.Dispose(); }

private:
    DisplayValueCollectorOf<IUpdateItemDisplayValue> _collector;
};

} // namespace quarnis
