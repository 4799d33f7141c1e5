#pragma once
// The game's listener for closed interstitials on behalf of install attribution: it subscribes once the
// advert service registers, and its handler does nothing (no advert event reaches attribution).

#include "services/ads/IAds.h"

#include "engine/core/ScriptBehaviour.h"

namespace quarnis {

class AttributionAdEventListener : public engine::ScriptBehaviour {
public:
    void OnInterstitialClosed() {}

    template <class V>
    void Fields(V&) {}

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Subscribe(IAds* ads);

    IAds* _ads = nullptr;
};

} // namespace quarnis
