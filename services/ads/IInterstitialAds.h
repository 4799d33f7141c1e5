#pragma once
// A provider's interstitial unit. `adTag` names an SDK placement; empty for none.

#include "base/signals/Signal.h"

#include <string>

namespace quarnis {

class IInterstitialAds {
public:
    virtual ~IInterstitialAds() = default;
    virtual void Load(const std::string& adTag) = 0;
    virtual bool ShowIfReady(const std::string& adTag) = 0;
    virtual void LoadAndShow(const std::string& adTag) = 0;
    virtual bool IsLoaded(const std::string& adTag) const = 0;
    virtual base::signals::Signal<bool>& OnInterstitialLoadedChangeSignal() = 0;
    virtual base::signals::Signal<>& OnInterstitialClosedSignal() = 0;
    virtual base::signals::Signal<>& OnInterstitialFailedSignal() = 0;
};

} // namespace quarnis
