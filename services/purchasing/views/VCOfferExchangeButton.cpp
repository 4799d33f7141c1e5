/*
 * Carries out the exchange through the global claimer and the currency manager. The base class
 * checks the wallet and CanBeFullyClaimed before it calls HandleExchange, which claims, then
 * spends, then may open a window.
 */
#include "services/purchasing/views/VCOfferExchangeButton.h"

#include "economy/currencies/ICurrencyManager.h"
#include "economy/rewards/IGlobalCurrencyClaimer.h"

#include "view/behaviours/ObjectValue.h"
#include "view/windows/IWindowManager.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(VCOfferExchangeButton, "Quarnis.VCOfferExchangeButton", "Quarnis", AVCOfferExchangeButton);

bool VCOfferExchangeButton::CanBeFullyClaimed(const std::shared_ptr<IRewardInstance>& rewardInstance) {
    IGlobalCurrencyClaimer* claimer = Service<IGlobalCurrencyClaimer>();
    // A missing claimer counts as not claimable, so the exchange is not attempted.
    return claimer != nullptr && claimer->CanBeFullyClaimed(rewardInstance);
}

bool VCOfferExchangeButton::HandleExchange(const std::shared_ptr<AVirtualCurrencyOfferDefinition>&,
                                           const std::shared_ptr<VirtualCurrencyOfferInstance>& offerInstance) {
    IGlobalCurrencyClaimer* claimer = Service<IGlobalCurrencyClaimer>();
    ICurrencyManager* currencies = Service<ICurrencyManager>();
    // Both services are needed before the claim; finding the currency manager missing afterwards
    // would leave a reward given and unpaid.
    if (claimer == nullptr || currencies == nullptr || !offerInstance) return false;
    const std::shared_ptr<IRewardInstance> reward = offerInstance->RewardInstance();
    const bool withWindow = OpenClaimWindow && ClaimWindowDefinition;
    std::shared_ptr<IGlobalCurrencyClaimer::UpdatedCurrencyList> updated;
    // The claim window receives the list of updated currencies filled by the silent claim. Without
    // a window the ordinary claim is used and the list stays empty.
    const bool claimed = withWindow ? claimer->TryClaimSilently(reward, false, updated) : claimer->TryClaim(reward);
    // Paid only for a reward that was given.
    if (!claimed) return false;
    currencies->SpendCurrency(offerInstance->GetPrice().get(), DirtyFlag::OnApplicationPause);
    // A missing window manager skips the window alone; the exchange still counts as done and
    // returns true.
    if (withWindow)
        if (IWindowManager* windows = Service<IWindowManager>())
            windows->OpenWindowOnRoot(ClaimWindowDefinition, ObjectValue::Of(updated));
    return true;
}

} // namespace quarnis
