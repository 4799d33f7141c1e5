/*
 * Forwards each request to the matching unit of the single provider, fetching the unit on every
 * call so that a changed provider takes effect at once. The live methods do not look at
 * remove-ads, while showing a popup or a banner tests it here. `_bannerVisible` joins the banner
 * calls: hiding and destroying do nothing unless a show has succeeded.
 */
#include "services/ads/SingleAdsManager.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(SingleAdsManager, "Vanto.Ads.SingleAdsManager", "Vanto", BaseAdsManager);

bool SingleAdsManager::IsLiveInterstitialReady() const {
    const IInterstitialAds* unit = InterstitialUnit();
    return unit != nullptr && unit->IsLoaded({});
}
bool SingleAdsManager::IsLiveRewardedVideoReady() const {
    const IRewardedVideoAds* unit = VideoUnit();
    return unit != nullptr && unit->IsLoaded({});
}
bool SingleAdsManager::IsLiveOfferWallReady() const {
    const IOfferWallAds* unit = OfferWallUnit();
    return unit != nullptr && unit->IsLoaded();
}
bool SingleAdsManager::IsPopupReady() const {
    const IPopupAds* unit = PopupUnit();
    return unit != nullptr && unit->IsLoaded({});
}
bool SingleAdsManager::IsBannerReady() const {
    const IBannerAds* unit = BannerUnit();
    // The call carries no position or size, so the answer holds for a normal-sized banner at the
    // top only.
    return unit != nullptr && unit->IsLoaded(BannerPosition::Top, BannerSize::Normal);
}

// The placement is dropped: the unit is asked to show with a default argument.
bool SingleAdsManager::ShowLiveInterstitialIfReady(const std::string&) {
    IInterstitialAds* unit = InterstitialUnit();
    return unit != nullptr && unit->ShowIfReady({});
}
// The location id travels as the video's unique id and comes back in the result.
bool SingleAdsManager::ShowLiveRewardedVideoIfReady(const std::string& placementID) {
    IRewardedVideoAds* unit = VideoUnit();
    return unit != nullptr && unit->ShowIfReady(placementID, {});
}
bool SingleAdsManager::ShowLiveOfferWallIfReady(const std::string& placementID) {
    IOfferWallAds* unit = OfferWallUnit();
    return unit != nullptr && unit->ShowIfReady(placementID);
}
OfferWallCurrencyPromisePtr SingleAdsManager::GetLiveOfferWallCurrencyUpdate() {
    IOfferWallAds* unit = OfferWallUnit();
    // Can be null, so the receiver has to test the promise before using it.
    return unit != nullptr ? unit->GetCurrencyUpdate() : nullptr;
}

// The source is not passed on either; remove-ads is tested before the unit is looked up.
bool SingleAdsManager::ShowPopupIfReady(const std::string&) {
    if (HasRemoveAds()) return false;
    IPopupAds* unit = PopupUnit();
    return unit != nullptr && unit->ShowIfReady({}, {});
}

// Remove-ads does not stop preloading. True means that a unit received the request, not that a
// banner has loaded.
bool SingleAdsManager::PreloadBanner(BannerPosition position, BannerSize size) {
    IBannerAds* unit = BannerUnit();
    if (unit == nullptr) return false;
    unit->Preload(position, size);
    return true;
}

bool SingleAdsManager::ShowBannerIfReady(BannerPosition position, BannerSize size) {
    IBannerAds* unit = BannerUnit();
    if (HasRemoveAds() || unit == nullptr) return false;
    // The unit may still refuse, so its answer is stored, and listeners are told only when the
    // banner really shows.
    _bannerVisible = unit->ShowIfReady(position, size);
    if (!_bannerVisible) return false;
    OnBannerVisibilityChange(true);
    return true;
}

void SingleAdsManager::HideBanner(BannerPosition position) {
    IBannerAds* unit = BannerUnit();
    if (unit == nullptr || !_bannerVisible) return;
    unit->Hide(position);
    OnBannerVisibilityChange(false);
}

void SingleAdsManager::DestroyBanner() {
    IBannerAds* unit = BannerUnit();
    if (unit == nullptr || !_bannerVisible) return;
    unit->DestroyBanner();
    OnBannerVisibilityChange(false);
}

std::vector<AAdverts*> SingleAdsManager::GetAdverts() {
    std::vector<AAdverts*> adverts;
    // An empty reference gives an empty list, not a null entry.
    if (AAdverts* provider = Adverts.Get()) adverts.push_back(provider);
    return adverts;
}

} // namespace quarnis
