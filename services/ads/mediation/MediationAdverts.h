#pragma once
// The provider over the advert-mediation SDK: its units (banner, interstitial, rewarded video, offer
// wall) sit on the same object. Initialize hands the settings' app key to each unit of this binding,
// enabled or not, in that order. Pause and resume reach the SDK.

#include "services/ads/AAdverts.h"

#include "platform/sdk/ads/MediationSettings.h"

#include <memory>

namespace quarnis {

class MediationAdverts : public AAdverts {
public:
    void Initialize();
    void SetConsent(bool consent);

    template <class V>
    void Fields(V& v) {
        AAdverts::Fields(v);
        v("_SettingsObject", _SettingsObject);
        v("InitializeOnStart", InitializeOnStart);
    }

    std::shared_ptr<platform::sdk::ads::MediationSettings> _SettingsObject;
    bool InitializeOnStart = false;
    bool Initialized = false;

protected:
    void Start() override;
    void OnApplicationPause(bool paused) override;
};

} // namespace quarnis
