#pragma once
// Triggered on the global event aggregator when the player's backup has been uploaded.

#include "core/services/IEvent.h"

namespace quarnis {

class EventMigrationUploadInteraction : public IValueEvent {};

} // namespace quarnis
