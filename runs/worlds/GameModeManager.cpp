#include "runs/worlds/GameModeManager.h"

#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/SaveData.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(GameModeManager, "Quarnis.GameModeManager", "Quarnis", engine::ScriptBehaviour);

void GameModeManager::SetTutorialCompleted() { SaveData::AppData()->SetTutorialCompleted(true); }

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
