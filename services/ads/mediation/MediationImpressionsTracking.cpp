/*
 * Turns impression events from the SDK into analytics events. The listener is added when the
 * component awakes and removed when it is destroyed. In between, each impression is moved to the
 * main thread, where the analytics service is looked up and the event logged.
 */
#include "services/ads/mediation/MediationImpressionsTracking.h"

#include "services/ads/mediation/MainThreadHandoff.h"

#include "services/records/AnalyticsParameter.h"
#include "services/records/IAnalytics.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "platform/sdk/ads/Mediation.h"
#include "platform/sdk/appservices/AppServicesAnalytics.h"

#include <string>
#include <utility>

namespace quarnis {

ENGINE_REGISTER_TYPE(MediationImpressionsTracking, "Vanto.Ads.MediationImpressionsTracking", "Vanto",
                     engine::ScriptBehaviour);

using platform::sdk::ads::ImpressionData;
using platform::sdk::ads::Mediation;
using Names = platform::sdk::appservices::AppServicesAnalytics;

namespace {
// One helper builds the callback for both adding and removing, so the two are bound to the same
// object and method.
base::signals::Signal<ImpressionData>::Callback Listener(MediationImpressionsTracking* self,
                                                         void (MediationImpressionsTracking::*method)(ImpressionData)) {
    return base::signals::Signal<ImpressionData>::Callback::Bind(self, method);
}
} // namespace

void MediationImpressionsTracking::RegisterMediationImpressionListener() {
    Mediation::ImpressionSuccess().AddListener(Listener(this, &MediationImpressionsTracking::OnImpression));
}

void MediationImpressionsTracking::UnregisterMediationImpressionListener() {
    Mediation::ImpressionSuccess().RemoveListener(Listener(this, &MediationImpressionsTracking::OnImpression));
}

void MediationImpressionsTracking::OnImpression(ImpressionData impressionData) {
    // The closure owns the data, since a queued call runs after this method has returned and its
    // parameter is gone.
    OnMainThread(this, [data = std::move(impressionData)](MediationImpressionsTracking& tracking) {
        tracking.OnMediationImpressionSuccess(data);
    });
}

void MediationImpressionsTracking::OnMediationImpressionSuccess(const std::optional<ImpressionData>& impressionData) {
    // Looked up for each impression and not kept, so impressions that come before the service
    // exists are dropped and later ones are logged.
    IAnalytics* analytics = Service<IAnalytics>();
    if (!impressionData || analytics == nullptr) return;
    // An impression without a revenue figure is still logged, with a value of 0.0; the currency is
    // sent as USD either way.
    const AnalyticsParameters parameters{
        AnalyticsParameter(Names::kParameterAdPlatform, std::string(kPlatformName)),
        AnalyticsParameter(Names::kParameterAdSource, impressionData->adNetwork),
        AnalyticsParameter(Names::kParameterAdUnitName, impressionData->adUnit),
        AnalyticsParameter(Names::kParameterAdFormat, impressionData->instanceName),
        AnalyticsParameter(Names::kParameterCurrency, std::string("USD")),
        AnalyticsParameter(Names::kParameterValue, impressionData->revenue.value_or(0.0)),
    };
    analytics->LogEvent(Names::kEventAdImpression, parameters);
}

} // namespace quarnis
