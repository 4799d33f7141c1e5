#pragma once
// Sends each advert impression the mediation SDK reports to analytics as the app-services SDK's
// standard ad-impression event, on the main thread.

#include "engine/core/ScriptBehaviour.h"
#include "platform/sdk/ads/MediationTypes.h"

#include <optional>

namespace quarnis {

class MediationImpressionsTracking : public engine::ScriptBehaviour {
public:
    // The mediation platform every impression names.
    static constexpr const char* kPlatformName = "mediation";

    // Nothing without data or without the analytics service.
    void OnMediationImpressionSuccess(const std::optional<platform::sdk::ads::ImpressionData>& impressionData);

    template <class V>
    void Fields(V&) {}

protected:
    void Awake() override { RegisterMediationImpressionListener(); }
    void OnDestroy() override { UnregisterMediationImpressionListener(); }

private:
    void RegisterMediationImpressionListener();
    void UnregisterMediationImpressionListener();
    void OnImpression(platform::sdk::ads::ImpressionData impressionData);
};

} // namespace quarnis
