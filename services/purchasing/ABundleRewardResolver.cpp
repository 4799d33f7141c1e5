/*
 * Resolves a store product to its real-currency offer, creates that offer's reward and claims it.
 * The product overload does the lookup and passes the offer to the subclass overload, which can
 * use the two static helpers to build and claim the reward. The boolean result goes back to the
 * purchase flow, so false must mean that the purchase is still owed.
 */
#include "services/purchasing/ABundleRewardResolver.h"

#include "economy/offers/IOfferInstance.h"
#include "economy/offers/IOfferManager.h"

#include "view/behaviours/ObjectValue.h"
#include "view/windows/IWindowManager.h"

#include "economy/records/IGlobalRewardClaimer.h"

#include "core/services/Services.h"

namespace quarnis {

bool ABundleRewardResolver::ApplyReward(StoreProduct* product) {
    IOfferManager* offers = Service<IOfferManager>();
    if (offers == nullptr || product == nullptr) return false;
    std::shared_ptr<IAPOfferDefinition> offer = offers->GetRealCurrencyOffer(product->ID());
    if (!offer) return false;
    return ApplyReward(offer, product);
}

std::shared_ptr<IRewardInstance>
ABundleRewardResolver::NewOfferReward(const std::shared_ptr<IAPOfferDefinition>& offer) {
    // A null offer and a failed instance both end as a null reward, which ClaimReward refuses.
    const std::shared_ptr<IOfferInstance> instance = offer ? offer->CreateOfferInstance(false) : nullptr;
    return instance ? instance->RewardInstance() : nullptr;
}

bool ABundleRewardResolver::ClaimReward(const std::shared_ptr<IRewardInstance>& reward, bool openClaimWindow,
                                        const std::shared_ptr<WindowDefinition>& claimWindow) {
    IGlobalRewardClaimer* claimer = Service<IGlobalRewardClaimer>();
    // Tested before either kind of claim, so a reward that could be granted only in part is
    // refused whole.
    if (claimer == nullptr || !reward || !claimer->CanBeFullyClaimed(reward)) return false;
    IWindowManager* windows = Service<IWindowManager>();
    // Claimed silently, a reward nobody shows would leave the displayed values behind.
    if (!openClaimWindow || windows == nullptr || !claimWindow) return claimer->TryClaim(reward);
    // The store completes the purchase on true: a reward not wholly granted keeps it pending.
    if (!claimer->TryClaimSilently(reward, true)) return false;
    windows->OpenWindowOnRoot(claimWindow, ObjectValue::Of(reward));
    return true;
}

} // namespace quarnis
