#pragma once
// Sent on the global event aggregator when a tutorial has finished.

#include "core/services/IEvent.h"

namespace quarnis {

class OnTutorialDeactivate : public IValueEvent {};

} // namespace quarnis
