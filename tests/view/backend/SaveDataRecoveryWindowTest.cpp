// The recovery window and the migration window it opens, pressed through the UI: the account id and its
// copy, the backup and its outcome, the search of another account's backup and the choice between the
// two saves.

#include "tests/view/backend/BackendWindowsTest.h"

#include "persistence/backend/EventMigrationResult.h"
#include "persistence/backend/EventMigrationUploadInteraction.h"
#include "persistence/savedata/PlayerProfileSO.h"
#include "persistence/startup/Game.h"

#include "view/backend/SaveDataRecoveryWindowController.h"

#include "core/services/EventHandler.h"
#include "core/services/IGlobalEventAggregator.h"
#include "core/services/Services.h"

#include "platform/sdk/backend/BackendClient.h"

#include "engine/scenes/SceneManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using platform::sdk::backend::BackendClient;
using platform::sdk::backend::BackendError;

// The reboot hook is a free function with no object to count in, so the count lives at namespace
// scope and the fixture resets it for each test.
int s_reboots = 0;
void CountReboot() { ++s_reboots; }

class SaveDataRecoveryWindowTest : public BackendWindowsTest {
protected:
    // Replaces the game's reboot with the counter, so a confirmed override can be observed without
    // restarting anything. The hook is shared by the whole process, so the old one is kept and the
    // destructor puts it back.
    SaveDataRecoveryWindowTest() : _previousReboot(Game::InstallReboot(&CountReboot)) {
        s_reboots = 0;
        StartWindowService();
    }
    ~SaveDataRecoveryWindowTest() override { Game::InstallReboot(_previousReboot); }

    engine::SceneObject* OpenRecovery() {
        recovery = service->OpenWindowOnRoot(Def("SaveDataRecovery"), {}, {});
        // The window gets two frames before its labels are read.
        Steps(2);
        EXPECT_NE(recovery, nullptr);
        return recovery->RootSceneObject();
    }
    // The migration window that is open, or none.
    engine::SceneObject* MigrationWindow() const {
        // Takes the id from the loaded definition, so the search does not depend on how that id is
        // spelled.
        const auto definition = Def("MigrationWindow");
        for (const auto& record : service->OpenedWindows()) {
            if (record->WindowDefinition()->ID == definition->ID) return record->RootSceneObject();
        }
        return nullptr;
    }

    // Device A (level 9, "Alice") backs up through the window; then this device becomes B (level 2,
    // "Bob", its own account) and searches A's backup. The migration window is open afterwards.
    engine::SceneObject* FindAlicesBackup() {
        // Name and level are set before the backup, which carries them; the later tests recognise
        // this save by "Alice" and 9.
        SaveData::AppData()->SetPlayerName("Alice");
        SaveData::PlayerProfile()->SetCurrentPlayerLevel(9);
        StartBackend("client-a");
        engine::SceneObject* window = OpenRecovery();
        // Read while this device is still logged in as client-a. It is the key for the search once
        // the device has become Bob.
        aliceAccount = Label(window, "PlayerId");
        Tap(window, "Backup");
        EXPECT_TRUE(StepUntil([&] { return Shown(window, "BackupSuccess"); }));

        SaveData::AppData()->SetPlayerName("Bob");
        SaveData::PlayerProfile()->SetCurrentPlayerLevel(2);
        // The new id must be stored before the silent login, which then ends in an account of its
        // own.
        SaveData::AppData()->SetBackendClientID("client-b");
        backend->StartRoutine(backend->SilentLogin(nullptr));
        // LoginData still holds Alice's account until the login is answered, so the wait is for a
        // different id and not for any id.
        EXPECT_TRUE(StepUntil([&] { return backend->LoginData->AccountId != aliceAccount; }));
        // The spaces around the id check that the search ignores them, as they easily come along
        // when an id is pasted.
        Type(window, "IdInput", " " + aliceAccount + " ");
        Tap(window, "Search");
        EXPECT_TRUE(StepUntil([&] { return MigrationWindow() != nullptr; }));
        return MigrationWindow();
    }

    WindowDetail::Ptr recovery;
    std::string aliceAccount;

private:
    Game::Reboot _previousReboot;
};

