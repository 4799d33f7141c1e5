#pragma once
// The after-run interstitial advert as the run service sees it: asked when a classic run has finished.
// The meta game's interstitial controller implements it.

#include "core/services/IService.h"

namespace quarnis {

class IAfterRunInterstitial : public IService {
public:
    // Shows the advert when its rules allow; true when one was shown.
    virtual bool TryShowInterstitial() = 0;
    // Resets its count of rewarded videos.
    virtual void ResetCounters() = 0;
};

} // namespace quarnis
