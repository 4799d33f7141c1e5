/*
 * Fills the daily deals tiles from the manager's current lists, and leaves them untouched while
 * there is no manager.
 */
#include "meta/shop/DailyDealsTabViewController.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(DailyDealsTabViewController, "Quarnis.DailyDealsTabViewController", "Quarnis", ShopTabViewItem);

void DailyDealsTabViewController::UpdateOffers() {
    DailyDealsManager* manager = Manager();
    if (manager == nullptr) return;
    // Only the first free tile is filled; without a rolled free deal it keeps what it showed.
    if (!freeOfferDisplays.empty() && !manager->CurrentFreeOffers.empty())
        if (ShopDealItemDisplay* display = freeOfferDisplays.front().Get())
            display->SetOffer(manager->CurrentFreeOffers.front());
    Pair(currencyOfferDisplays, manager->CurrentCurrencyOffers);
}

} // namespace quarnis
