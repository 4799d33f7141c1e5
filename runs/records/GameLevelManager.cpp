/*
 * Serves the tutorial request by going straight to the play screen, and does nothing beyond the
 * log line when there is no screen service.
 */
#include "runs/records/GameLevelManager.h"

#include "view/game/ScreenIDs.h"
#include "view/screens/ScreenManager.h"

#include "core/services/Services.h"

#include "engine/core/Log.h"

#include <string>

namespace quarnis {

void GameLevelManager::StartTutorial() {
    engine::Log::Info("[GameLevelManager] StartTutorial - there is no tutorial run yet; changing to the play screen");
    if (ScreenManager* screens = Service<ScreenManager>()) screens->ChangeScreen(std::string(ScreenIDs::PLAY_SCREEN));
}

} // namespace quarnis
