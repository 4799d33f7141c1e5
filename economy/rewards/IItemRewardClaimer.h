#pragma once
// What the economy knows of the item claimers: a claimer of item rewards that raises the display handle
// of every item it grants (normal and silent uses alike), with itself as the sender.

#include "economy/rewards/ARewardClaimer.h"
#include "economy/rewards/DisplayValueCollectorOf.h"
#include "economy/rewards/IUpdateItemDisplayValue.h"

#include "base/signals/Signal.h"

#include <memory>

namespace quarnis {

class IItemRewardClaimer : public ARewardClaimer {
public:
    using SilentClaimEvent = base::signals::Signal<IItemRewardClaimer*, std::shared_ptr<IUpdateItemDisplayValue>>;
    // Collects the handles of one claimer's event.
    using Collector = DisplayValueCollectorOf<IUpdateItemDisplayValue, IItemRewardClaimer>;

    virtual SilentClaimEvent& OnSilentClaimEvent() = 0;
};

} // namespace quarnis
