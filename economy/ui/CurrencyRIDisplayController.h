#pragma once
// Fills fixed slots with the currency rewards of an instance, in reward order, each slot moved behind
// the earlier ones; the slots left over are hidden.

#include "economy/ui/AListRewardInstanceDisplayController.h"
#include "economy/ui/CurrencyRewardInstanceDisplays.h"

#include "economy/records/ICurrencyAmount.h"

#include <memory>
#include <vector>

namespace quarnis {

class IRewardInstance;

class CurrencyRIDisplayController : public AListRewardInstanceDisplayController {
public:
    std::vector<CurrencyRewardInstanceDisplays> RewardDisplays;
    int CurrencyDisplayIndex = 0;

    // Activates its object and fills the slots from the first; the unused ones are switched off.
    void SetRewardInstance(const IRewardInstance* instance) override;
    // Deactivates its own object.
    void Hide() override;
    void CleanDisplay() override {}
    // A currency reward fills the next slot; anything else goes to the base.
    bool TryDisplayReward(const IRewardInstance* instance) override;
    // False when no slot is left.
    virtual bool DisplayCurrencyReward(const std::shared_ptr<ICurrencyAmount>& currencyAmount);

    template <class V>
    void Fields(V& v) {
        AListRewardInstanceDisplayController::Fields(v);
        v("RewardDisplays", RewardDisplays);
        v("CurrencyDisplayIndex", CurrencyDisplayIndex);
    }
};

} // namespace quarnis
