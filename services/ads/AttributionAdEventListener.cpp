/*
 * Waits for the advert service through AGame, then attaches to its interstitial-closed signal.
 * _ads remembers which service was subscribed to, so that destruction can undo exactly that.
 */
#include "services/ads/AttributionAdEventListener.h"

#include "core/services/AGame.h"
#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(AttributionAdEventListener, "Quarnis.AttributionAdEventListener", "Quarnis",
                     engine::ScriptBehaviour);

namespace {
using AdsCallback = AGame::ServiceCallback<IAds>;
// Shared by subscribing and unsubscribing, so that both name the same object and handler.
base::signals::Signal<>::Callback Closed(AttributionAdEventListener* self) {
    return base::signals::Signal<>::Callback::Bind(self, &AttributionAdEventListener::OnInterstitialClosed);
}
} // namespace

void AttributionAdEventListener::Awake() {
    AGame::WhenService<IAds>()->Then(AdsCallback::Bind(this, &AttributionAdEventListener::Subscribe));
}

void AttributionAdEventListener::Subscribe(IAds* ads) {
    _ads = ads;
    if (ads != nullptr) ads->OnInterstitialClosedSignal().AddListener(Closed(this));
}

void AttributionAdEventListener::OnDestroy() {
    // Withdraws the request made in Awake, for a component destroyed before the service registers;
    // Subscribe must not run on it afterwards.
    AGame::WhenService<IAds>()->RemoveListener(AdsCallback::Bind(this, &AttributionAdEventListener::Subscribe));
    // Only while that service is still the registered one: a service gone earlier is never touched.
    if (_ads != nullptr && Service<IAds>() == _ads) _ads->OnInterstitialClosedSignal().RemoveListener(Closed(this));
    _ads = nullptr;
}

} // namespace quarnis
