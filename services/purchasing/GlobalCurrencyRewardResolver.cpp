/*
 * Builds the reward of the offer and claims it through the currency claimer, either directly or
 * silently with a window that presents the updated currencies. Whichever step fails, the answer is
 * false and the purchase is not reported as granted.
 */
#include "services/purchasing/GlobalCurrencyRewardResolver.h"

#include "economy/offers/IOfferInstance.h"
#include "economy/rewards/IGlobalCurrencyClaimer.h"

#include "view/behaviours/ObjectValue.h"
#include "view/windows/IWindowManager.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(GlobalCurrencyRewardResolver, "Quarnis.GlobalCurrencyRewardResolver", "Quarnis",
                     ABundleRewardResolver);

bool GlobalCurrencyRewardResolver::ApplyReward(const std::shared_ptr<IAPOfferDefinition>& offer, StoreProduct*) {
    IGlobalCurrencyClaimer* claimer = Service<IGlobalCurrencyClaimer>();
    if (claimer == nullptr || !offer) return false;
    const std::shared_ptr<IOfferInstance> instance = offer->CreateOfferInstance(false);
    const std::shared_ptr<IRewardInstance> reward = instance ? instance->RewardInstance() : nullptr;
    if (!reward) return false;
    if (!OpenClaimWindow) return claimer->CanBeFullyClaimed(reward) && claimer->TryClaim(reward);
    IWindowManager* windows = Service<IWindowManager>();
    // Checked before the silent claim: once that has granted the currency, false could no longer
    // be answered truthfully.
    if (windows == nullptr) return false;
    std::shared_ptr<IGlobalCurrencyClaimer::UpdatedCurrencyList> updated;
    if (!claimer->TryClaimSilently(reward, true, updated)) return false;
    // The window receives the list of updated currencies filled in by the claim, not the reward
    // itself.
    windows->OpenWindowOnRoot(ClaimWindowDefinition, ObjectValue::Of(updated));
    return true;
}

} // namespace quarnis
