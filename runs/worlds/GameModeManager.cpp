#include "runs/worlds/GameModeManager.h"

#include "runs/worlds/GameWorldsDefinition.h"

#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/SaveData.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(GameWorld, "Quarnis.GameWorld", "Quarnis", engine::Asset);
ENGINE_REGISTER_TYPE(GameWorldsDefinition, "Quarnis.GameWorldsDefinition", "Quarnis", engine::Asset);
ENGINE_REGISTER_TYPE(GameModeManager, "Quarnis.GameModeManager", "Quarnis", engine::ScriptBehaviour);

void GameModeManager::SetTutorialCompleted() { SaveData::AppData()->SetTutorialCompleted(true); }

std::shared_ptr<GameWorld> GameModeManager::GetHighestReachedWorld(Difficulty difficulty) const {
    std::shared_ptr<GameWorldsDefinition> worlds = GameWorldsDefinition::Instance();
    if (!worlds) return nullptr;
    const auto& list = difficulty == Difficulty::Hard ? worlds->hardWorlds : worlds->normalWorlds;
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (*it && (*it)->ProgressData()->Unlocked()) return *it;
    return nullptr;
}

// Also found as the app save's game-mode service.
void GameModeManager::RegisterService() {
    AService<GameModeManager>::RegisterService();
    ABaseServiceOf<GameModeManager>::RegisterService<IGameModeService>();
}

void GameModeManager::UnregisterService() {
    AService<GameModeManager>::UnregisterService();
    ABaseServiceOf<GameModeManager>::UnregisterService<IGameModeService>();
}

} // namespace quarnis
