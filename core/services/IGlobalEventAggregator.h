#pragma once
// The service key of the framework's global event aggregator.

#include "core/services/IEventAggregator.h"
#include "core/services/IService.h"

namespace quarnis {

class IGlobalEventAggregator : public virtual IEventAggregator, public IService {};

} // namespace quarnis
