#pragma once
// A provider's offer-wall unit.

#include "services/ads/OfferWallCurrencyPromise.h"
#include "services/ads/OfferWallCurrencyUpdate.h"

#include "base/signals/Signal.h"

#include <string>
#include <vector>

namespace quarnis {

class IOfferWallAds {
public:
    virtual ~IOfferWallAds() = default;
    virtual const std::string& CurrentPlacementID() const = 0;
    virtual bool OfferWallOpened() const = 0;
    virtual base::signals::Signal<bool>& OnOfferWallLoadedChangeSignal() = 0;
    virtual base::signals::Signal<bool>& OnOfferWallVisibleChangeSignal() = 0;
    virtual base::signals::Signal<std::vector<OfferWallCurrencyUpdate>>& OnOfferWallCurrencyChangeSignal() = 0;
    virtual bool IsLoaded() const = 0;
    // An empty id opens the default placement.
    virtual bool ShowIfReady(const std::string& placementID) = 0;
    // Callers until the answer share one promise.
    virtual OfferWallCurrencyPromisePtr GetCurrencyUpdate() = 0;
};

} // namespace quarnis
