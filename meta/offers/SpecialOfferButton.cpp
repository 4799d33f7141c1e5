/*
 * Shows the active offer's reward and store product on a small button for as long as it is
 * visible. OnShow subscribes to the ladder's offer timer and applies its current state, later
 * changes arrive through ApplyTimerState, and OnHide removes the listeners. A click hands over to
 * the ladder, which shows the active offer.
 */
#include "meta/offers/SpecialOfferButton.h"

#include "meta/offers/ASpecialOffersManager.h"
#include "meta/offers/SpecialOfferTimerStates.h"

#include "economy/timers/TimerFollower.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(SpecialOfferButton, "Monetization.SpecialOffers.SpecialOfferButton", "Quarnis",
                     ParentViewBehaviour);

void SpecialOfferButton::OnShow() {
    ParentViewBehaviour::OnShow();
    ASpecialOffersManager* ladder = Service<ASpecialOffersManager>();
    BaseTimerController* timer = ladder != nullptr ? ladder->SpecialOfferTimer() : nullptr;
    if (timer != nullptr) {
        timer->SignalOnTimerStateChange().AddListener(
            TimerFollower::StateSignal::Callback::Bind(this, &SpecialOfferButton::ApplyTimerState));
        _listenedTimer = timer;
        // The subscription reports changes from now on, so a timer that is already running has to
        // be applied here.
        ApplyTimerState(timer->State());
        if (quarnis::TimerView* view = TimerView.Get()) view->SetBaseTimerController(timer);
    }
    if (ShowOfferWindowAfterClick)
        if (engine::Button* button = OfferButton.Get()) button->OnClick().AddListener(ClickListener());
}

void SpecialOfferButton::OnHide() {
    if (BaseTimerController* timer = _listenedTimer.Get())
        timer->SignalOnTimerStateChange().RemoveListener(
            TimerFollower::StateSignal::Callback::Bind(this, &SpecialOfferButton::ApplyTimerState));
    _listenedTimer.Reset();
    // Removed without a look at ShowOfferWindowAfterClick, so a flag changed while the button is
    // visible leaves no listener behind.
    if (engine::Button* button = OfferButton.Get()) button->OnClick().RemoveListener(ClickListener());
    ParentViewBehaviour::OnHide();
}

void SpecialOfferButton::ApplyTimerState(TimerState state) {
    SpecialOfferTimerStates::Check(state);
    // Paused counts as well, since a purchase click in the offer panel pauses the timer while the
    // offer is still active. The range check stands before this test, so an invalid state throws
    // instead of being passed over.
    if (state != TimerState::Running && state != TimerState::Paused) return;
    const ASpecialOffersManager* ladder = Service<ASpecialOffersManager>();
    const ASpecialOffersManager::PackPtr active = ladder != nullptr ? ladder->GetActiveOffer() : nullptr;
    if (!active) return;
    if (ASpecialOfferRewardsDisplay* rewards = RewardDisplay.Get()) rewards->SetRewardPack(active);
    // The offer ID doubles as the store's product ID.
    if (IAPPurchaseDisplay* purchase = PurchaseDisplay.Get()) purchase->SetProductID(ProductID{active->OfferID()});
}

void SpecialOfferButton::OnClick() {
    if (ASpecialOffersManager* ladder = Service<ASpecialOffersManager>()) ladder->ShowActiveOffer();
}

} // namespace quarnis
