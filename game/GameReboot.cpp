// The reboot of Game::RebootGame: built with the start-up hooks, because its first step stands on the
// screen service; installed when the hooks are linked.
#include "persistence/startup/Game.h"
#include "persistence/startup/LoaderSettings.h"

#include "view/screens/ScreenManager.h"

#include "base/runtime/Delegate.h"
#include "engine/assets/AsyncOperation.h"
#include "engine/core/Log.h"
#include "engine/scenes/SceneManager.h"
#include "engine/scenes/Scenes.h"

#include <memory>
#include <string>

namespace quarnis {

namespace {

constexpr const char* kTemporarySceneName = "TMP";

void LoadMasterScene() {
    const std::string masterScene = LoaderSettings::MasterScene();
    if (masterScene.empty()) {
        engine::Log::Error("[Game] RebootGame: no MasterScene in the loader settings");
        return;
    }
    engine::SceneManager::LoadScene(masterScene, engine::LoadSceneMode::Single);
    // The single load has taken every other scene down already, "TMP" among them.
    const engine::Scene temporary = engine::Scenes::GetSceneByName(kTemporarySceneName);
    if (temporary.IsValid()) engine::SceneManager::UnloadSceneAsync(temporary);
}

void TearDown() {
    engine::Scenes::CreateScene(kTemporarySceneName);
    Game::GameLoaded().RemoveAllListeners();
    AGame::ClearAllServices();
    if (AGame* game = AGame::Instance()) engine::Object::DestroyImmediate(game);

    const std::shared_ptr<LoadOrderDefinition> order = LoaderSettings::LoadOrderDefinition();
    const engine::Scene managers = order ? engine::Scenes::GetSceneByName(order->ManagersSceneName) : engine::Scene();
    std::shared_ptr<engine::SceneOperation> unload =
        managers.IsValid() ? engine::SceneManager::UnloadSceneAsync(managers) : nullptr;
    if (!unload) {
        LoadMasterScene();
        return;
    }
    unload->Completed().Add(base::runtime::Delegate<void(engine::AsyncOperation&)>::FromLambda(
        [](engine::AsyncOperation&) { LoadMasterScene(); }));
}

void Reboot() {
    // Without a screen service there is nothing to take down first.
    ScreenManager* screens = Service<ScreenManager>();
    if (screens == nullptr) {
        TearDown();
        return;
    }
    screens->DestroyManager([] { TearDown(); });
}

[[maybe_unused]] const Game::Reboot kInstalled = (Game::InstallReboot(&Reboot), &Reboot);

} // namespace

} // namespace quarnis
