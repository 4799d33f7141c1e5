#pragma once
// The advert service over several providers in three groups searched in order: first priority (in
// array order), a middle group from a rotating start per kind (each start stays 0: nothing advances
// it), and back-fill; the first provider with a loaded unit of the wanted kind serves. One further
// provider serves the offer wall. After each advert shown every grouped provider's unit of that kind is
// told the placement when it listens for shown adverts. Empty slots are skipped.

#include "services/ads/AAdverts.h"
#include "services/ads/BaseAdsManager.h"

#include "engine/core/Ref.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quarnis {

class PriorityAdsManager : public BaseAdsManager {
public:
    using AdvertsArray = std::vector<engine::Ref<AAdverts>>;

    bool HasRemoveAds() const override { return _HasRemoveAds; }
    void SetHasRemoveAds(bool value) override { _HasRemoveAds = value; }
    bool IsPopupReady() const override { return GetHighestPriorityLoadedPopup() != nullptr; }
    // Not implemented: nothing asks for it. Throws std::logic_error.
    bool IsBannerReady() const override;
    bool ShowInterstitialIfReady(const std::string& placementID) override;
    bool ShowRewardedVideoIfReady(const std::string& placementID) override;
    bool ShowOfferWallIfReady(const std::string& placementID) override;
    bool ShowPopupIfReady(const std::string& placementID) override;
    bool PreloadBanner(BannerPosition position, BannerSize size) override;
    bool ShowBannerIfReady(BannerPosition position, BannerSize size) override;
    void HideBanner(BannerPosition position) override;
    void DestroyBanner() override;
    // The three groups in order, empty slots included, then the development provider when set.
    std::vector<AAdverts*> GetAdverts() override;
    using BaseAdsManager::GetAdverts;

    void LinkSignalsInPriorityArray(const AdvertsArray& priorityAdvertsArray);
    void NotifyOnShownListeners(AdType adType, const std::string& placementID);
    IInterstitialAds* GetHighestPriorityLoadedInterstitial() const;
    IPopupAds* GetHighestPriorityLoadedPopup() const;
    IRewardedVideoAds* GetHighestPriorityLoadedVideo() const;
    IBannerAds* GetHighestPriorityBanner(bool requireLoaded, BannerPosition bannerPosition, BannerSize size) const;

    template <class V>
    void Fields(V& v) {
        BaseAdsManager::Fields(v);
        v("FirstPriority", FirstPriority);
        v("MiddleRoundRobin", MiddleRoundRobin);
        v("BackFill", BackFill);
        v("AdvertsWithOfferWall", AdvertsWithOfferWall);
    }

    AdvertsArray FirstPriority;
    AdvertsArray MiddleRoundRobin;
    AdvertsArray BackFill;
    engine::Ref<AAdverts> AdvertsWithOfferWall;

protected:
    bool IsLiveInterstitialReady() const override { return GetHighestPriorityLoadedInterstitial() != nullptr; }
    bool IsLiveRewardedVideoReady() const override { return GetHighestPriorityLoadedVideo() != nullptr; }
    bool IsLiveOfferWallReady() const override;
    void OnStart() override;
    bool ShowLiveInterstitialIfReady(const std::string& placementID) override;
    bool ShowLiveRewardedVideoIfReady(const std::string& placementID) override;
    bool ShowLiveOfferWallIfReady(const std::string& placementID) override;
    OfferWallCurrencyPromisePtr GetLiveOfferWallCurrencyUpdate() override;

private:
    // The first provider of the three groups (the middle one from `start`) for which `pick` gives a unit.
    template <class Unit, class Pick>
    Unit* Highest(std::int32_t start, Pick pick) const;
    IOfferWallAds* OfferWallUnit() const;

    bool _HasRemoveAds = false;
    std::int32_t _roundRobinInterstitialIndex = 0;
    std::int32_t _roundRobinVideoIndex = 0;
    std::int32_t _roundRobinBannerIndex = 0;
    std::int32_t _roundRobinPopupIndex = 0;
    IBannerAds* _currentBannerAds = nullptr;
    // Keeps the held banner unit from being used after its component is gone.
    engine::Ref<engine::Component> _currentBannerComponent;
    bool _bannerVisible = false;
};

} // namespace quarnis
