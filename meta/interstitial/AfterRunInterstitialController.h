#pragma once
// Shows an interstitial advert after a classic run when its rules allow: switched on, enough runs
// started, its cooldown over, fewer rewarded videos watched since the last one than the limit, and
// never for a player who bought anything. Found in the registry as the runs' IAfterRunInterstitial.

#include "meta/interstitial/AfterRunInterstitialDefinition.h"

#include "runs/run/IAfterRunInterstitial.h"

#include "services/ads/IAds.h"

#include "economy/timers/BaseTimerController.h"

#include "engine/core/ScriptBehaviour.h"

#include <memory>
#include <string>

namespace quarnis {

class AfterRunInterstitialController : public engine::ScriptBehaviour, public IAfterRunInterstitial {
public:
    static constexpr const char* AD_ID = "AfterRunInterstitial";

    std::shared_ptr<AfterRunInterstitialDefinition> definition;
    BaseTimerController* cooldownTimer = nullptr;

    bool WillInterstitialShow();
    // True when an interstitial was shown (its cooldown then starts).
    bool TryShowInterstitial() override;
    void ResetCounters() override { _adsSinceInterest = 0; }
    // Rewarded videos watched to the end since the last reset.
    int AdsSinceInterest() const { return _adsSinceInterest; }

    template <class V>
    void Fields(V& v) {
        v("definition", definition);
        v("cooldownTimer", cooldownTimer);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void WatchAds(IAds* ads);
    void OnRewardedVideoResult(std::string locationID, bool finished);

    int _adsSinceInterest = 0;
    IAds* _ads = nullptr;
};

} // namespace quarnis
