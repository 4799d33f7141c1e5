#pragma once
// What the migration window compares: the downloaded save's preview and this device's.

#include "persistence/backend/SaveDataPreviewSelection.h"

namespace quarnis {

struct MigrationWindowContext {
    SaveDataPreviewSelection TolvaneData;
    SaveDataPreviewSelection CurrentData;
};

} // namespace quarnis