TEST_F(SaveDataRecoveryWindowTest, ShowsTheAccountIdAndCopiesItToTheClipboard) {
    StartBackend("client-a");
    engine::SceneObject* window = OpenRecovery();
    EXPECT_EQ(Label(window, "PlayerId"), backend->LoginData->AccountId);
    for (const char* text : {"NoAccountFound", "BackupSuccess", "BackupFailure", "CopySuccess"}) {
        EXPECT_FALSE(Shown(window, text)) << text;
    }
    Tap(window, "Copy");
    EXPECT_EQ(engine::Application::SystemCopyBuffer(), backend->LoginData->AccountId);
    EXPECT_TRUE(Shown(window, "CopySuccess"));
}

TEST_F(SaveDataRecoveryWindowTest, WithoutABackendServiceShowsThePlayerNameAndCopiesNothing) {
    SaveData::AppData()->SetPlayerName("Alice");
    // A known text in the clipboard makes it visible that the tap wrote nothing, not even the
    // player name shown in place of the id.
    engine::Application::SetSystemCopyBuffer("before");
    engine::SceneObject* window = OpenRecovery();
    EXPECT_EQ(Label(window, "PlayerId"), "Alice");
    Tap(window, "Copy");
    EXPECT_EQ(engine::Application::SystemCopyBuffer(), "before");
    EXPECT_FALSE(Shown(window, "CopySuccess"));
}

TEST_F(SaveDataRecoveryWindowTest, TheBackupShowsItsOutcomeAndOnlyASuccessIsReported) {
    StartBackend("client-a");
    int reported = 0;
    const auto onUpload = EventHandler<EventMigrationUploadInteraction>::FromLambda(
        [&reported](EventMigrationUploadInteraction&) { ++reported; });
    // Registered before any backup is started, so that no report is missed.
    Service<IGlobalEventAggregator>()->Register(onUpload);
    engine::SceneObject* window = OpenRecovery();
    // The failing pass comes first: the count must still be 0 after it and 1 after the successful
    // one.
    for (bool fails : {true, false}) {
        SCOPED_TRACE(fails ? "a piece fails" : "every piece arrives");
        if (fails) BackendClient::ScriptError("ExecuteFunction:UploadUserData", BackendError::kConnectionError, "lost");
        Tap(window, "Backup");
        // Waits for either outcome. A text left over from the pass before would end this wait at
        // once, hence the hiding at the end of the loop.
        ASSERT_TRUE(StepUntil([&] { return Shown(window, "BackupSuccess") || Shown(window, "BackupFailure"); }));
        EXPECT_EQ(Shown(window, "BackupSuccess"), !fails);
        EXPECT_EQ(Shown(window, "BackupFailure"), fails);
        EXPECT_EQ(reported, fails ? 0 : 1);
        // Both hidden again for the next press.
        Part(window, "BackupFailure")->SetActive(false);
        Part(window, "BackupSuccess")->SetActive(false);
    }
}

TEST_F(SaveDataRecoveryWindowTest, AnIdWithoutABackupShowsNoAccountFound) {
    StartBackend("client-b");
    engine::SceneObject* window = OpenRecovery();
    Type(window, "IdInput", "NOBODY");
    Tap(window, "Search");
    EXPECT_TRUE(StepUntil([&] { return Shown(window, "NoAccountFound"); }));
    // A search without a result must not open the comparison.
    EXPECT_EQ(MigrationWindow(), nullptr);
}

TEST_F(SaveDataRecoveryWindowTest, AFoundBackupIsComparedAndAnOverrideRestoresItAndRebootsTheGame) {
    engine::SceneObject* migrationWindow = FindAlicesBackup();
    ASSERT_NE(migrationWindow, nullptr);
    // The backup that was found stands on one side with Alice's level 9, and this device's save on
    // the other with Bob's level 2.
    EXPECT_EQ(Label(migrationWindow, "TolvaneData/Level"), "9");
    EXPECT_EQ(Label(migrationWindow, "CurrentData/Level"), "2");
    EXPECT_FALSE(Shown(migrationWindow, "ConfirmPanel"));

    Tap(migrationWindow, "Override");
    // The first tap just asks for confirmation; its icon tells which of the two saves was chosen.
    EXPECT_TRUE(Shown(migrationWindow, "ConfirmPanel"));
    EXPECT_TRUE(Shown(migrationWindow, "ConfirmPanel/Icon/Override"));
    EXPECT_FALSE(Shown(migrationWindow, "ConfirmPanel/Icon/Keep"));
    Tap(migrationWindow, "ConfirmPanel/Confirm");
    ASSERT_TRUE(StepUntil([&] { return s_reboots > 0; }));
    // The wait above ends at the first reboot, and this checks that there was no second one by
    // then.
    EXPECT_EQ(s_reboots, 1);
    EXPECT_EQ(MigrationWindow(), nullptr);
    EXPECT_EQ(SaveData::AppData()->PlayerName(), "Alice");
    // The restored save brings Alice's name but not her client id: the device goes on logging in
    // as client-b.
    EXPECT_EQ(SaveData::AppData()->BackendClientID(), "client-b");
    EXPECT_TRUE(SaveData::AppData()->UserMigrated());
}

