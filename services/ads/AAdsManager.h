#pragma once
// The root of the advert service: a scene component registered under IAds while it exists. The units'
// reports reach its handlers, which only record the state and raise an invoke flag; its per-frame step
// publishes them as the service's signals, so listeners always run inside the game's frame on the main
// thread. A second report of one kind before the frame overwrites the first. A rewarded-video result
// waits until the video no longer plays, so in the frame of a close the result comes before the
// playing change (false).

#include "services/ads/IAds.h"
#include "services/ads/OfferWallCurrencyPromise.h"

#include "core/services/AServiceManager.h"
#include "core/services/IUpdateHandler.h"

#include "base/signals/Signal.h"

#include <string>
#include <vector>

namespace quarnis {

class AAdsManager : public AServiceManager<IAds>, public IAds, public IUpdateHandler {
public:
    bool IsDeveloper() const override { return _isDeveloper; }
    void SetIsDeveloper(bool value) override { _isDeveloper = value; }
    bool ShowMockAds() const override { return _isDeveloper; }
    bool IsVideoPlaying() const override { return _rewardedVideoPlayingState; }
    bool IsOfferWallOpen() const override { return _offerWallVisibleState; }
    // Both answer false here.
    bool IsRewardedVideoTurnedOff() const override { return false; }
    bool IsOfferWallTurnedOff() const override { return false; }

    base::signals::Signal<bool>& OnRewardedVideoAvailabilityChangeSignal() override { return _availabilitySignal; }
    base::signals::Signal<std::string, bool>& OnRewardedVideoResultSignal() override { return _resultSignal; }
    base::signals::Signal<bool>& OnRewardedVideoPlayingChangeSignal() override { return _playingSignal; }
    base::signals::Signal<bool>& OnInterstitialLoadedSignal() override { return _interstitialLoadedSignal; }
    base::signals::Signal<>& OnInterstitialClosedSignal() override { return _interstitialClosedSignal; }
    base::signals::Signal<>& OnInterstitialFailedSignal() override { return _interstitialFailedSignal; }
    base::signals::Signal<bool>& OnPopupLoadedSignal() override { return _popupLoadedSignal; }
    base::signals::Signal<>& OnPopupClosedSignal() override { return _popupClosedSignal; }
    base::signals::Signal<bool>& OnBannerVisibilityChangSignal() override { return _bannerVisibilitySignal; }
    base::signals::Signal<bool>& OnOfferWallLoadedChangeSignal() override { return _offerWallLoadedSignal; }
    base::signals::Signal<bool>& OnOfferWallVisibleChangeSignal() override { return _offerWallVisibleSignal; }
    base::signals::Signal<std::vector<OfferWallCurrencyUpdate>>& OnOfferWallCurrencyChangeSignal() override {
        return _offerWallCurrencySignal;
    }

    void UpdateRewardedVideoAvailability() override;
    using IAds::GetAdverts;

    // Not part of IAds.
    virtual bool PreloadBanner(BannerPosition position, BannerSize size) = 0;
    virtual void DestroyBanner() = 0;

    // ---- What the units' reports reach (recording only) ----
    virtual void OnRewardedVideoWatchResult(std::string uniqueVideoID, bool completed);
    virtual void OnPopupClosed();
    virtual void OnInterstitialClosed();
    virtual void OnInterstitialFailed();
    // Dispatched at once, not deferred.
    virtual void OnBannerVisibilityChange(bool visible);
    virtual void OnOfferWallVisibleChange(bool visible);
    void OnRewardedVideoAvailabilityChange(bool loaded);
    void OnRewardedVideoClosed();
    void OnRewardedVideoPlayingChange(bool playing);
    void OnPopupLoaded(bool loaded);
    void OnInterstitialLoaded(bool loaded);
    void OnOfferWallLoadedChange(bool loaded);
    void OnOfferWallCurrencyChange(std::vector<OfferWallCurrencyUpdate> currencyUpdate);

    // The publication, in the Part's fixed order.
    void HandleUpdate() override;

    template <class V>
    void Fields(V& v) {
        AServiceManager<IAds>::Fields(v);
        v("_isDeveloper", _isDeveloper);
    }

protected:
    AAdsManager() = default;

    void OnDestroy() override;

    bool _isDeveloper = false;
    bool _rewardedVideoLoadedState = false;
    bool _rewardedVideoPlayingState = false;
    bool _popupLoadedState = false;
    bool _interstitialLoadedState = false;
    std::string _uniqueVideoID;
    bool _completed = false;
    bool _offerWallLoadedState = false;
    bool _offerWallVisibleState = false;
    std::vector<OfferWallCurrencyUpdate> _offerWallCurrencyUpdate;

    bool _invokeRewardedVideoAvailabilityChangeCallback = false;
    bool _invokeRewardedVideoResultCallback = false;
    bool _invokeRewardedVideoPlayingChangeCallback = false;
    bool _invokePopupLoadedCallback = false;
    bool _invokePopupClosedCallback = false;
    bool _invokeInterstitialLoadedCallback = false;
    bool _invokeInterstitialClosedCallback = false;
    bool _invokeInterstitialFailedCallback = false;
    bool _invokeOfferWallLoadedCallback = false;
    bool _invokeOfferWallVisibleCallback = false;
    bool _invokeOfferWallCurrencyChangeCallback = false;

private:
    base::signals::Signal<bool> _availabilitySignal;
    base::signals::Signal<std::string, bool> _resultSignal;
    base::signals::Signal<bool> _playingSignal;
    base::signals::Signal<bool> _interstitialLoadedSignal;
    base::signals::Signal<> _interstitialClosedSignal;
    base::signals::Signal<> _interstitialFailedSignal;
    base::signals::Signal<bool> _popupLoadedSignal;
    base::signals::Signal<> _popupClosedSignal;
    base::signals::Signal<bool> _bannerVisibilitySignal;
    base::signals::Signal<bool> _offerWallLoadedSignal;
    base::signals::Signal<bool> _offerWallVisibleSignal;
    base::signals::Signal<std::vector<OfferWallCurrencyUpdate>> _offerWallCurrencySignal;
};

} // namespace quarnis
