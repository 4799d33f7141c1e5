// The backend's start-up login against the SDK stand-in, with the shipped error window: a scripted
// failure of the login is shown with its message and the connection caption, and proceeding ends the
// login step without an account. The shipped start-up places the backend: a first start offers the
// registration once and logs in to the device's account in the data folder's backend, and a failed
// login there shows the error window before the game goes on. Each of its windows is named.
#include "menus/windows/BackendErrorWindowController.h"

#include "tests/app/ShippedGameTest.h"

#include "tests/engine/TempPath.h"
#include "tests/persistence/savedata/SaveDataTest.h"
#include "tests/runs/ui/RunWindowFixture.h"

#include "view/backend/BackendWindows.h"
#include "view/windows/WindowDefinition.h"
#include "view/windows/WindowManager.h"

#include "persistence/backend/BackendManager.h"
#include "persistence/backend/BackendMigrationManager.h"
#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/SaveData.h"
#include "persistence/startup/Game.h"
#include "persistence/startup/LoaderSettings.h"

#include "core/services/Services.h"

#include "platform/sdk/backend/BackendClient.h"
#include "platform/sdk/backend/BackendError.h"

#include "engine/assets/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using platform::sdk::backend::BackendClient;
using platform::sdk::backend::BackendError;

// Runs the login step by itself, without the game's start-up: the fixture places the windows'
// definitions and a backend manager by hand, and each test starts the routine. The client's
// settings are static, so the destructor must put them back for the tests that follow.
class ShippedBackendError : public RunWindowFixtureOf<SaveDataTest> {
protected:
    ShippedBackendError()
        : RunWindowFixtureOf<SaveDataTest>(std::string(QUARNIS_TEST_FIXTURES) + "/../../assets"),
          backendFolder(engine::testing::MakeUniqueTempFolder("quarnis-backend")) {
        // The folder is set before the manager is created below, so its account files go to this
        // test's own folder.
        BackendClient::SetFolder(backendFolder.string());
        LoadAll();
        // The same flag reads true after a first start has made its offer; here the registration
        // counts as already offered, which leaves the login as the step under test.
        SaveData::AppData()->SetRegistrationDisplayed(true);
        auto* windows = engine::SceneObject::Create("BackendWindows")->AddComponent<BackendWindows>();
        // Only the error window gets a definition, as it is the only backend window this fixture's
        // test opens.
        windows->errorWindowDefinition = engine::Resources::Load<WindowDefinition>("Windows/Definitions/BackendError");
        backend = engine::SceneObject::Create("Backend")->AddComponent<BackendManager>();
        backend->_DestroyProtectionType = DestroyProtectionType::None;
    }
    ~ShippedBackendError() override {
        BackendClient::SetFailAll(0);
        BackendClient::SetFolder("");
        // With an error code, remove_all reports a failed deletion there instead of throwing,
        // which in a destructor would end the test program.
        std::error_code error;
        std::filesystem::remove_all(backendFolder, error);
    }

    std::filesystem::path backendFolder;
    // A plain pointer that the fixture does not delete; the component belongs to the scene object
    // it was added to.
    BackendManager* backend = nullptr;
};

TEST_F(ShippedBackendError, AFailedStartUpLoginShowsTheErrorWindowAndProceedingEndsTheStep) {
    // The failure is set before the routine starts, so the very first login call already meets it.
    BackendClient::SetFailAll(BackendError::kConnectionError, "The server cannot be reached");
    backend->StartRoutine(backend->LoadingRoutine());
    BackendErrorWindowController* window = nullptr;
    // The routine needs some frames to fail and open the window. The loop stops on the first frame
    // that has one, and after 20 frames without it leaves the pointer null for the check below.
    for (int i = 0; i < 20 && window == nullptr; ++i) {
        driver.Step();
        window = engine::SceneObject::FindObjectOfType<BackendErrorWindowController>();
    }
    ASSERT_NE(window, nullptr);
    driver.Run(3);
    EXPECT_EQ(window->_message->GetText(), "The server cannot be reached");
    EXPECT_TRUE(window->_buttonTextToggler->State());
    // The optional stays empty after a failed login; the tests read it as the sign of whether
    // there is an account.
    EXPECT_FALSE(backend->LoginData.has_value());
    window->OKBtn->OnClick().Invoke();
    // Checked without a step in between: the click itself must hide the button, so that it cannot
    // be pressed again while the window closes over the next frames.
    EXPECT_FALSE(window->OKBtn->GetSceneObject()->ActiveSelf());
    driver.Run(3);
    EXPECT_EQ(engine::SceneObject::FindObjectOfType<BackendErrorWindowController>(), nullptr);
    // The manager is found as a service once its login step has ended, so this shows that the
    // routine went on after the click and is not still waiting at the window.
    EXPECT_EQ(Service<BackendManager>(), backend) << "the login step has ended";
}

// Runs the same login as part of the whole shipped start-up, from the master scene on. The scene
// places the backend here, so the tests look it up instead of creating it.
class ShippedBackendStart : public ShippedGameTest {
protected:
    // The scripted failure is static and would reach the next test, even when this one stopped
    // early at a fatal check.
    ~ShippedBackendStart() override { BackendClient::SetFailAll(0); }

    // Both lookups are made afresh on each call, because a reboot between two calls can replace
    // the objects; a pointer kept from before it must not be used.
    RegistrationDecliner* Decliner() const { return engine::SceneObject::FindObjectOfType<RegistrationDecliner>(); }
    static BackendManager* Backend() { return Service<BackendManager>(); }
};

