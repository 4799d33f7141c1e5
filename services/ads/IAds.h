#pragma once
// The advert service: the only way the game shows adverts. Found in the service registry under IAds;
// the service publishes its signals inside the game's frame, and a rewarded-video result only once the
// video has stopped playing. Remove-ads refuses interstitials, popups and banners outright; rewarded
// videos and the offer wall only when that kind is also turned off.

#include "services/ads/BannerPosition.h"
#include "services/ads/BannerSize.h"
#include "services/ads/OfferWallCurrencyPromise.h"
#include "services/ads/OfferWallCurrencyUpdate.h"

#include "core/services/IService.h"

#include "base/signals/Signal.h"

#include <string>
#include <vector>

namespace quarnis {

class AAdverts;

class IAds : public IService {
public:
    virtual bool IsInterstitialReady() const = 0;
    virtual bool IsPopupReady() const = 0;
    virtual bool IsRewardedVideoReady() const = 0;
    virtual bool IsBannerReady() const = 0;
    virtual bool IsOfferWallReady() const = 0;
    // Rewarded videos (the offer wall) are switched off for remove-ads owners.
    virtual bool IsRewardedVideoTurnedOff() const = 0;
    virtual bool IsOfferWallTurnedOff() const = 0;
    virtual bool HasRemoveAds() const = 0;
    virtual void SetHasRemoveAds(bool value) = 0;
    virtual bool IsDeveloper() const = 0;
    virtual void SetIsDeveloper(bool value) = 0;
    virtual bool ShowMockAds() const = 0;
    virtual bool IsVideoPlaying() const = 0;
    virtual bool IsOfferWallOpen() const = 0;

    virtual base::signals::Signal<bool>& OnRewardedVideoAvailabilityChangeSignal() = 0;
    // (location id, completed)
    virtual base::signals::Signal<std::string, bool>& OnRewardedVideoResultSignal() = 0;
    virtual base::signals::Signal<bool>& OnRewardedVideoPlayingChangeSignal() = 0;
    virtual base::signals::Signal<bool>& OnInterstitialLoadedSignal() = 0;
    virtual base::signals::Signal<>& OnInterstitialClosedSignal() = 0;
    virtual base::signals::Signal<>& OnInterstitialFailedSignal() = 0;
    virtual base::signals::Signal<bool>& OnPopupLoadedSignal() = 0;
    virtual base::signals::Signal<>& OnPopupClosedSignal() = 0;
    virtual base::signals::Signal<bool>& OnBannerVisibilityChangSignal() = 0;
    virtual base::signals::Signal<bool>& OnOfferWallLoadedChangeSignal() = 0;
    virtual base::signals::Signal<bool>& OnOfferWallVisibleChangeSignal() = 0;
    virtual base::signals::Signal<std::vector<OfferWallCurrencyUpdate>>& OnOfferWallCurrencyChangeSignal() = 0;

    // `source` names the place in the game that asks.
    virtual bool ShowInterstitialIfReady(const std::string& source) = 0;
    virtual bool ShowPopupIfReady(const std::string& source) = 0;
    // False when refused (not ready, turned off, a video already playing); a started video reports
    // through OnRewardedVideoResultSignal under this location id.
    virtual bool ShowRewardedVideoIfReady(const std::string& locationID) = 0;
    virtual bool ShowBannerIfReady(BannerPosition position, BannerSize size) = 0;
    virtual void HideBanner(BannerPosition position) = 0;
    // An empty id opens the default placement.
    virtual bool ShowOfferWallIfReady(const std::string& placementID) = 0;
    // The credits the offer wall earned; null (no promise) when there is no offer wall, which callers
    // treat as a failure.
    virtual OfferWallCurrencyPromisePtr GetOfferWallCurrencyUpdate() = 0;
    // Publishes the rewarded-video availability again.
    virtual void UpdateRewardedVideoAvailability() = 0;
    // Every provider of the service, in its order (a strategy may hold empty slots: null).
    virtual std::vector<AAdverts*> GetAdverts() = 0;
    // Those providers that are a T, in order.
    template <class T>
    std::vector<T*> GetAdverts() {
        std::vector<T*> found;
        for (AAdverts* adverts : GetAdverts())
            if (T* typed = dynamic_cast<T*>(adverts)) found.push_back(typed);
        return found;
    }
};

} // namespace quarnis
