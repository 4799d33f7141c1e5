/*
 * Sets the first-purchase ribbon from the saved purchase record on each redraw, before the base
 * button draws itself.
 */
#include "meta/offers/DiamondIAPPurchaseButton.h"

#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/SaveData.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(DiamondIAPPurchaseButton, "Quarnis.DiamondIAPPurchaseButton", "Quarnis", IAPOfferPurchaseButton);

void DiamondIAPPurchaseButton::UpdateGraphic() {
    HandleFirstPurchase();
    IAPOfferPurchaseButton::UpdateGraphic();
}

void DiamondIAPPurchaseButton::HandleFirstPurchase() {
    engine::SceneObject* ribbon = FirstTimeRibbon.Get();
    if (ribbon == nullptr) return;
    const AppDataSO* app = SaveData::IsLoaded() ? SaveData::AppData() : nullptr;
    // With no save loaded there is no record to ask, so the ribbon shows; it hides only once the
    // product's id is recorded as bought.
    ribbon->SetActive(app == nullptr || !app->TryGetIAPBought(ProductID().ID));
}

} // namespace quarnis
