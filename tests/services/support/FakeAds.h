#pragma once
// A scriptable advert service for tests: readiness, the turned-off flags and remove-ads as set, the
// service's gates (remove-ads refuses interstitials and popups; rewarded videos only when also turned
// off; one video at a time), and a started video answered by the test with FinishVideo. Register it
// with RegisterService<IAds>(&ads) on a world that has a game object.

#include "services/ads/IAds.h"

#include <string>
#include <vector>

namespace quarnis::test {

class FakeAds : public IAds {
public:
    // Scripted answers.
    bool rewardedVideoReady = true;
    bool interstitialReady = true;
    bool popupReady = false;
    bool bannerReady = false;
    bool offerWallReady = false;
    bool rewardedVideoTurnedOff = false;
    bool offerWallTurnedOff = false;
    // Refuses every rewarded video even when it would be ready (the unit failing to start).
    bool refuseStart = false;

    // What was asked.
    std::vector<std::string> videoRequests;     // every ShowRewardedVideoIfReady, refused or not
    std::vector<std::string> startedVideos;     // the location ids of the videos that started
    std::vector<std::string> interstitialShows; // the sources of the interstitials that showed
    int availabilityUpdates = 0;

    bool IsInterstitialReady() const override { return !_hasRemoveAds && interstitialReady; }
    bool IsPopupReady() const override { return popupReady; }
    bool IsRewardedVideoReady() const override { return !VideosRefused() && rewardedVideoReady; }
    bool IsBannerReady() const override { return bannerReady; }
    bool IsOfferWallReady() const override { return !(_hasRemoveAds && offerWallTurnedOff) && offerWallReady; }
    bool IsRewardedVideoTurnedOff() const override { return rewardedVideoTurnedOff; }
    bool IsOfferWallTurnedOff() const override { return offerWallTurnedOff; }
    bool HasRemoveAds() const override { return _hasRemoveAds; }
    void SetHasRemoveAds(bool value) override { _hasRemoveAds = value; }
    bool IsDeveloper() const override { return _isDeveloper; }
    void SetIsDeveloper(bool value) override { _isDeveloper = value; }
    bool ShowMockAds() const override { return _isDeveloper; }
    bool IsVideoPlaying() const override { return !_playing.empty(); }
    bool IsOfferWallOpen() const override { return false; }

    base::signals::Signal<bool>& OnRewardedVideoAvailabilityChangeSignal() override { return _availability; }
    base::signals::Signal<std::string, bool>& OnRewardedVideoResultSignal() override { return _result; }
    base::signals::Signal<bool>& OnRewardedVideoPlayingChangeSignal() override { return _playingChange; }
    base::signals::Signal<bool>& OnInterstitialLoadedSignal() override { return _interstitialLoaded; }
    base::signals::Signal<>& OnInterstitialClosedSignal() override { return _interstitialClosed; }
    base::signals::Signal<>& OnInterstitialFailedSignal() override { return _interstitialFailed; }
    base::signals::Signal<bool>& OnPopupLoadedSignal() override { return _popupLoaded; }
    base::signals::Signal<>& OnPopupClosedSignal() override { return _popupClosed; }
    base::signals::Signal<bool>& OnBannerVisibilityChangSignal() override { return _bannerVisibility; }
    base::signals::Signal<bool>& OnOfferWallLoadedChangeSignal() override { return _offerWallLoaded; }
    base::signals::Signal<bool>& OnOfferWallVisibleChangeSignal() override { return _offerWallVisible; }
    base::signals::Signal<std::vector<OfferWallCurrencyUpdate>>& OnOfferWallCurrencyChangeSignal() override {
        return _offerWallCurrency;
    }

    bool ShowInterstitialIfReady(const std::string& source) override {
        if (!IsInterstitialReady()) return false;
        interstitialShows.push_back(source);
        return true;
    }
    bool ShowPopupIfReady(const std::string&) override { return !_hasRemoveAds && popupReady; }
    bool ShowRewardedVideoIfReady(const std::string& locationID) override {
        videoRequests.push_back(locationID);
        if (VideosRefused() || refuseStart || !rewardedVideoReady || IsVideoPlaying()) return false;
        _playing = locationID;
        startedVideos.push_back(locationID);
        _playingChange.Dispatch(true);
        return true;
    }
    bool ShowBannerIfReady(BannerPosition, BannerSize) override { return !_hasRemoveAds && bannerReady; }
    void HideBanner(BannerPosition) override {}
    bool ShowOfferWallIfReady(const std::string&) override { return IsOfferWallReady(); }
    // The promise handed to the next credit queries (none: no offer wall).
    OfferWallCurrencyPromisePtr currencyUpdate;
    OfferWallCurrencyPromisePtr GetOfferWallCurrencyUpdate() override { return currencyUpdate; }
    // The providers GetAdverts answers with.
    std::vector<AAdverts*> adverts;
    std::vector<AAdverts*> GetAdverts() override { return adverts; }
    using IAds::GetAdverts;
    void UpdateRewardedVideoAvailability() override {
        ++availabilityUpdates;
        _availability.Dispatch(IsRewardedVideoReady());
    }

    // The playing video closes: its result is published under its location id, then the playing
    // change. Nothing happens when no video plays.
    void FinishVideo(bool watched) {
        if (_playing.empty()) return;
        const std::string locationID = _playing;
        _playing.clear();
        _result.Dispatch(locationID, watched);
        _playingChange.Dispatch(false);
    }
    // A result under any location id, as another button's video would publish it.
    void PublishResult(const std::string& locationID, bool watched) { _result.Dispatch(locationID, watched); }
    // The video's availability changes and is published.
    void SetRewardedVideoReady(bool ready) {
        rewardedVideoReady = ready;
        _availability.Dispatch(IsRewardedVideoReady());
    }
    const std::string& PlayingLocation() const { return _playing; }

private:
    bool VideosRefused() const { return _hasRemoveAds && rewardedVideoTurnedOff; }

    bool _hasRemoveAds = false;
    bool _isDeveloper = false;
    std::string _playing;
    base::signals::Signal<bool> _availability;
    base::signals::Signal<std::string, bool> _result;
    base::signals::Signal<bool> _playingChange;
    base::signals::Signal<bool> _interstitialLoaded;
    base::signals::Signal<> _interstitialClosed;
    base::signals::Signal<> _interstitialFailed;
    base::signals::Signal<bool> _popupLoaded;
    base::signals::Signal<> _popupClosed;
    base::signals::Signal<bool> _bannerVisibility;
    base::signals::Signal<bool> _offerWallLoaded;
    base::signals::Signal<bool> _offerWallVisible;
    base::signals::Signal<std::vector<OfferWallCurrencyUpdate>> _offerWallCurrency;
};

} // namespace quarnis::test
