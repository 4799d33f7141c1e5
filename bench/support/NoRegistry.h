#pragma once
// Included by a benchmark that has no global-data registry asset and needs none: a missing registry
// is then expected, not an error in its output.

#include "persistence/globaldata/OptionalRegistry.h"

namespace bench {

inline const bool kRegistryOptional = (quarnis::SetGlobalDataRegistryOptional(true), true);

} // namespace bench
