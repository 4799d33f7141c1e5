#include "equipment/talents/TalentManager.h"

#include "view/hub/WindowExtensions.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"

#include <numeric>

namespace quarnis {

ENGINE_REGISTER_TYPE(TalentManager, "Quarnis.TalentManager", "Quarnis", engine::ScriptBehaviour);

void TalentManager::SetSystemUnlocked(bool unlocked) {
    _systemUnlocked = unlocked;
    if (WindowExtensions* hub = Service<WindowExtensions>()) hub->TryUnlockViews();
}

int TalentManager::TotalLevel() { return std::accumulate(_talentLevels.begin(), _talentLevels.end(), 0); }

engine::Routine TalentManager::ServiceLoadingRoutine() { co_return; }

} // namespace quarnis
