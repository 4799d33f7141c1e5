#pragma once
// A request to show the shop, carried through the event aggregator with its parameters.

#include "view/behaviours/ObjectValue.h"

#include "core/services/IEvent.h"

#include <utility>

namespace quarnis {

class ShowShopEvent : public IValueEvent {
public:
    explicit ShowShopEvent(ObjectValue params) : Params(std::move(params)) {}

    ObjectValue Params;
};

} // namespace quarnis
