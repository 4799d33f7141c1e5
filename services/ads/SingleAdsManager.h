#pragma once
// The advert service over one provider: every live answer comes from `Adverts`' units, and a missing
// provider or unit answers false (and no credit promise) without throwing. Remove-ads lives in memory.

#include "services/ads/AAdverts.h"
#include "services/ads/BaseAdsManager.h"

#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace quarnis {

class SingleAdsManager : public BaseAdsManager {
public:
    bool HasRemoveAds() const override { return _HasRemoveAds; }
    void SetHasRemoveAds(bool value) override { _HasRemoveAds = value; }
    bool IsPopupReady() const override;
    bool IsBannerReady() const override;
    bool ShowPopupIfReady(const std::string& source) override;
    bool PreloadBanner(BannerPosition position, BannerSize size) override;
    bool ShowBannerIfReady(BannerPosition position, BannerSize size) override;
    void HideBanner(BannerPosition position) override;
    void DestroyBanner() override;
    std::vector<AAdverts*> GetAdverts() override;
    using BaseAdsManager::GetAdverts;

    template <class V>
    void Fields(V& v) {
        BaseAdsManager::Fields(v);
        v("Adverts", Adverts);
    }

    engine::Ref<AAdverts> Adverts;

protected:
    bool IsLiveInterstitialReady() const override;
    bool IsLiveRewardedVideoReady() const override;
    bool IsLiveOfferWallReady() const override;
    void OnStart() override { LinkAdvertSignals(Adverts.Get()); }
    bool ShowLiveInterstitialIfReady(const std::string& placementID) override;
    bool ShowLiveRewardedVideoIfReady(const std::string& placementID) override;
    bool ShowLiveOfferWallIfReady(const std::string& placementID) override;
    OfferWallCurrencyPromisePtr GetLiveOfferWallCurrencyUpdate() override;

private:
    IBannerAds* BannerUnit() const { return Adverts.Get() != nullptr ? Adverts.Get()->Banner() : nullptr; }
    IPopupAds* PopupUnit() const { return Adverts.Get() != nullptr ? Adverts.Get()->Popup() : nullptr; }
    IInterstitialAds* InterstitialUnit() const {
        return Adverts.Get() != nullptr ? Adverts.Get()->Interstitial() : nullptr;
    }
    IRewardedVideoAds* VideoUnit() const { return Adverts.Get() != nullptr ? Adverts.Get()->RewardedVideo() : nullptr; }
    IOfferWallAds* OfferWallUnit() const { return Adverts.Get() != nullptr ? Adverts.Get()->OfferWall() : nullptr; }

    // The designer name `HasRemoveAds` is the accessor's; the field keeps it with an underscore.
    bool _HasRemoveAds = false;
    bool _bannerVisible = false;
};

} // namespace quarnis
