#pragma once
// A development rewarded-video unit: it switches itself off when created, so its provider never hands
// it out; every member of its interface throws a not-implemented error.

#include "services/ads/IRewardedVideoAds.h"

#include "core/data/MinMaxPair.h"

#include "engine/core/ScriptBehaviour.h"

#include <cstdint>
#include <string>

namespace quarnis {

class MockRewardedVideoAds : public engine::ScriptBehaviour, public IRewardedVideoAds {
public:
    void Load(const std::string& adTag) override;
    bool ShowIfReady(const std::string& uniqueVideoID, const std::string& adTag) override;
    bool IsLoaded(const std::string& adTag) const override;
    base::signals::Signal<bool>& OnVideoLoadedChangeSignal() override;
    base::signals::Signal<std::string, bool>& OnVideoWatchResultSignal() override;
    base::signals::Signal<>& OnVideoClosedSignal() override;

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
    Vanto::DataStructures::MinMax::MinMaxPair VirtualLoadTime{1.0f, 3.0f};

protected:
    void Awake() override { SetEnabled(false); }
};

} // namespace quarnis
