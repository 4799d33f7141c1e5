/*
 * Chooses a provider's unit for each request and passes the request on. Highest walks the three
 * groups, and the GetHighestPriority methods give it the test for their kind of advert; readiness
 * checks and show calls each search again, so no winner is remembered between them. Banners
 * differ: the chosen unit is held across preload, show, hide and destroy, paired with a reference
 * that tells whether it still exists. Providers are notified of an advert only after its show call
 * has succeeded.
 */
#include "services/ads/PriorityAdsManager.h"

#include "engine/assets/DescribedTypeOf.h"

#include <stdexcept>

namespace quarnis {

ENGINE_REGISTER_TYPE(PriorityAdsManager, "Vanto.Ads.PriorityAdsManager", "Vanto", BaseAdsManager);

// `pick` returns the unit to use or null to move on to the next provider, so the kind of advert
// and the loaded test are both decided by the caller.
template <class Unit, class Pick>
Unit* PriorityAdsManager::Highest(std::int32_t start, Pick pick) const {
    for (const engine::Ref<AAdverts>& provider : FirstPriority)
        if (Unit* unit = provider.Get() != nullptr ? pick(*provider.Get()) : nullptr) return unit;
    // Signed 64-bit arithmetic keeps i + start from overflowing. An empty group gives count 0, so
    // the loop body, and with it the division by count, never runs.
    const auto count = static_cast<std::int64_t>(MiddleRoundRobin.size());
    for (std::int64_t i = 0; i < count; ++i) {
        // The second remainder brings a negative start into range. With count 3 and start -1, i =
        // 0 gives -1, then 2, so the order is 2, 0, 1; with start 1 it is 1, 2, 0.
        const std::int64_t at = ((i + start) % count + count) % count;
        const engine::Ref<AAdverts>& provider = MiddleRoundRobin[static_cast<std::size_t>(at)];
        if (Unit* unit = provider.Get() != nullptr ? pick(*provider.Get()) : nullptr) return unit;
    }
    for (const engine::Ref<AAdverts>& provider : BackFill)
        if (Unit* unit = provider.Get() != nullptr ? pick(*provider.Get()) : nullptr) return unit;
    return nullptr;
}

IInterstitialAds* PriorityAdsManager::GetHighestPriorityLoadedInterstitial() const {
    return Highest<IInterstitialAds>(_roundRobinInterstitialIndex, [](const AAdverts& adverts) {
        IInterstitialAds* unit = adverts.Interstitial();
        return unit != nullptr && unit->IsLoaded({}) ? unit : nullptr;
    });
}

IPopupAds* PriorityAdsManager::GetHighestPriorityLoadedPopup() const {
    return Highest<IPopupAds>(_roundRobinPopupIndex, [](const AAdverts& adverts) {
        IPopupAds* unit = adverts.Popup();
        return unit != nullptr && unit->IsLoaded({}) ? unit : nullptr;
    });
}

IRewardedVideoAds* PriorityAdsManager::GetHighestPriorityLoadedVideo() const {
    return Highest<IRewardedVideoAds>(_roundRobinVideoIndex, [](const AAdverts& adverts) {
        IRewardedVideoAds* unit = adverts.RewardedVideo();
        return unit != nullptr && unit->IsLoaded({}) ? unit : nullptr;
    });
}

// The size does not take part.
IBannerAds* PriorityAdsManager::GetHighestPriorityBanner(bool requireLoaded, BannerPosition bannerPosition,
                                                         BannerSize) const {
    // Without requireLoaded the first provider that has a banner unit wins, loaded or not;
    // preloading needs this, as nothing may be loaded yet.
    return Highest<IBannerAds>(_roundRobinBannerIndex, [&](const AAdverts& adverts) {
        IBannerAds* unit = adverts.Banner();
        return unit != nullptr && (!requireLoaded || unit->IsLoaded(bannerPosition, BannerSize::Normal)) ? unit
                                                                                                         : nullptr;
    });
}

bool PriorityAdsManager::IsBannerReady() const {
    throw std::logic_error("PriorityAdsManager.IsBannerReady is not implemented");
}

// Null both when no offer-wall provider is set and when the provider has no such unit, so callers
// need a single test.
IOfferWallAds* PriorityAdsManager::OfferWallUnit() const {
    return AdvertsWithOfferWall.Get() != nullptr ? AdvertsWithOfferWall.Get()->OfferWall() : nullptr;
}

bool PriorityAdsManager::IsLiveOfferWallReady() const {
    const IOfferWallAds* unit = OfferWallUnit();
    return unit != nullptr && unit->IsLoaded();
}

// The placement is not given to the unit; ShowInterstitialIfReady passes it to the providers
// afterwards.
bool PriorityAdsManager::ShowLiveInterstitialIfReady(const std::string&) {
    IInterstitialAds* unit = GetHighestPriorityLoadedInterstitial();
    return unit != nullptr && unit->ShowIfReady({});
}

bool PriorityAdsManager::ShowLiveRewardedVideoIfReady(const std::string& placementID) {
    IRewardedVideoAds* unit = GetHighestPriorityLoadedVideo();
    return unit != nullptr && unit->ShowIfReady(placementID, {});
}

bool PriorityAdsManager::ShowLiveOfferWallIfReady(const std::string& placementID) {
    IOfferWallAds* unit = OfferWallUnit();
    return unit != nullptr && unit->ShowIfReady(placementID);
}

OfferWallCurrencyPromisePtr PriorityAdsManager::GetLiveOfferWallCurrencyUpdate() {
    if (IOfferWallAds* unit = OfferWallUnit()) return unit->GetCurrencyUpdate();
    // A failed promise instead of null lets the caller treat a missing offer wall like any other
    // failed request.
    return OfferWallCurrencyPromise::FailedWith("OfferWall not available");
}

bool PriorityAdsManager::ShowInterstitialIfReady(const std::string& placementID) {
    // The base class decides whether an advert is shown; on false no provider hears of the
    // placement.
    if (!BaseAdsManager::ShowInterstitialIfReady(placementID)) return false;
    NotifyOnShownListeners(AdType::Interstitial, placementID);
    return true;
}

bool PriorityAdsManager::ShowRewardedVideoIfReady(const std::string& placementID) {
    if (!BaseAdsManager::ShowRewardedVideoIfReady(placementID)) return false;
    NotifyOnShownListeners(AdType::RewardedVideo, placementID);
    return true;
}

bool PriorityAdsManager::ShowOfferWallIfReady(const std::string& placementID) {
    if (!BaseAdsManager::ShowOfferWallIfReady(placementID)) return false;
    NotifyOnShownListeners(AdType::OfferWall, placementID);
    return true;
}

bool PriorityAdsManager::ShowPopupIfReady(const std::string& placementID) {
    // This method does not go through the base class's show call, so it tests remove-ads itself.
    if (HasRemoveAds()) return false;
    IPopupAds* unit = GetHighestPriorityLoadedPopup();
    if (unit == nullptr || !unit->ShowIfReady(placementID, {})) return false;
    NotifyOnShownListeners(AdType::Popup, placementID);
    return true;
}

void PriorityAdsManager::NotifyOnShownListeners(AdType adType, const std::string& placementID) {
    // Checked before the loop, so a value outside 0 to 3 throws before any provider has been told.
    if (static_cast<int>(adType) < 0 || static_cast<int>(adType) > 3) throw std::out_of_range("adType");
    for (const AdvertsArray* group : {&FirstPriority, &MiddleRoundRobin, &BackFill})
        for (const engine::Ref<AAdverts>& provider : *group)
            NotifyListenerOnAdvertType(provider.Get(), adType, placementID);
}

bool PriorityAdsManager::PreloadBanner(BannerPosition position, BannerSize size) {
    // The raw interface pointer cannot show that its component was destroyed, but the reference
    // can. It must be asked first, so that a dead unit is dropped and a new one chosen instead of
    // being called.
    if (_currentBannerComponent.Get() == nullptr) _currentBannerAds = nullptr;
    if (_currentBannerAds == nullptr) {
        _currentBannerAds = GetHighestPriorityBanner(false, position, size);
        // The cast gives null for a unit that is not a component; such a unit is then chosen anew
        // on each call and is out of reach of HideBanner and DestroyBanner.
        _currentBannerComponent = dynamic_cast<engine::Component*>(_currentBannerAds);
    }
    if (_currentBannerAds == nullptr) return false;
    _currentBannerAds->Preload(position, size);
    return true;
}

bool PriorityAdsManager::ShowBannerIfReady(BannerPosition position, BannerSize size) {
    if (HasRemoveAds()) return false;
    if (_currentBannerComponent.Get() == nullptr) _currentBannerAds = nullptr;
    // A unit already held, for example from PreloadBanner, stays in use even if a provider of
    // higher priority has loaded since. If it refuses to show, the call returns false without
    // trying another provider.
    if (_currentBannerAds == nullptr) {
        _currentBannerAds = GetHighestPriorityBanner(true, position, size);
        _currentBannerComponent = dynamic_cast<engine::Component*>(_currentBannerAds);
    }
    if (_currentBannerAds == nullptr) return false;
    _bannerVisible = _currentBannerAds->ShowIfReady(position, size);
    if (!_bannerVisible) return false;
    OnBannerVisibilityChange(true);
    return true;
}

void PriorityAdsManager::HideBanner(BannerPosition position) {
    // The component reference is set together with `_currentBannerAds`, so a live component also
    // means that pointer is not null and can be used below.
    if (_currentBannerComponent.Get() == nullptr || !_bannerVisible) return;
    _currentBannerAds->Hide(position);
    OnBannerVisibilityChange(false);
}

void PriorityAdsManager::DestroyBanner() {
    // Visibility is not required: a banner that was only preloaded is destroyed too, and listeners
    // are then told false although it never appeared.
    if (_currentBannerComponent.Get() == nullptr) return;
    _currentBannerAds->DestroyBanner();
    _bannerVisible = false;
    OnBannerVisibilityChange(false);
}

std::vector<AAdverts*> PriorityAdsManager::GetAdverts() {
    std::vector<AAdverts*> adverts;
    for (const AdvertsArray* group : {&FirstPriority, &MiddleRoundRobin, &BackFill})
        for (const engine::Ref<AAdverts>& provider : *group) adverts.push_back(provider.Get());
    // An unset mock adds no entry, so a null in the result comes from an empty slot in a group.
    if (AAdverts* mock = MockAdverts.Get()) adverts.push_back(mock);
    return adverts;
}

void PriorityAdsManager::LinkSignalsInPriorityArray(const AdvertsArray& priorityAdvertsArray) {
    for (const engine::Ref<AAdverts>& provider : priorityAdvertsArray) LinkAdvertSignals(provider.Get());
}

void PriorityAdsManager::OnStart() {
    LinkSignalsInPriorityArray(FirstPriority);
    LinkSignalsInPriorityArray(MiddleRoundRobin);
    LinkSignalsInPriorityArray(BackFill);
}

} // namespace quarnis