TEST_F(ShippedBackendStart, AFirstStartOffersTheRegistrationOnceAndLogsInToTheDevicesAccountInTheDataFolder) {
    engine::SceneManager::LoadScene(LoaderSettings::MasterScene(), engine::LoadSceneMode::Single);
    ASSERT_TRUE(StepUntil("DungeonScreen", 1800)) << "the first start did not reach the tutorial";
    // The pointer is checked before it is read, since a missing decliner would crash the test
    // rather than fail it.
    ASSERT_NE(Decliner(), nullptr);
    EXPECT_EQ(Decliner()->declined, 1) << "the registration is offered once, before the game goes on";
    EXPECT_TRUE(SaveData::AppData()->RegistrationDisplayed());
    ASSERT_NE(Backend(), nullptr) << "the login step has not ended";
    ASSERT_TRUE(Backend()->LoginData.has_value());
    // A copy, not a reference: the value has to outlive the reboot below to be compared with the
    // second start's account.
    const std::string account = Backend()->LoginData->AccountId;
    ASSERT_FALSE(account.empty());
    EXPECT_TRUE(Exists("backend/" + account + ".json")) << "the account is kept in the data folder's backend";

    driver.Run(60);
    Game::RebootGame();
    driver.Run(2);
    ASSERT_TRUE(StepUntil("DungeonScreen", 1800));
    ASSERT_NE(Decliner(), nullptr);
    // One is still the first start's count; a second offer would raise it to 2.
    EXPECT_EQ(Decliner()->declined, 1) << "a later start does not offer the registration again";
    ASSERT_NE(Backend(), nullptr);
    ASSERT_TRUE(Backend()->LoginData.has_value());
    // The same id after the reboot shows that the second start found the stored account and did
    // not make a new one.
    EXPECT_EQ(Backend()->LoginData->AccountId, account);
}

TEST_F(ShippedBackendStart, AFailedStartUpLoginShowsTheErrorWindowAndTheGameGoesOnWithoutAnAccount) {
    BackendClient::SetFailAll(BackendError::kConnectionError, "The server cannot be reached");
    engine::SceneManager::LoadScene(LoaderSettings::MasterScene(), engine::LoadSceneMode::Single);
    BackendErrorWindowController* window = nullptr;
    // The limit is far higher than in the test of the login alone, as the whole start-up has to
    // run before the login is reached.
    for (int i = 0; i < 900 && window == nullptr; ++i) {
        driver.Step();
        window = engine::SceneObject::FindObjectOfType<BackendErrorWindowController>();
    }
    ASSERT_NE(window, nullptr) << "the failed login showed no error window";
    driver.Run(30);
    EXPECT_EQ(window->_message->GetText(), "The server cannot be reached");
    // Lifted before the click, so that the rest of the start meets a working backend. The account
    // missing at the end then comes from the one failed login, not from calls that still fail.
    BackendClient::SetFailAll(0);
    window->OKBtn->OnClick().Invoke();
    ASSERT_TRUE(StepUntil("DungeonScreen", 1800)) << "the start did not go on";
    EXPECT_EQ(engine::SceneObject::FindObjectOfType<BackendErrorWindowController>(), nullptr);
    ASSERT_NE(Backend(), nullptr);
    EXPECT_FALSE(Backend()->LoginData.has_value()) << "this start goes on without an account";
}

// Each of the shipped backend's windows is named, the find-data window too, which opens once asked for.
TEST_F(ShippedBackendStart, TheShippedBackendNamesEachOfItsWindowsAndTheFindDataWindowOpens) {
    engine::SceneManager::LoadScene(LoaderSettings::MasterScene(), engine::LoadSceneMode::Single);
    ASSERT_TRUE(StepUntil("DungeonScreen", 1800)) << "the first start did not reach the tutorial";
    const BackendWindows* windows = engine::SceneObject::FindObjectOfType<BackendWindows>();
    ASSERT_NE(windows, nullptr);
    // The table points at the fields themselves and pairs each with the id its definition must
    // carry, so a definition put in the wrong field fails as well as an empty one.
    const std::pair<const BackendWindows::DefinitionPtr*, const char*> named[] = {
        {&windows->errorWindowDefinition, "BackendError"},
        {&windows->logInWindowDefinition, "BackendLogIn"},
        {&windows->registerWindowDefinition, "RegisterWindow"},
        {&windows->migrationWindowDefinition, "MigrationWindow"},
        {&windows->findDataWindowDefinition, "FindData"},
    };
    for (const auto& [definition, id] : named) {
        // Stops at the first empty field, before the next line reads through it.
        ASSERT_NE(*definition, nullptr) << id;
        EXPECT_EQ((*definition)->ID, id);
    }
    auto* migration = Service<BackendMigrationManager>();
    ASSERT_NE(migration, nullptr);
    int answers = 0;
    // The callback counts its calls in a local variable, which it holds by reference; the true
    // result says that the window was accepted for opening.
    ASSERT_TRUE(migration->DisplayFindDataWindow([&](bool) { ++answers; }));
    driver.Run(3);
    auto* service = Service<WindowManager>();
    ASSERT_NE(service, nullptr);
    const auto& opened = service->OpenedWindows();
    // The list may hold empty records, so each is tested before its definition is read.
    EXPECT_TRUE(std::any_of(opened.begin(), opened.end(),
                            [](const auto& record) { return record && record->WindowDefinition()->ID == "FindData"; }));
    // Opening the window must not answer it: nobody has pressed anything yet.
    EXPECT_EQ(answers, 0);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
