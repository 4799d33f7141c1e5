#pragma once
// The small offer button: while the ladder's offer timer runs or is paused it shows the active offer's
// reward and store product and follows the timer; a click may open the offer's window.

#include "meta/offers/ASpecialOfferRewardsDisplay.h"

#include "services/purchasing/views/IAPPurchaseDisplay.h"

#include "economy/timers/BaseTimerController.h"
#include "economy/timers/TimerState.h"
#include "economy/timers/TimerView.h"

#include "view/behaviours/ParentViewBehaviour.h"

#include "base/runtime/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace quarnis {

class SpecialOfferButton : public ParentViewBehaviour {
public:
    engine::Ref<engine::Button> OfferButton;
    bool ShowOfferWindowAfterClick = false;
    engine::Ref<quarnis::TimerView> TimerView;
    engine::Ref<ASpecialOfferRewardsDisplay> RewardDisplay;
    engine::Ref<IAPPurchaseDisplay> PurchaseDisplay;

    // A state above Expired is std::out_of_range naming "newState".
    void ApplyTimerState(TimerState state);

    template <class V>
    void Fields(V& v) {
        ParentViewBehaviour::Fields(v);
        v("OfferButton", OfferButton);
        v("ShowOfferWindowAfterClick", ShowOfferWindowAfterClick);
        v("TimerView", TimerView);
        v("RewardDisplay", RewardDisplay);
        v("PurchaseDisplay", PurchaseDisplay);
    }

protected:
    void OnShow() override;
    void OnHide() override;

private:
    void OnClick();
    base::runtime::Delegate<void()> ClickListener() {
        return base::runtime::Delegate<void()>::Bind(this, &SpecialOfferButton::OnClick);
    }

    engine::Ref<BaseTimerController> _listenedTimer;
};

} // namespace quarnis
