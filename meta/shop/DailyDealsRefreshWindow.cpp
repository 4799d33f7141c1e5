/*
 * Offers one way at a time to re-roll the currency deals, and closes once it was used. ShowButtons
 * picks the video or the paid button from the service's state, and the signal of the chosen button
 * leads to Refresh, by way of RefreshByAd for the video. The listeners are added in Awake and
 * taken off in OnDestroy, with _hooked recording that they are in place.
 */
#include "meta/shop/DailyDealsRefreshWindow.h"

#include "meta/shop/DailyDealsManager.h"

#include "runs/ui/PurchaseWithIngameCurrencyButton.h"

#include "services/ads/VideoButton.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"

#include <algorithm>

namespace quarnis {

ENGINE_REGISTER_TYPE(DailyDealsRefreshWindow, "Quarnis.DailyDealsRefreshWindow", "Quarnis", WindowControllerExtended);

namespace {

void SetShown(engine::Component* component, bool shown) {
    if (component != nullptr) component->GetSceneObject()->SetActive(shown);
}

} // namespace

void DailyDealsRefreshWindow::Awake() {
    WindowControllerExtended::Awake();
    if (PurchaseWithIngameCurrencyButton* currency = currencyButton.Get())
        currency->SignalOnPurchaseSuccess().AddListener(
            base::signals::Signal<>::Callback::Bind(this, &DailyDealsRefreshWindow::Refresh));
    if (VideoButton* video = adButton.Get())
        video->SignalVideoWatched().AddListener(
            base::signals::Signal<>::Callback::Bind(this, &DailyDealsRefreshWindow::RefreshByAd));
    _hooked = true;
    ShowButtons();
}

void DailyDealsRefreshWindow::OnDestroy() {
    // A window destroyed without having run Awake has no listeners to take off. The removal binds
    // the same object and method as Awake did, so the pairs must be changed together.
    if (_hooked) {
        if (PurchaseWithIngameCurrencyButton* currency = currencyButton.Get())
            currency->SignalOnPurchaseSuccess().RemoveListener(
                base::signals::Signal<>::Callback::Bind(this, &DailyDealsRefreshWindow::Refresh));
        if (VideoButton* video = adButton.Get())
            video->SignalVideoWatched().RemoveListener(
                base::signals::Signal<>::Callback::Bind(this, &DailyDealsRefreshWindow::RefreshByAd));
        _hooked = false;
    }
    WindowControllerExtended::OnDestroy();
}

void DailyDealsRefreshWindow::PrepareToOpenWindow(const ObjectValue& context) {
    WindowControllerExtended::PrepareToOpenWindow(context);
    ShowButtons();
}

void DailyDealsRefreshWindow::ShowButtons() {
    PurchaseWithIngameCurrencyButton* currency = currencyButton.Get();
    VideoButton* video = adButton.Get();
    // Both buttons are hidden first, so every way out of this method leaves at most one of them
    // shown.
    SetShown(currency, false);
    SetShown(video, false);
    DailyDealsManager* deals = Service<DailyDealsManager>();
    if (deals != nullptr && deals->IsAvailableAdRefresh()) {
        SetShown(video, true);
        return;
    }
    if (currency == nullptr) return;
    // Without a current refresh price the button keeps the cost it already has.
    if (deals != nullptr && deals->CurrentRefreshPrice) currency->SetPurchaseCost(deals->CurrentRefreshPrice);
    SetShown(currency, true);
}

void DailyDealsRefreshWindow::RefreshByAd() {
    // The video is paid for by the count before the roll: 2 left become 1, and 0 stays 0 because
    // of the lower bound.
    if (DailyDealsManager* deals = Service<DailyDealsManager>())
        deals->SetAdRefreshCountLeft(std::max(0, deals->AdRefreshCountLeft() - 1));
    Refresh();
}

void DailyDealsRefreshWindow::Refresh() {
    if (DailyDealsManager* deals = Service<DailyDealsManager>()) deals->ManualRefreshOffers();
    CloseWindow();
}

} // namespace quarnis
