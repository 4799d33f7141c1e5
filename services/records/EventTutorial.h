#pragma once
// Triggered on the game's event aggregator when the run enters a tutorial room.

#include "core/services/IEvent.h"

namespace quarnis {

class EventTutorial : public IEvent {};

} // namespace quarnis
