#pragma once
// Placed next to an offer button: every consumed offer is logged to analytics as "OfferConsumed" with
// the offer's id as the text parameter "offer".

#include "services/purchasing/views/OfferConsumedArgs.h"

#include "engine/core/ScriptBehaviour.h"

namespace quarnis {

class IOfferConsumer;

class OfferUsedTracking : public engine::ScriptBehaviour {
public:
    static constexpr const char* OfferConsumedID = "OfferConsumed";

    void OnOfferConsumed(engine::Object* sender, const OfferConsumedArgs& offerArgs);

    template <class V>
    void Fields(V&) {}

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    IOfferConsumer* Consumer() const;
};

} // namespace quarnis
