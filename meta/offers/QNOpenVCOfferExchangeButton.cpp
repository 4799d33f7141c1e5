/*
 * Turns a click on the tile into a confirm window and handles the answer that window closes with.
 * HandleExchange opens the window and binds OnClaimWindowCallback, which runs later with the
 * window's return data and may pass the price's currency on to the hub.
 */
#include "meta/offers/QNOpenVCOfferExchangeButton.h"

#include "economy/records/IGlobalRewardClaimer.h"

#include "view/hub/WindowExtensions.h"
#include "view/windows/IWindowManager.h"
#include "view/windows/WindowReturnData.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(QNOpenVCOfferExchangeButton, "Quarnis.QNOpenVCOfferExchangeButton", "Quarnis",
                     AVCOfferExchangeButton);

void QNOpenVCOfferExchangeButton::UpdateOffer() {
    // Must precede the base update, which runs with this setting.
    CreateAndShowInstance = false;
    AVCOfferExchangeButton::UpdateOffer();
}

bool QNOpenVCOfferExchangeButton::HandleExchange(
    const std::shared_ptr<AVirtualCurrencyOfferDefinition>& offerDefinition,
    const std::shared_ptr<VirtualCurrencyOfferInstance>& offerInstance) {
    IWindowManager* windows = Service<IWindowManager>();
    if (!ClaimWindowDefinition || windows == nullptr) return false;
    // The definition is preferred as context; the instance is used only when there is none.
    const ObjectValue context = offerDefinition ? ObjectValue::Of(offerDefinition) : ObjectValue::Of(offerInstance);
    // A null result from the window manager becomes false, which tells callers that nothing
    // opened.
    return windows->OpenWindowOnRoot(ClaimWindowDefinition, context,
                                     WindowDetail::ClosedCallback::Bind(
                                         this, &QNOpenVCOfferExchangeButton::OnClaimWindowCallback)) != nullptr;
}

bool QNOpenVCOfferExchangeButton::CanBeFullyClaimed(const std::shared_ptr<IRewardInstance>& rewardInstance) {
    IGlobalRewardClaimer* claimer = Service<IGlobalRewardClaimer>();
    return claimer != nullptr && claimer->CanBeFullyClaimed(rewardInstance);
}

void QNOpenVCOfferExchangeButton::OnClaimWindowCallback(const WindowDetail::ReturnDataPtr& windowReturnData) {
    bool shortOfCurrency = false;
    // Missing data, a result that is not a bool, and false all end here; only a true result goes
    // on to the currency request.
    if (!windowReturnData || !windowReturnData->TryCastResult(shortOfCurrency) || !shortOfCurrency) return;
    WindowExtensions* hub = Service<WindowExtensions>();
    if (hub == nullptr || !Price()) return;
    hub->NotEnoughCurrencyHandler.Dispatch(Price()->CurrencyDefinition());
}

} // namespace quarnis
