/*
 * Keeps the refresh button in step with the remaining video refreshes: both hooks let the base tab
 * do its work first, then set the button's visibility again from the manager.
 */
#include "meta/shop/AdvertisingTabViewController.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(AdvertisingTabViewController, "Quarnis.AdvertisingTabViewController", "Quarnis", ShopTabViewItem);

void AdvertisingTabViewController::OnShow() {
    ShopDealsTabViewController<AdvertisingCornerManager>::OnShow();
    ShowRefreshButton();
}

void AdvertisingTabViewController::OnOffersRefreshed() {
    ShopDealsTabViewController<AdvertisingCornerManager>::OnOffersRefreshed();
    ShowRefreshButton();
}

void AdvertisingTabViewController::ShowRefreshButton() {
    engine::Button* button = refreshButton.Get();
    // The button is optional; a section without one still shows its deals.
    if (button == nullptr) return;
    AdvertisingCornerManager* manager = Manager();
    button->GetSceneObject()->SetActive(manager != nullptr && manager->IsAvailableAdRefresh());
}

} // namespace quarnis
