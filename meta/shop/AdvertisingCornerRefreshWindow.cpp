/*
 * Turns a watched video into one manual refresh of the advertising deals, then closes the window.
 * The listener is added in Awake and removed in OnDestroy through an equal delegate, bound to the
 * same object and method.
 */
#include "meta/shop/AdvertisingCornerRefreshWindow.h"

#include "meta/shop/AdvertisingCornerManager.h"

#include "services/ads/VideoButton.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"

#include <algorithm>

namespace quarnis {

ENGINE_REGISTER_TYPE(AdvertisingCornerRefreshWindow, "Quarnis.AdvertisingCornerRefreshWindow", "Quarnis",
                     WindowControllerExtended);

void AdvertisingCornerRefreshWindow::Awake() {
    WindowControllerExtended::Awake();
    if (VideoButton* video = adButton.Get())
        video->SignalVideoWatched().AddListener(
            base::signals::Signal<>::Callback::Bind(this, &AdvertisingCornerRefreshWindow::RefreshByAd));
    _hooked = true;
}

void AdvertisingCornerRefreshWindow::OnDestroy() {
    // The flag skips the removal when Awake never ran.
    if (_hooked)
        if (VideoButton* video = adButton.Get())
            video->SignalVideoWatched().RemoveListener(
                base::signals::Signal<>::Callback::Bind(this, &AdvertisingCornerRefreshWindow::RefreshByAd));
    _hooked = false;
    WindowControllerExtended::OnDestroy();
}

void AdvertisingCornerRefreshWindow::RefreshByAd() {
    if (AdvertisingCornerManager* corner = Service<AdvertisingCornerManager>()) {
        // One refresh is spent before the roll: 1 left becomes 0, and 0 stays 0.
        corner->SetAdRefreshCountLeft(std::max(0, corner->AdRefreshCountLeft() - 1));
        corner->ManualRefreshOffers();
    }
    // Closes even when the manager service is absent and nothing was refreshed.
    CloseWindow();
}

} // namespace quarnis
