/*
 * Turns advert reports, which may come at any point of a frame, into signals sent from one place.
 * Most handlers store a value and raise a flag; HandleUpdate then walks the flags in a fixed
 * order, lowers each one and dispatches the stored value. Banner visibility and
 * UpdateRewardedVideoAvailability bypass this and dispatch straight away. State getters such as
 * IsVideoPlaying read the stored values, so they can change before the matching signal goes out.
 */
#include "services/ads/AAdsManager.h"

#include "base/signals/IBaseSignal.h"
#include "engine/assets/DescribedTypeOf.h"

#include <initializer_list>
#include <utility>

namespace quarnis {

ENGINE_REGISTER_TYPE(AAdsManager, "Vanto.Ads.AAdsManager", "Vanto", engine::ScriptBehaviour).Abstract();

// Sends the current answer of IsRewardedVideoReady and leaves the recorded loaded state and its
// pending flag alone.
void AAdsManager::UpdateRewardedVideoAvailability() { _availabilitySignal.Dispatch(IsRewardedVideoReady()); }

void AAdsManager::OnRewardedVideoWatchResult(std::string uniqueVideoID, bool completed) {
    _uniqueVideoID = std::move(uniqueVideoID);
    _completed = completed;
    _invokeRewardedVideoResultCallback = true;
}
void AAdsManager::OnPopupClosed() { _invokePopupClosedCallback = true; }
void AAdsManager::OnInterstitialClosed() { _invokeInterstitialClosedCallback = true; }
void AAdsManager::OnInterstitialFailed() { _invokeInterstitialFailedCallback = true; }
void AAdsManager::OnBannerVisibilityChange(bool visible) { _bannerVisibilitySignal.Dispatch(visible); }
void AAdsManager::OnOfferWallVisibleChange(bool visible) {
    _offerWallVisibleState = visible;
    _invokeOfferWallVisibleCallback = true;
}
void AAdsManager::OnRewardedVideoAvailabilityChange(bool loaded) {
    _rewardedVideoLoadedState = loaded;
    _invokeRewardedVideoAvailabilityChangeCallback = true;
}
// Has the same effect as OnRewardedVideoPlayingChange(false). Both share one flag, so a start and
// a close between two updates are published as a single false.
void AAdsManager::OnRewardedVideoClosed() {
    _rewardedVideoPlayingState = false;
    _invokeRewardedVideoPlayingChangeCallback = true;
}
void AAdsManager::OnRewardedVideoPlayingChange(bool playing) {
    _rewardedVideoPlayingState = playing;
    _invokeRewardedVideoPlayingChangeCallback = true;
}
void AAdsManager::OnPopupLoaded(bool loaded) {
    _popupLoadedState = loaded;
    _invokePopupLoadedCallback = true;
}
void AAdsManager::OnInterstitialLoaded(bool loaded) {
    _interstitialLoadedState = loaded;
    _invokeInterstitialLoadedCallback = true;
}
void AAdsManager::OnOfferWallLoadedChange(bool loaded) {
    _offerWallLoadedState = loaded;
    _invokeOfferWallLoadedCallback = true;
}
void AAdsManager::OnOfferWallCurrencyChange(std::vector<OfferWallCurrencyUpdate> currencyUpdate) {
    _offerWallCurrencyUpdate = std::move(currencyUpdate);
    _invokeOfferWallCurrencyChangeCallback = true;
}

void AAdsManager::HandleUpdate() {
    // The exchange lowers the flag before dispatching, so a report made by a listener is not lost.
    // If it belongs to a step further down it goes out in this same update; if it belongs to this
    // step or an earlier one, it waits for the next.
    if (std::exchange(_invokeRewardedVideoAvailabilityChangeCallback, false))
        _availabilitySignal.Dispatch(_rewardedVideoLoadedState);
    // The result waits for the video to stop playing.
    if (_invokeRewardedVideoResultCallback && !_rewardedVideoPlayingState) {
        // The flag is lowered only here, not in the test, so a result held back by a playing video
        // stays pending across updates.
        _invokeRewardedVideoResultCallback = false;
        _resultSignal.Dispatch(_uniqueVideoID, _completed);
    }
    if (std::exchange(_invokeRewardedVideoPlayingChangeCallback, false))
        _playingSignal.Dispatch(_rewardedVideoPlayingState);
    if (std::exchange(_invokePopupLoadedCallback, false)) _popupLoadedSignal.Dispatch(_popupLoadedState);
    if (std::exchange(_invokePopupClosedCallback, false)) _popupClosedSignal.Dispatch();
    if (std::exchange(_invokeInterstitialLoadedCallback, false))
        _interstitialLoadedSignal.Dispatch(_interstitialLoadedState);
    if (std::exchange(_invokeInterstitialClosedCallback, false)) _interstitialClosedSignal.Dispatch();
    if (std::exchange(_invokeInterstitialFailedCallback, false)) _interstitialFailedSignal.Dispatch();
    if (std::exchange(_invokeOfferWallLoadedCallback, false)) _offerWallLoadedSignal.Dispatch(_offerWallLoadedState);
    if (std::exchange(_invokeOfferWallVisibleCallback, false)) _offerWallVisibleSignal.Dispatch(_offerWallVisibleState);
    if (std::exchange(_invokeOfferWallCurrencyChangeCallback, false)) {
        // Dropped once published; a report a listener brings meanwhile waits for the next frame.
        std::vector<OfferWallCurrencyUpdate> update = std::move(_offerWallCurrencyUpdate);
        // Has to come before the dispatch: clearing afterwards would wipe a list that a listener
        // had recorded meanwhile.
        _offerWallCurrencyUpdate.clear();
        _offerWallCurrencySignal.Dispatch(std::move(update));
    }
}

void AAdsManager::OnDestroy() {
    AServiceManager<IAds>::OnDestroy();
    // The signals carry different argument types, so the loop reaches them through their common
    // base. A signal added to the class must be added here too, or its listeners stay attached.
    for (base::signals::IBaseSignal* signal : std::initializer_list<base::signals::IBaseSignal*>{
             &_availabilitySignal, &_resultSignal, &_playingSignal, &_interstitialLoadedSignal,
             &_interstitialClosedSignal, &_interstitialFailedSignal, &_popupLoadedSignal, &_popupClosedSignal,
             &_bannerVisibilitySignal, &_offerWallLoadedSignal, &_offerWallVisibleSignal, &_offerWallCurrencySignal})
        signal->RemoveAllListeners();
}

} // namespace quarnis
