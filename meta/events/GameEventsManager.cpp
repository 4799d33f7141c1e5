#include "meta/events/GameEventsManager.h"

#include "view/hub/WindowExtensions.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(GameEventsManager, "Quarnis.GameEventsManager", "Quarnis", engine::ScriptBehaviour,
                     IHasLoadingRoutine);

void GameEventsManager::SetSystemUnlocked(bool unlocked) {
    _systemUnlocked = unlocked;
    if (WindowExtensions* hub = Service<WindowExtensions>()) hub->TryUnlockViews();
}

engine::Routine GameEventsManager::ServiceLoadingRoutine() { co_return; }

} // namespace quarnis
