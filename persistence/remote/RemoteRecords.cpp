// The remote records registered with the catalogue, so that designer data can hold them.
#include "persistence/remote/PlatformDependentBool.h"
#include "persistence/remote/RemoteConfigValueUpdater.h"
#include "persistence/remote/RemoteDataValueUpdater.h"
#include "persistence/remote/RemoteKeyValuePair.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Application.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(RemoteKeyValuePair, "Vanto.RemoteData.RemoteKeyValuePair", "Vanto");
// GetValue is pure virtual, so this type cannot be instantiated; it is registered as the base that
// the next record names.
ENGINE_REGISTER_TYPE(RemoteDataValueUpdater, "Vanto.RemoteData.RemoteDataValueUpdater", "Vanto").Abstract();
ENGINE_REGISTER_TYPE(RemoteConfigValueUpdater, "Vanto.RemoteData.RemoteConfigValueUpdater", "Vanto",
                     RemoteDataValueUpdater);
ENGINE_REGISTER_TYPE(PlatformDependentBool, "Vanto.RemoteData.PlatformDependentBool", "Vanto");

// The platform is asked on each call and nothing is cached. Platforms other than Android and iOS,
// a desktop build for instance, take the value of other.
bool PlatformDependentBool::Value() const {
    switch (engine::Application::Platform()) {
    case engine::RuntimePlatform::Android: return android;
    case engine::RuntimePlatform::IPhonePlayer: return ios;
    default: return other;
    }
}

} // namespace quarnis
