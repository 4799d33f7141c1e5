/*
 * Passes the reward of an offer pack on to a display controller that is set as a designer field.
 */
#pragma once
// A special offer's reward row that shows the pack's reward instance.

#include "meta/offers/ASpecialOfferRewardsDisplay.h"

#include "economy/ui/ARewardInstanceDisplayController.h"

#include "meta/records/ISpecialOfferRewardPack.h"

#include "engine/core/Ref.h"

#include <memory>

namespace quarnis::display {

class SpecialOfferRewardsDisplay : public ASpecialOfferRewardsDisplay {
public:
    engine::Ref<ARewardInstanceDisplayController> RewardInstanceDisplay;

    void SetRewardPack(const std::shared_ptr<ISpecialOfferRewardPack>& pack) override {
        // A null pack clears the controller's reward by passing null. The controller gets a bare
        // pointer, while ownership of the reward stays with the pack.
        if (ARewardInstanceDisplayController* display = RewardInstanceDisplay.Get())
            display->SetRewardInstance(pack ? pack->RewardInstance().get() : nullptr);
    }

    template <class V>
    void Fields(V& v) {
        // The base fields are visited before this class adds its own.
        ASpecialOfferRewardsDisplay::Fields(v);
        v("RewardInstanceDisplay", RewardInstanceDisplay);
    }
};

} // namespace quarnis::display
