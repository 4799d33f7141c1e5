#pragma once
// An advert provider: a scene component carrying up to five advert units on its own object, one per
// kind. A unit is handed out only while its component exists and is enabled, so a unit that switches
// itself off drops out of the service.

#include "services/ads/IBannerAds.h"
#include "services/ads/IInterstitialAds.h"
#include "services/ads/IOfferWallAds.h"
#include "services/ads/IPopupAds.h"
#include "services/ads/IRewardedVideoAds.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"

namespace quarnis {

class AAdverts : public engine::ScriptBehaviour {
public:
    IBannerAds* Banner() const { return Live(_banner, _bannerMB); }
    IPopupAds* Popup() const { return Live(_popup, _popupMB); }
    IInterstitialAds* Interstitial() const { return Live(_interstitial, _interstitialMB); }
    IRewardedVideoAds* RewardedVideo() const { return Live(_rewardedVideo, _rewardedVideoMB); }
    IOfferWallAds* OfferWall() const { return Live(_offerWall, _offerWallMB); }

    template <class V>
    void Fields(V& v) {
        v("SetDontDestroyOnLoad", SetDontDestroyOnLoad);
    }

    // Keep the provider's object across scene loads.
    bool SetDontDestroyOnLoad = true;

protected:
    AAdverts() = default;

    void Awake() override;
    void OnDestroy() override;

private:
    template <class T>
    static T* Live(T* unit, const engine::Ref<engine::Behaviour>& component) {
        const engine::Behaviour* behaviour = component.Get();
        return unit != nullptr && behaviour != nullptr && behaviour->Enabled() ? unit : nullptr;
    }
    template <class T>
    void Find(T*& unit, engine::Ref<engine::Behaviour>& component);

    IBannerAds* _banner = nullptr;
    IInterstitialAds* _interstitial = nullptr;
    IPopupAds* _popup = nullptr;
    IRewardedVideoAds* _rewardedVideo = nullptr;
    IOfferWallAds* _offerWall = nullptr;
    engine::Ref<engine::Behaviour> _bannerMB;
    engine::Ref<engine::Behaviour> _interstitialMB;
    engine::Ref<engine::Behaviour> _popupMB;
    engine::Ref<engine::Behaviour> _rewardedVideoMB;
    engine::Ref<engine::Behaviour> _offerWallMB;
};

} // namespace quarnis
