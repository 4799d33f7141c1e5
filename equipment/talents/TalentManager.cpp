#include "equipment/talents/TalentManager.h"

#include "view/hub/WindowExtensions.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"

#include <numeric>

namespace quarnis {

ENGINE_REGISTER_TYPE(TalentManager, "Quarnis.TalentManager", "Quarnis", engine::ScriptBehaviour, IHasLoadingRoutine);

void TalentManager::SetSystemUnlocked(bool unlocked) {
    _systemUnlocked = unlocked;
    if (WindowExtensions* hub = Service<WindowExtensions>()) hub->TryUnlockViews();
}

int TalentManager::TotalLevel() { return std::accumulate(_talentLevels.begin(), _talentLevels.end(), 0); }

TalentManager::Talents TalentManager::GetTalents(const std::function<bool(TalentDefinition&)>& filter) const {
    Talents found;
    for (const std::shared_ptr<TalentDefinition>& talent : allTalents)
        if (talent && filter(*talent)) found.push_back(talent);
    return found;
}

TalentManager::Talents TalentManager::GetTalentsWithMinLevel(int minLevel) {
    return GetTalents([minLevel](TalentDefinition& talent) { return talent.CurrentLevel() >= minLevel; });
}

void TalentManager::RegisterService() {
    ALoadableServiceManagerAs<TalentManager, ITalentService>::RegisterService();
    ABaseServiceOf<TalentManager>::RegisterService<ILeveledTalents>();
}

void TalentManager::UnregisterService() {
    ALoadableServiceManagerAs<TalentManager, ITalentService>::UnregisterService();
    ABaseServiceOf<TalentManager>::UnregisterService<ILeveledTalents>();
}

engine::Routine TalentManager::ServiceLoadingRoutine() { co_return; }

} // namespace quarnis
