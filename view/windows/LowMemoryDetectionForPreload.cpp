/*
 * Switches preloading off on the engine's low-memory notification and keeps the user's override of
 * that in the preferences. The load hook detaches the handler and Start attaches it again. The
 * override is read when memory runs short, so a change of it counts from the next notification.
 */
#include "view/windows/LowMemoryDetectionForPreload.h"

#include "view/windows/WindowManager.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/LoadHooks.h"
#include "engine/core/Prefs.h"

#include <string>

namespace quarnis {

ENGINE_REGISTER_TYPE(LowMemoryDetectionForPreload, "Vanto.Windows.LowMemoryDetectionForPreload", "Vanto",
                     engine::ScriptBehaviour);

namespace {

const std::string& UserOverrideKey() {
    static const std::string key =
        std::string(LowMemoryDetectionForPreload::PREFIX) + LowMemoryDetectionForPreload::USER_OVERRIDE_NAME;
    return key;
}

// One delegate serves both Remove and AddUnique, so several components starting leave a single
// registration.
const base::runtime::Delegate<void()> s_handler(&LowMemoryDetectionForPreload::OnLowMemory);

} // namespace

ENGINE_LOAD_HOOK(LowMemoryDetectionForPreloadLoadHook) { engine::Application::LowMemory().Remove(s_handler); }

bool LowMemoryDetectionForPreload::PreloadUserOverride() { return engine::Prefs::GetInt(UserOverrideKey(), 0) == 1; }

void LowMemoryDetectionForPreload::SetPreloadUserOverride(bool value) {
    engine::Prefs::SetInt(UserOverrideKey(), value ? 1 : 0);
    engine::Prefs::Save();
}

void LowMemoryDetectionForPreload::Start() { engine::Application::LowMemory().AddUnique(s_handler); }

void LowMemoryDetectionForPreload::OnLowMemory() {
    if (PreloadUserOverride()) return;
    WindowManager::SetPreloadUserTurnedOn(false);
    // SetPreloadUserTurnedOn has already saved its own value; this second preference needs the
    // Save below.
    engine::Prefs::SetInt(ScreenPreloadTurnedOnKey, 0);
    engine::Prefs::Save();
    engine::Resources::UnloadUnusedAssets();
}

} // namespace quarnis
