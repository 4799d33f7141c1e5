/*
 * Puts remove-ads checks and audio muting around the live calls that a strategy implements. A show
 * request passes the gate, then the live call, and mutes only once that call succeeds. The way
 * back runs through the provider signals connected in LinkAdvertSignals: they reach the event
 * hooks here, which restore the audio before handing the event to AAdsManager. Without that link,
 * a provider's close event would not reach the hook that lifts the mute.
 */
#include "services/ads/BaseAdsManager.h"

#include "services/ads/AAdverts.h"
#include "services/ads/IOnAdShownListener.h"

#include "engine/assets/DescribedTypeOf.h"

#include <stdexcept>
#include <string>

namespace quarnis {

ENGINE_REGISTER_TYPE(BaseAdsManager, "Vanto.Ads.BaseAdsManager", "Vanto", AAdsManager).Abstract();

bool BaseAdsManager::IsInterstitialReady() const { return !HasRemoveAds() && IsLiveInterstitialReady(); }

bool BaseAdsManager::IsRewardedVideoReady() const {
    // Both conditions must hold to refuse: an owner of remove-ads whose videos are not turned off
    // still gets the live provider's answer.
    return !(HasRemoveAds() && IsRewardedVideoTurnedOff()) && IsLiveRewardedVideoReady();
}

bool BaseAdsManager::IsOfferWallReady() const {
    return !(HasRemoveAds() && IsOfferWallTurnedOff()) && IsLiveOfferWallReady();
}

bool BaseAdsManager::ShowInterstitialIfReady(const std::string& source) {
    // The gate comes first, so for an owner of remove-ads the live show is not even attempted.
    if (HasRemoveAds() || !ShowLiveInterstitialIfReady(source)) return false;
    if (MuteOnInterstitial) MuteSoundsAndMusic();
    return true;
}

bool BaseAdsManager::ShowRewardedVideoIfReady(const std::string& locationID) {
    if (HasRemoveAds() && IsRewardedVideoTurnedOff()) return false;
    if (!ShowLiveRewardedVideoIfReady(locationID)) return false;
    MuteSoundsAndMusic();
    // Set only after the live show has succeeded, so a refused request leaves both playing flags
    // as they were.
    _rewardedVideoPlayingState = true;
    _invokeRewardedVideoPlayingChangeCallback = true;
    return true;
}

bool BaseAdsManager::ShowOfferWallIfReady(const std::string& placementID) {
    if (HasRemoveAds() && IsOfferWallTurnedOff()) return false;
    if (!ShowLiveOfferWallIfReady(placementID)) return false;
    if (MuteOnOfferWall) MuteSoundsAndMusic();
    return true;
}

void BaseAdsManager::OnInterstitialClosed() {
    // The switch is read again at closing, so it must keep its value while an interstitial shows;
    // otherwise the mute and the restore no longer pair up.
    if (MuteOnInterstitial) UnmuteSoundsAndMusic();
    AAdsManager::OnInterstitialClosed();
}

void BaseAdsManager::OnInterstitialFailed() {
    if (MuteOnInterstitial) UnmuteSoundsAndMusic();
    AAdsManager::OnInterstitialFailed();
}

void BaseAdsManager::OnRewardedVideoWatchResult(std::string uniqueVideoID, bool completed) {
    // Unconditional, like the mute in ShowRewardedVideoIfReady, and done whether or not the video
    // was completed.
    UnmuteSoundsAndMusic();
    AAdsManager::OnRewardedVideoWatchResult(std::move(uniqueVideoID), completed);
}

void BaseAdsManager::OnOfferWallVisibleChange(bool visible) {
    // Only hiding restores the audio. The mute was already made in ShowOfferWallIfReady, so a
    // report of becoming visible is just passed on.
    if (MuteOnOfferWall && !visible) UnmuteSoundsAndMusic();
    AAdsManager::OnOfferWallVisibleChange(visible);
}

// A unit that is absent or disabled at this moment comes back null and is skipped, so enabling it
// later does not connect it. The callbacks name AAdsManager's methods, but virtual dispatch still
// leads to the overrides in this class, such as OnInterstitialClosed with its unmuting.
void BaseAdsManager::LinkAdvertSignals(AAdverts* advertsSystem) {
    if (advertsSystem == nullptr) return;
    if (IRewardedVideoAds* video = advertsSystem->RewardedVideo()) {
        video->OnVideoWatchResultSignal().AddListener(
            base::signals::Signal<std::string, bool>::Callback::Bind(this, &AAdsManager::OnRewardedVideoWatchResult));
        video->OnVideoLoadedChangeSignal().AddListener(
            base::signals::Signal<bool>::Callback::Bind(this, &AAdsManager::OnRewardedVideoAvailabilityChange));
        video->OnVideoClosedSignal().AddListener(
            base::signals::Signal<>::Callback::Bind(this, &AAdsManager::OnRewardedVideoClosed));
    }
    if (IInterstitialAds* interstitial = advertsSystem->Interstitial()) {
        interstitial->OnInterstitialLoadedChangeSignal().AddListener(
            base::signals::Signal<bool>::Callback::Bind(this, &AAdsManager::OnInterstitialLoaded));
        interstitial->OnInterstitialClosedSignal().AddListener(
            base::signals::Signal<>::Callback::Bind(this, &AAdsManager::OnInterstitialClosed));
        interstitial->OnInterstitialFailedSignal().AddListener(
            base::signals::Signal<>::Callback::Bind(this, &AAdsManager::OnInterstitialFailed));
    }
    if (IPopupAds* popup = advertsSystem->Popup()) {
        popup->OnPopupLoadedChangeSignal().AddListener(
            base::signals::Signal<bool>::Callback::Bind(this, &AAdsManager::OnPopupLoaded));
        popup->OnPopupClosedSignal().AddListener(
            base::signals::Signal<>::Callback::Bind(this, &AAdsManager::OnPopupClosed));
    }
    if (IOfferWallAds* wall = advertsSystem->OfferWall()) {
        wall->OnOfferWallLoadedChangeSignal().AddListener(
            base::signals::Signal<bool>::Callback::Bind(this, &AAdsManager::OnOfferWallLoadedChange));
        wall->OnOfferWallVisibleChangeSignal().AddListener(
            base::signals::Signal<bool>::Callback::Bind(this, &AAdsManager::OnOfferWallVisibleChange));
        wall->OnOfferWallCurrencyChangeSignal().AddListener(
            base::signals::Signal<std::vector<OfferWallCurrencyUpdate>>::Callback::Bind(
                this, &AAdsManager::OnOfferWallCurrencyChange));
    }
}

void BaseAdsManager::NotifyListenerOnAdvertType(AAdverts* adverts, AdType adType, const std::string& placementID) {
    if (adverts == nullptr) {
        // The kind is checked even without a provider, so a bad value fails the same way in both
        // cases: 4 throws, while 2 returns quietly.
        if (static_cast<int>(adType) < 0 || static_cast<int>(adType) > 3) throw std::out_of_range("adType");
        return;
    }
    // A dynamic_cast of null gives null, so a missing unit and a unit that does not implement the
    // listener interface end alike: nobody is told.
    IOnAdShownListener* listener = nullptr;
    switch (adType) {
    case AdType::Interstitial: listener = dynamic_cast<IOnAdShownListener*>(adverts->Interstitial()); break;
    case AdType::RewardedVideo: listener = dynamic_cast<IOnAdShownListener*>(adverts->RewardedVideo()); break;
    case AdType::Popup: listener = dynamic_cast<IOnAdShownListener*>(adverts->Popup()); break;
    case AdType::OfferWall: listener = dynamic_cast<IOnAdShownListener*>(adverts->OfferWall()); break;
    default: throw std::out_of_range("adType");
    }
    if (listener != nullptr) listener->OnAdShown(placementID);
}

} // namespace quarnis
