#pragma once
// The answer of the SDK's dependency check: available, or why not.

namespace platform::sdk::appservices {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableUpdaterequired,
    UnavailableOther,
};

} // namespace platform::sdk::appservices
