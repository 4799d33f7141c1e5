/*
 * Passes start-up, consent and pause from the scene object to the static SDK interface. One
 * Initialize call gives the same app key to each unit found beside the provider, then sets
 * Initialized. The consent component reads that flag in its Start to decide whether the provider
 * still needs initialising, and it sends the consent earlier, in Awake.
 */
#include "services/ads/mediation/MediationAdverts.h"

#include "services/ads/mediation/MediationBannerAds.h"
#include "services/ads/mediation/MediationInitializeWithConsent.h"
#include "services/ads/mediation/MediationInterstitialAds.h"
#include "services/ads/mediation/MediationOfferWallAds.h"
#include "services/ads/mediation/MediationRewardedVideoAds.h"

#include "services/consent/ConsentManager.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"
#include "platform/sdk/ads/Mediation.h"

#include <string>

namespace quarnis {

ENGINE_REGISTER_TYPE(MediationAdverts, "Vanto.Ads.MediationAdverts", "Vanto", AAdverts);
ENGINE_REGISTER_TYPE(MediationInitializeWithConsent, "Vanto.Ads.MediationInitializeWithConsent", "Vanto",
                     engine::ScriptBehaviour);

void MediationAdverts::Initialize() {
    // Without a settings object the units are still initialised, with an empty key.
    const std::string appKey = _SettingsObject ? _SettingsObject->AndroidAppKey() : std::string();
    engine::SceneObject* object = GetSceneObject();
    // Units are optional: GetComponent gives null for one that is not on the object, and the rest
    // go on.
    if (auto* banner = object->GetComponent<MediationBannerAds>()) banner->Initialize(appKey);
    if (auto* interstitial = object->GetComponent<MediationInterstitialAds>()) interstitial->Initialize(appKey);
    if (auto* video = object->GetComponent<MediationRewardedVideoAds>()) video->Initialize(appKey);
    if (auto* wall = object->GetComponent<MediationOfferWallAds>()) wall->Initialize(appKey);
    Initialized = true;
}

void MediationAdverts::SetConsent(bool consent) { platform::sdk::ads::Mediation::SetConsent(consent); }

void MediationAdverts::Start() {
    if (InitializeOnStart) Initialize();
}

void MediationAdverts::OnApplicationPause(bool paused) { platform::sdk::ads::Mediation::OnApplicationPause(paused); }

void MediationInitializeWithConsent::Awake() {
    if (auto* adverts = GetSceneObject()->GetComponent<MediationAdverts>())
        adverts->SetConsent(ConsentManager::PersonalizedAdsConsentReceived());
}

void MediationInitializeWithConsent::Start() {
    // This covers a provider whose InitializeOnStart is off, and leaves alone one that game code
    // or its own Start has already initialised.
    if (auto* adverts = GetSceneObject()->GetComponent<MediationAdverts>(); adverts != nullptr && !adverts->Initialized)
        adverts->Initialize();
}

} // namespace quarnis
