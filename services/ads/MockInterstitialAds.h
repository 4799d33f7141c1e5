#pragma once
// A development interstitial unit: it switches itself off when created, so its provider never hands it
// out; every member of its interface throws a not-implemented error.

#include "services/ads/IInterstitialAds.h"

#include "core/data/MinMaxPair.h"

#include "engine/core/ScriptBehaviour.h"

#include <cstdint>
#include <string>

namespace quarnis {

class MockInterstitialAds : public engine::ScriptBehaviour, public IInterstitialAds {
public:
    void Load(const std::string& adTag) override;
    bool ShowIfReady(const std::string& adTag) override;
    void LoadAndShow(const std::string& adTag) override;
    bool IsLoaded(const std::string& adTag) const override;
    base::signals::Signal<bool>& OnInterstitialLoadedChangeSignal() override;
    base::signals::Signal<>& OnInterstitialClosedSignal() override;
    base::signals::Signal<>& OnInterstitialFailedSignal() override;

    template <class V>
    void Fields(V& v) {
        v("AutoPreload", AutoPreload);
        v("AutoPreloadDelay", AutoPreloadDelay);
        v("ReloadAfterShown", ReloadAfterShown);
        v("VirtualLoadTime", VirtualLoadTime);
    }

    bool AutoPreload = true;
    std::int32_t AutoPreloadDelay = 5;
    bool ReloadAfterShown = true;
    Vanto::DataStructures::MinMax::MinMaxPair VirtualLoadTime{2.0f, 10.0f};

protected:
    void Awake() override { SetEnabled(false); }
};

} // namespace quarnis
