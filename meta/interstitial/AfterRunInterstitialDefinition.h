#pragma once
// The designer-set rules of the after-run interstitial. Remote configuration replaces them as a whole;
// a remote value that does not read keeps them, with a warning.

#include "meta/interstitial/AfterRunInterstitialData.h"

#include "persistence/remote/IRemoteConfigUpdatable.h"
#include "persistence/remote/RemoteConfigValueUpdater.h"

#include "core/platform/EnhancedAsset.h"

namespace quarnis {

class AfterRunInterstitialDefinition : public EnhancedAsset, public IRemoteConfigUpdatable {
public:
    AfterRunInterstitialData interstitialData;
    RemoteConfigValueUpdater interstitialDataRemoteDefinition;

    bool Enabled() const { return interstitialData.enabled; }
    float CooldownTime() const { return interstitialData.cooldownTime; }
    int AdsCooldown() const { return interstitialData.adsCooldown; }
    int InitialRunCountCooldown() const { return interstitialData.initialRunCountCooldown; }

    void OnRemoteUpdate() override;

    template <class V>
    void Fields(V& v) {
        v("interstitialData", interstitialData);
        v("interstitialDataRemoteDefinition", interstitialDataRemoteDefinition);
    }
};

} // namespace quarnis
