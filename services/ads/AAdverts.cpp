/*
 * Collects the advert units found on its own scene object when it awakes and drops them when it is
 * destroyed. Each unit is held twice, as a typed pointer and as an engine reference to the same
 * component.
 */
#include "services/ads/AAdverts.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"
#include "engine/scenes/Scenes.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(AAdverts, "Vanto.Ads.AAdverts", "Vanto", engine::ScriptBehaviour).Abstract();

template <class T>
void AAdverts::Find(T*& unit, engine::Ref<engine::Behaviour>& component) {
    unit = GetSceneObject()->GetComponent<T>();
    // Casts across from the unit's type to Behaviour; an absent unit, or one that is no Behaviour,
    // gives null here.
    component = dynamic_cast<engine::Behaviour*>(unit);
}

void AAdverts::Awake() {
    Find(_banner, _bannerMB);
    Find(_interstitial, _interstitialMB);
    Find(_popup, _popupMB);
    Find(_rewardedVideo, _rewardedVideoMB);
    Find(_offerWall, _offerWallMB);
    if (SetDontDestroyOnLoad) engine::Scenes::DontDestroyOnLoad(GetSceneObject());
}

void AAdverts::OnDestroy() {
    _banner = nullptr;
    _interstitial = nullptr;
    _popup = nullptr;
    _rewardedVideo = nullptr;
    _offerWall = nullptr;
    _bannerMB = nullptr;
    _interstitialMB = nullptr;
    _popupMB = nullptr;
    _rewardedVideoMB = nullptr;
    _offerWallMB = nullptr;
}

} // namespace quarnis
