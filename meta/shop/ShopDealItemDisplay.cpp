/*
 * Hands an offer to the tile's exchange display, clearing that display first; without an offer or
 * a display the tile keeps what it showed.
 */
#include "meta/shop/ShopDealItemDisplay.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ShopDealItemDisplay, "Quarnis.ShopDealItemDisplay", "Quarnis", ParentViewBehaviour);

void ShopDealItemDisplay::SetOffer(const std::shared_ptr<VirtualCurrencyOfferInstance>& offer) {
    VCOfferExchangeDisplay* button = purchaseButton.Get();
    if (!offer || button == nullptr) return;
    button->ClearDisplays();
    button->SetOffer(offer, true);
}

} // namespace quarnis
