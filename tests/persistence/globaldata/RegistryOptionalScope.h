#pragma once
// For a fixture that registers its global data in code: while it lives, a missing registry asset gives the
// empty registry without the error, and a registry asset in the fixture's folder still loads.

#include "persistence/globaldata/OptionalRegistry.h"

namespace quarnis::test {

struct RegistryOptionalScope {
    RegistryOptionalScope() { SetGlobalDataRegistryOptional(true); }
    ~RegistryOptionalScope() { SetGlobalDataRegistryOptional(false); }
    RegistryOptionalScope(const RegistryOptionalScope&) = delete;
    RegistryOptionalScope& operator=(const RegistryOptionalScope&) = delete;
};

} // namespace quarnis::test
