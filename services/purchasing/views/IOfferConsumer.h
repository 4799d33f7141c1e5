#pragma once
// A button whose offer can be consumed (bought or exchanged); offer windows and the offer-use tracker
// subscribe to its event.

#include "services/purchasing/views/OfferConsumedArgs.h"

#include "base/runtime/CallbackList.h"

namespace engine {
class Object;
} // namespace engine

namespace quarnis {

class IOfferConsumer {
public:
    // (sender, arguments)
    using OfferConsumedEvent = base::runtime::CallbackList<void(engine::Object*, const OfferConsumedArgs&)>;

    virtual ~IOfferConsumer() = default;
    virtual OfferConsumedEvent& OnOfferConsumedEvent() = 0;
};

} // namespace quarnis
