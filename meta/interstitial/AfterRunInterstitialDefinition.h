#pragma once
// The designer-set rules of the after-run interstitial.

#include "meta/interstitial/AfterRunInterstitialData.h"

#include "core/platform/EnhancedAsset.h"

namespace quarnis {

class AfterRunInterstitialDefinition : public EnhancedAsset {
public:
    AfterRunInterstitialData interstitialData;

    bool Enabled() const { return interstitialData.enabled; }
    float CooldownTime() const { return interstitialData.cooldownTime; }
    int AdsCooldown() const { return interstitialData.adsCooldown; }
    int InitialRunCountCooldown() const { return interstitialData.initialRunCountCooldown; }

    template <class V>
    void Fields(V& v) {
        v("interstitialData", interstitialData);
    }
};

} // namespace quarnis
