#pragma once
// Triggered on the global event aggregator when a migration offer has been answered.

#include "persistence/backend/MigrationOutput.h"

#include "core/services/IEvent.h"

namespace quarnis {

class EventMigrationResult : public IValueEvent {
public:
    EventMigrationResult() = default;
    explicit EventMigrationResult(MigrationOutput output) : Output(output) {}
    MigrationOutput Output = MigrationOutput::Fetched;
};

} // namespace quarnis
