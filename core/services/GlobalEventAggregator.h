#pragma once
// The aggregator the global game object creates at start-up and registers as IGlobalEventAggregator.

#include "core/services/EventAggregator.h"
#include "core/services/IGlobalEventAggregator.h"

namespace quarnis {

class GlobalEventAggregator final : public EventAggregator, public IGlobalEventAggregator {};

} // namespace quarnis
