/*
 * Binds one item display to an offer: the offer is kept, its id becomes the purchase button's
 * product id, and its multiplier becomes a text, x5 for a value of 5.
 */
#include "meta/offers/timed/TimedPackItemDisplayController.h"

#include "services/purchasing/ProductID.h"

#include "engine/assets/DescribedTypeOf.h"

#include <string>

namespace quarnis {

ENGINE_REGISTER_TYPE(TimedPackItemDisplayController, "Quarnis.TimedPackItemDisplayController", "Quarnis",
                     ParentViewBehaviour);

void TimedPackItemDisplayController::SetOffer(const std::shared_ptr<TimedOfferDefinition>& offer) {
    // Returns before anything changes, so the display keeps its former offer, product and text.
    if (!offer) return;
    CurrentOffer = offer;
    if (IAPOfferPurchaseButton* button = iapPurchaseButton.Get()) button->SetProductID(ProductID{offer->OfferID()});
    if (engine::RichTextLabel* text = valueMultiplierText.Get())
        text->SetText("x" + std::to_string(offer->infoValueMultiplier));
}

void TimedPackItemDisplayController::Hide() {
    IAPOfferPurchaseButton* button = iapPurchaseButton.Get();
    if (button == nullptr) return;
    // CurrentOffer and the product id stay set; the next SetOffer call replaces them.
    if (ARewardDefinitionDisplayController* display = button->RewardDefinitionDisplay.Get()) display->Hide();
    if (ARewardInstanceDisplayController* display = button->RewardInstanceDisplay.Get()) display->Hide();
}

} // namespace quarnis
