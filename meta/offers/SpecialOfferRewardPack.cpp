/*
 * Claims a started offer's reward and reports how often that offer was bought, leaving out a
 * purchase that has only just happened.
 */
#include "meta/offers/SpecialOfferRewardPack.h"

#include "meta/offers/ASpecialOffersManager.h"

#include "economy/currencies/ICurrencyManager.h"
#include "economy/rewards/IGlobalCurrencyClaimer.h"

#include "core/services/Services.h"

#include "base/runtime/DateTime.h"

namespace quarnis {

bool SpecialOfferRewardPack::GrantContent() {
    IGlobalCurrencyClaimer* claimer = Service<IGlobalCurrencyClaimer>();
    if (Service<ICurrencyManager>() == nullptr || claimer == nullptr || !claimer->CanBeFullyClaimed(_rewardInstance))
        return false;
    // Filled by the claim and then handed to the claim window as a read-only list.
    std::shared_ptr<IGlobalCurrencyClaimer::UpdatedCurrencyList> currencies;
    if (!claimer->TryClaimSilently(_rewardInstance, false, currencies)) return false;
    // The reward is already claimed at this point, so a missing manager only skips the window and
    // the result is still true.
    if (ASpecialOffersManager* manager = Service<ASpecialOffersManager>())
        manager->ShowClaimRewardWindow(std::shared_ptr<const ASpecialOffersManager::CurrencyHandles>(currencies));
    return true;
}

// With a count of 3, a last purchase 30 seconds ago gives 2, while one exactly 90 seconds ago
// gives 3. The count is tested first, so the result never drops below zero through the
// subtraction.
int SpecialOfferRewardPack::GetNumTimesBought() const {
    const ASpecialOffersManager* manager = Service<ASpecialOffersManager>();
    if (manager == nullptr) return 0;
    const int count = manager->GetNumTimesSpecialOfferBought(_offerID);
    base::runtime::DateTime bought;
    if (count > 0 && manager->TryGetSpecialOfferLastBoughtTime(_offerID, bought) &&
        (base::runtime::DateTime::Now() - bought).TotalSeconds() < RecentPurchaseSeconds)
        return count - 1;
    return count;
}

} // namespace quarnis
