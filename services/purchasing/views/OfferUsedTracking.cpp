/*
 * Listens to the offer button on its own scene object and forwards each consumed offer to
 * analytics. It subscribes in Awake and unsubscribes in OnDestroy, finding the button anew each
 * time.
 */
#include "services/purchasing/views/OfferUsedTracking.h"

#include "services/purchasing/views/IOfferConsumer.h"

#include "services/records/IAnalytics.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(OfferUsedTracking, "Quarnis.OfferUsedTracking", "Quarnis", engine::ScriptBehaviour);

namespace {
// Add and remove both build their delegate here, so the two match.
IOfferConsumer::OfferConsumedEvent::DelegateType Listener(OfferUsedTracking* self) {
    return IOfferConsumer::OfferConsumedEvent::DelegateType::Bind(self, &OfferUsedTracking::OnOfferConsumed);
}
} // namespace

IOfferConsumer* OfferUsedTracking::Consumer() const {
    // The interface is not an engine component, so every component is tested with a cast. The
    // first match wins; a second consumer on the same object would not be tracked.
    for (engine::Component* component : GetSceneObject()->GetComponents<engine::Component>())
        if (auto* consumer = dynamic_cast<IOfferConsumer*>(component)) return consumer;
    return nullptr;
}

void OfferUsedTracking::Awake() {
    if (IOfferConsumer* consumer = Consumer()) consumer->OnOfferConsumedEvent().AddUnique(Listener(this));
}

void OfferUsedTracking::OnDestroy() {
    if (IOfferConsumer* consumer = Consumer()) consumer->OnOfferConsumedEvent().Remove(Listener(this));
}

void OfferUsedTracking::OnOfferConsumed(engine::Object*, const OfferConsumedArgs& offerArgs) {
    // Without an analytics service the event is dropped, not queued.
    if (IAnalytics* analytics = Service<IAnalytics>()) analytics->LogEvent(OfferConsumedID, "offer", offerArgs.OfferID);
}

} // namespace quarnis
