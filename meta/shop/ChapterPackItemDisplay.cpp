/*
 * Fills one pack's view from its offer, skipping each widget that is not assigned.
 */
#include "meta/shop/ChapterPackItemDisplay.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ChapterPackItemDisplay, "Quarnis.ChapterPackItemDisplay", "Quarnis", ParentViewBehaviour);

void ChapterPackItemDisplay::SetOffer(const std::shared_ptr<ChapterPackOfferDefinition>& offer) {
    // A null offer leaves whatever was shown before.
    if (!offer) return;
    if (engine::RichTextLabel* title = offerTitle.Get()) title->SetText(offer->OfferNameLocalized());
    if (engine::RichTextLabel* description = offerDescription.Get())
        description->SetText(offer->OfferDescriptionLocalized());
    if (RewardDefinitionDisplayController* reward = rewardDisplay.Get()) {
        // Displays are reused for different packs, so the former reward is cleared before the new
        // one is set.
        reward->CleanDisplay();
        reward->SetRewardDefinition(offer->RewardDefinition().get());
    }
    // The offer id doubles as the store product id.
    if (IAPPurchaseButton* button = purchaseButton.Get()) button->SetProductID(ProductID{offer->OfferID()});
}

} // namespace quarnis