TEST_F(SaveDataRecoveryWindowTest, KeepingThisSaveClosesTheWindowWithoutARebootAndChangesNothing) {
    engine::SceneObject* migrationWindow = FindAlicesBackup();
    ASSERT_NE(migrationWindow, nullptr);
    std::vector<MigrationOutput> outputs;
    const auto onResult = EventHandler<EventMigrationResult>::FromLambda(
        [&outputs](EventMigrationResult& e) { outputs.push_back(e.Output); });
    // Registered after the search, so the list holds what the choice itself reports.
    Service<IGlobalEventAggregator>()->Register(onResult);

    Tap(migrationWindow, "Override");
    // Going back hides the panel and settles nothing, so the other save can still be chosen.
    Tap(migrationWindow, "ConfirmPanel/Back");
    EXPECT_FALSE(Shown(migrationWindow, "ConfirmPanel"));
    Tap(migrationWindow, "Keep");
    EXPECT_TRUE(Shown(migrationWindow, "ConfirmPanel/Icon/Keep"));
    Tap(migrationWindow, "ConfirmPanel/Confirm");
    ASSERT_TRUE(StepUntil([&] { return MigrationWindow() == nullptr; }));
    // Two more frames after the window has closed, in which a late reboot would still be counted.
    Steps(2);
    EXPECT_EQ(s_reboots, 0);
    // Compares the whole list, so a second result or a different one fails as well.
    EXPECT_EQ(outputs, std::vector<MigrationOutput>{MigrationOutput::Current});
    EXPECT_EQ(SaveData::AppData()->PlayerName(), "Bob");
    // Keeping the current save also counts as a finished migration.
    EXPECT_TRUE(SaveData::AppData()->UserMigrated());
}

TEST_F(SaveDataRecoveryWindowTest, AFailedMigrationLeavesTheWindowOpenAndDoesNotReboot) {
    engine::SceneObject* migrationWindow = FindAlicesBackup();
    ASSERT_NE(migrationWindow, nullptr);
    // Set after the search has succeeded, so the failure hits the call that reports the decision.
    BackendClient::ScriptError("ExecuteFunction:DataMigrated", BackendError::kConnectionError, "lost");
    Tap(migrationWindow, "Keep");
    Tap(migrationWindow, "ConfirmPanel/Confirm");
    // A fixed number of frames, as there is no change to wait for.
    Steps(10);
    EXPECT_EQ(MigrationWindow(), migrationWindow);
    EXPECT_EQ(s_reboots, 0);
}

TEST_F(SaveDataRecoveryWindowTest, ReloadingTheGameClearsTheServicesAndLoadsTheFirstScene) {
    // The fixtures hold no first scene of their own, so the builder makes it.
    engine::Resources::SetAssetsRoot(std::string(QUARNIS_TEST_FIXTURES) + "/view/windows");
    // The scene load takes one frame, so the three steps further down are enough for it.
    engine::SceneManager::SetLoadFrames(1);
    bool loaded = false;
    engine::SceneManager::RegisterBuilder("RootMobile", [&loaded](engine::Scene) { loaded = true; });
    // Makes sure the service was there beforehand; otherwise finding none after the reload would
    // prove nothing.
    ASSERT_NE(Service<BackendMigrationManager>(), nullptr);
    SaveDataRecoveryWindowController::ReloadGame();
    // Checked before any frame is stepped: the services are cleared within the call itself, ahead
    // of the scene being built.
    EXPECT_EQ(Service<BackendMigrationManager>(), nullptr);
    EXPECT_EQ(Service<IWindowManager>(), nullptr);
    Steps(3);
    EXPECT_TRUE(loaded);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
