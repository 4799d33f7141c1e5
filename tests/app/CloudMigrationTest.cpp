// Two devices on one backend folder, with the shipped windows and the real reboot: device A backs up;
// device B finds A's backup by its account id, compares and overrides, keeps its own client id, reboots,
// and its next start logs in to B's own account with A's saves.

#include "view/backend/BackendWindows.h"
#include "view/windows/WindowDefinition.h"
#include "view/windows/WindowManager.h"

#include "persistence/backend/BackendManager.h"
#include "persistence/backend/BackendMigrationManager.h"
#include "persistence/globaldata/GlobalData.h"
#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/PlayerProfileSO.h"
#include "persistence/savedata/SaveData.h"
#include "persistence/savedata/SaveDataLoader.h"
#include "persistence/startup/Game.h"
#include "persistence/startup/LoadOrderDefinition.h"
#include "persistence/startup/LoaderSettings.h"

#include "tests/engine/EngineTest.h"
#include "tests/engine/TempPath.h"
#include "tests/engine/UiTestSupport.h"

#include "core/services/Services.h"

#include "platform/sdk/backend/BackendClient.h"

#include "engine/assets/Asset.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/scenes/SceneManager.h"
#include "engine/scenes/Scenes.h"
#include "engine/templates/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using platform::sdk::backend::BackendClient;

class CloudMigrationTest : public engine::test::EngineTest {
protected:
    CloudMigrationTest()
        : backendFolder(engine::testing::MakeUniqueTempFolder("quarnis-backend")),
          deviceA(engine::testing::MakeUniqueTempFolder("quarnis-device-a")),
          deviceB(engine::testing::MakeUniqueTempFolder("quarnis-device-b")) {
        engine::Resources::SetAssetsRoot(std::string(QUARNIS_TEST_FIXTURES) + "/../../assets");
        engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        BackendClient::SetFolder(backendFolder.string());
        engine::SceneManager::SetLoadFrames(1);
        auto settings = engine::Asset::CreateInstance<LoaderSettings>();
        settings->_MasterScene = "DeviceStart";
        GlobalData::RegisterData<LoaderSettings>(settings);
        auto order = engine::Asset::CreateInstance<LoadOrderDefinition>();
        order->ManagersSceneName = "Managers";
        LoaderSettings::SetLoadOrderDefinition(order);
        // The first scene of every boot (not the shipped one) brings the device's game up.
        engine::SceneManager::RegisterBuilder("DeviceStart", [this](engine::Scene) {
            ++boots;
            engine::SceneObject::Create("Game")->AddComponent<Game>();
        });
    }
    ~CloudMigrationTest() override {
        engine::Application::SetPersistentDataPath("");
        std::error_code error;
        for (const auto& folder : {backendFolder, deviceA, deviceB}) std::filesystem::remove_all(folder, error);
    }

    // A first start (no registration offer) on the device's data folder, until the login has ended: by
    // the client id, or by the device id when it is empty. A device after the first is brought up by a
    // reboot on its folder.
    void Boot(const std::filesystem::path& device, const std::string& playerName, int level,
              const std::string& clientId) {
        engine::Application::SetPersistentDataPath(device.string());
        const int before = boots;
        if (before == 0) {
            engine::SceneManager::LoadScene("DeviceStart", engine::LoadSceneMode::Single);
        } else {
            Game::RebootGame();
        }
        ASSERT_TRUE(BroughtUp(before));
        SaveData::AppData()->SetRegistrationDisplayed(true);
        SaveData::AppData()->SetPlayerName(playerName);
        SaveData::PlayerProfile()->SetCurrentPlayerLevel(level);
        SaveData::AppData()->SetBackendClientID(clientId);
        backend->StartRoutine(backend->LoadingRoutine());
        ASSERT_TRUE(StepUntil([] { return Service<BackendManager>() != nullptr; }));
        ASSERT_TRUE(backend->LoginData);
    }

    // Once the boot after `before` has brought the game up: the device's saves, windows and backend,
    // until the saves are loaded.
    bool BroughtUp(int before) {
        if (!StepUntil([&] { return boots > before; })) return false;
        driver.Step();
        BringUp();
        return StepUntil([] { return SaveData::IsLoaded(); });
    }

    void BringUp() {
        auto* loader = engine::SceneObject::Create("SaveDataLoader")->AddComponent<SaveDataLoader>();
        loader->StartRoutine(loader->LoadingRoutine());

        engine::SceneObject* layers = engine::SceneObject::CreateWith<engine::RectTransform>("Windows");
        windowService = layers->AddComponent<WindowManager>();
        windowService->_DestroyProtectionType = DestroyProtectionType::None;
        windowService->PreloadWindowsOnStart = false;
        windowService->TopUI = Layer("TopUI", layers);
        windowService->MainUI = Layer("MainUI", layers);
        windowService->BottomUI = Layer("BottomUI", layers);
        windowService->StartRoutine(windowService->LoadingRoutine());

        auto* windows = engine::SceneObject::Create("BackendWindows")->AddComponent<BackendWindows>();
        windows->errorWindowDefinition = Def("InternetNeeded");
        windows->registerWindowDefinition = Def("RegisterWindow");
        windows->logInWindowDefinition = Def("BackendLogIn");
        windows->migrationWindowDefinition = Def("MigrationWindow");
        windows->findDataWindowDefinition = Def("FindData");
        engine::SceneObject::Create("Migration")->AddComponent<BackendMigrationManager>()->_DestroyProtectionType =
            DestroyProtectionType::None;
        backend = engine::SceneObject::Create("Backend")->AddComponent<BackendManager>();
        backend->_DestroyProtectionType = DestroyProtectionType::None;
    }

