#pragma once
// Turns window and screen preloading off when the device runs short of memory, unless the user has
// overridden it: both preferences become 0 (saved at once) and unused assets are unloaded. From then
// on closed windows are destroyed instead of pooled; windows already pooled stay pooled.
// The handler is attached to the engine's low-memory notification when the component starts.

#include "engine/core/ScriptBehaviour.h"

namespace quarnis {

class LowMemoryDetectionForPreload : public engine::ScriptBehaviour {
public:
    static constexpr const char* PREFIX = "Preload_";
    static constexpr const char* USER_OVERRIDE_NAME = "UserOverride";
    // The screen service's preference, written by its key.
    static constexpr const char* ScreenPreloadTurnedOnKey = "Vanto_Screen_PreloadTurnedOn";

    // "Preload_UserOverride" is 1 (absent counts as 0).
    static bool PreloadUserOverride();
    // Writes 1 or 0 and saves at once.
    static void SetPreloadUserOverride(bool value);

    static void OnLowMemory();

    template <class V>
    void Fields(V&) {}

protected:
    void Start() override;
};

} // namespace quarnis
