#pragma once
// Sent on the global event aggregator when a tutorial has entered its first step.

#include "core/services/IEvent.h"

namespace quarnis {

class OnTutorialInitialize : public IValueEvent {};

} // namespace quarnis
