/*
 * Compares the running platform and build type with the designer's flags and switches the object
 * off on a match.
 */
#include "core/platform/PlatformObjectDisabler.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(PlatformObjectDisabler, "Vanto.Utils.PlatformObjectDisabler", "Vanto", engine::ScriptBehaviour);

void PlatformObjectDisabler::OnEnabled() {
    using engine::Application;
    using engine::RuntimePlatform;
    const RuntimePlatform platform = Application::Platform();
    // One matching flag is enough: with only DisableInRelease set, a debug build on Android stays
    // active.
    const bool disable = (DisableInIos && platform == RuntimePlatform::IPhonePlayer) ||
                         (DisableInAndroid && platform == RuntimePlatform::Android) ||
                         (DisableInRelease && !Application::IsDebugBuild());
    // Nothing here reactivates the object when no flag matches.
    if (disable) GetSceneObject()->SetActive(false);
}

} // namespace quarnis
