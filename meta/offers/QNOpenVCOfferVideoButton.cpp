/*
 * Links a video button's watched signal to opening a confirm window and replacing the offer. The
 * listener is attached while the tile is shown; when it fires, OnClick checks the reward, opens
 * the window with it, then announces the consumed offer and asks for a new one.
 */
#include "meta/offers/QNOpenVCOfferVideoButton.h"

#include "economy/records/IGlobalRewardClaimer.h"

#include "view/windows/IWindowManager.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(QNOpenVCOfferVideoButton, "Quarnis.QNOpenVCOfferVideoButton", "Quarnis", VCOfferExchangeDisplay);

void QNOpenVCOfferVideoButton::OnShow() {
    if (VideoButton* video = Button.Get()) video->SignalVideoWatched().AddListener(WatchedListener());
    VCOfferExchangeDisplay::OnShow();
}

void QNOpenVCOfferVideoButton::OnHide() {
    // WatchedListener builds a fresh callback each time, bound to the same object and method,
    // which is what lets this removal match the one added in OnShow.
    if (VideoButton* video = Button.Get()) video->SignalVideoWatched().RemoveListener(WatchedListener());
    VCOfferExchangeDisplay::OnHide();
}

void QNOpenVCOfferVideoButton::OnDestroy() {
    // Removed here as well, so that destruction does not depend on OnHide having run.
    if (VideoButton* video = Button.Get()) video->SignalVideoWatched().RemoveListener(WatchedListener());
    _onOfferConsumedEvent.Clear();
    VCOfferExchangeDisplay::OnDestroy();
}

void QNOpenVCOfferVideoButton::OnClick() {
    const std::shared_ptr<VirtualCurrencyOfferInstance>& instance = OfferInstance();
    const std::shared_ptr<IRewardInstance> reward = instance ? instance->RewardInstance() : nullptr;
    // A null reward is passed on deliberately, since CanBeFullyClaimed answers false for it.
    if (!CanBeFullyClaimed(reward)) return;
    HandleExchange(OfferDefinition(), reward);
    OnOfferConsumed();
}

bool QNOpenVCOfferVideoButton::CanBeFullyClaimed(const std::shared_ptr<IRewardInstance>& rewardInstance) const {
    IGlobalRewardClaimer* claimer = Service<IGlobalRewardClaimer>();
    return rewardInstance && !rewardInstance->IsClaimed() && claimer != nullptr &&
           claimer->CanBeFullyClaimed(rewardInstance);
}

void QNOpenVCOfferVideoButton::HandleExchange(const std::shared_ptr<AVirtualCurrencyOfferDefinition>& offerDefinition,
                                              const std::shared_ptr<IRewardInstance>& rewardInstance) {
    IWindowManager* windows = Service<IWindowManager>();
    if (!ClaimWindowDefinition || windows == nullptr) return;
    const std::string offerID = offerDefinition ? offerDefinition->OfferID() : ExchangeOfferID();
    // The window gets a new offer instance around the same reward object, so it does not depend on
    // the tile's own instance, which OnOfferConsumed drops right afterwards.
    windows->OpenWindowOnRoot(ClaimWindowDefinition, ObjectValue::Of(std::make_shared<VirtualCurrencyOfferInstance>(
                                                         offerID, rewardInstance, nullptr)));
}

void QNOpenVCOfferVideoButton::OnOfferConsumed() {
    if (!_onOfferConsumedEvent.Empty()) _onOfferConsumedEvent.Invoke(this, OfferConsumedArgs{ExchangeOfferID()});
    // Listeners are told first; then the old instance is cleared so that UpdateOffer does not
    // start from the consumed one.
    SetOfferInstance(nullptr);
    UpdateOffer();
}

} // namespace quarnis