    static std::shared_ptr<WindowDefinition> Def(const std::string& name) {
        return engine::Resources::Load<WindowDefinition>("Windows/Definitions/" + name);
    }
    static engine::RectTransform* Layer(const std::string& name, engine::SceneObject* parent) {
        engine::SceneObject* layer = engine::SceneObject::CreateWith<engine::RectTransform>(name);
        layer->GetTransform()->SetParent(parent->GetTransform(), false);
        auto* rect = static_cast<engine::RectTransform*>(layer->GetTransform());
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetSizeDelta({0, 0});
        layer->AddComponent<engine::Canvas>();
        layer->AddComponent<engine::GraphicRaycaster>();
        return rect;
    }

    engine::SceneObject* Open(const std::string& id) const {
        for (const auto& record : windowService->OpenedWindows()) {
            if (record->WindowDefinition()->ID == id) return record->RootSceneObject();
        }
        return nullptr;
    }
    static engine::SceneObject* Part(const engine::SceneObject* window, const std::string& name) {
        engine::Transform* part = window->GetTransform()->Find(name);
        if (part == nullptr) throw std::runtime_error("no part '" + name + "'");
        return part->GetSceneObject();
    }
    void Tap(const engine::SceneObject* window, const std::string& name) {
        engine::test::PressAtCentre(driver, *Part(window, name));
    }
    template <class F>
    bool StepUntil(F&& done) {
        for (int i = 0; i < 100 && !done(); ++i) driver.Step();
        return done();
    }

    std::filesystem::path backendFolder;
    std::filesystem::path deviceA;
    std::filesystem::path deviceB;
    int boots = 0;
    WindowManager* windowService = nullptr;
    BackendManager* backend = nullptr;
};

// Nothing in the game asks for it, but once its definition is set the find-data window opens on the root
// and its close button answers the caller once.
TEST_F(CloudMigrationTest, TheFindDataWindowOpensAndItsCloseAnswersOnce) {
    Boot(deviceA, "Alice", 9, "client-a");
    std::vector<bool> answers;
    ASSERT_TRUE(
        Service<BackendMigrationManager>()->DisplayFindDataWindow([&](bool found) { answers.push_back(found); }));
    driver.Step();
    engine::SceneObject* window = Open("FindData");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(engine::test::LabelText(*Part(Part(window, "Panel"), "Title")), "Find your progress");
    EXPECT_TRUE(answers.empty());
    Tap(Part(window, "Panel"), "Close");
    ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
    driver.Run(30);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(Open("FindData"), nullptr);
}

TEST_F(CloudMigrationTest, AnotherDevicesBackupReplacesThisDevicesSavesAndTheNextStartKeepsThisAccount) {
    // Device A backs up through the recovery window.
    Boot(deviceA, "Alice", 9, "client-a");
    const std::string accountA = backend->LoginData->AccountId;
    windowService->OpenWindowOnRoot(Def("SaveDataRecovery"), {}, {});
    driver.Step();
    engine::SceneObject* recovery = Open("SaveDataRecovery");
    ASSERT_NE(recovery, nullptr);
    Tap(recovery, "Backup");
    ASSERT_TRUE(StepUntil([&] { return Part(recovery, "BackupSuccess")->ActiveSelf(); }));

    // Device B: its own account (by its device id: no client id), its own saves.
    Boot(deviceB, "Bob", 2, "");
    const std::string accountB = backend->LoginData->AccountId;
    ASSERT_NE(accountB, accountA);
    windowService->OpenWindowOnRoot(Def("SaveDataRecovery"), {}, {});
    driver.Step();
    recovery = Open("SaveDataRecovery");
    ASSERT_NE(recovery, nullptr);
    Part(recovery, "IdInput")->GetComponent<engine::InputField>()->SetText(accountA);
    Tap(recovery, "Search");
    ASSERT_TRUE(StepUntil([&] { return Open("MigrationWindow") != nullptr; }));
    engine::SceneObject* migration = Open("MigrationWindow");
    EXPECT_EQ(engine::test::LabelText(*Part(Part(migration, "TolvaneData"), "Level")), "9");
    EXPECT_EQ(engine::test::LabelText(*Part(Part(migration, "CurrentData"), "Level")), "2");

    const int bootsBefore = boots;
    Tap(migration, "Override");
    Tap(Part(migration, "ConfirmPanel"), "Confirm");
    // The override reboots the game; the next start of device B reads A's saves and logs in to B's
    // account.
    ASSERT_TRUE(BroughtUp(bootsBefore));
    EXPECT_EQ(SaveData::AppData()->PlayerName(), "Alice");
    EXPECT_EQ(SaveData::PlayerProfile()->CurrentPlayerLevel(), 9);
    EXPECT_EQ(SaveData::AppData()->BackendClientID(), "") << "A's client id would log B in to A's account";
    EXPECT_TRUE(SaveData::AppData()->UserMigrated());
    backend->StartRoutine(backend->LoadingRoutine());
    ASSERT_TRUE(StepUntil([] { return Service<BackendManager>() != nullptr; }));
    ASSERT_TRUE(backend->LoginData);
    EXPECT_EQ(backend->LoginData->AccountId, accountB);
    EXPECT_EQ(BackendClient::LoggedInAccount(), accountB);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
