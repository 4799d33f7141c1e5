#pragma once
// The advert service's gates and muting over live providers. Remove-ads refuses interstitials outright;
// rewarded videos and the offer wall only when that kind is also turned off. The audio is muted while
// a rewarded video plays (always), while an interstitial shows and while the offer wall shows (each
// switchable); the hooks restore the earlier state. A refused or failed show changes nothing.

#include "services/ads/AAdsManager.h"

#include "engine/core/Ref.h"

#include <string>

namespace quarnis {

class AAdverts;

class BaseAdsManager : public AAdsManager {
public:
    enum class AdType { Interstitial = 0, RewardedVideo = 1, Popup = 2, OfferWall = 3 };

    bool IsInterstitialReady() const override;
    bool IsRewardedVideoReady() const override;
    bool IsOfferWallReady() const override;
    bool ShowInterstitialIfReady(const std::string& source) override;
    bool ShowRewardedVideoIfReady(const std::string& locationID) override;
    bool ShowOfferWallIfReady(const std::string& placementID) override;
    OfferWallCurrencyPromisePtr GetOfferWallCurrencyUpdate() override { return GetLiveOfferWallCurrencyUpdate(); }

    void OnInterstitialClosed() override;
    void OnInterstitialFailed() override;
    void OnRewardedVideoWatchResult(std::string uniqueVideoID, bool completed) override;
    void OnOfferWallVisibleChange(bool visible) override;

    // Subscribes the manager to the provider's enabled units as they are now.
    void LinkAdvertSignals(AAdverts* advertsSystem);
    // Tells the provider's enabled unit of that kind the placement, when it listens for shown adverts.
    // Throws std::out_of_range for a kind outside the four.
    static void NotifyListenerOnAdvertType(AAdverts* adverts, AdType adType, const std::string& placementID);

    template <class V>
    void Fields(V& v) {
        AAdsManager::Fields(v);
        v("MockAdverts", MockAdverts);
        v("MuteOnInterstitial", MuteOnInterstitial);
        v("MuteOnOfferWall", MuteOnOfferWall);
    }

    // A development provider (read by the priority strategy only).
    engine::Ref<AAdverts> MockAdverts;
    bool MuteOnInterstitial = true;
    bool MuteOnOfferWall = true;

protected:
    BaseAdsManager() = default;

    virtual bool IsLiveInterstitialReady() const = 0;
    virtual bool IsLiveRewardedVideoReady() const = 0;
    virtual bool IsLiveOfferWallReady() const = 0;
    // Runs when the component starts.
    virtual void OnStart() {}
    virtual void MuteSoundsAndMusic() {}
    virtual void UnmuteSoundsAndMusic() {}
    virtual bool ShowLiveInterstitialIfReady(const std::string& placementID) = 0;
    virtual bool ShowLiveRewardedVideoIfReady(const std::string& placementID) = 0;
    virtual bool ShowLiveOfferWallIfReady(const std::string& placementID) = 0;
    virtual OfferWallCurrencyPromisePtr GetLiveOfferWallCurrencyUpdate() = 0;

    void Start() override { OnStart(); }
};

} // namespace quarnis
