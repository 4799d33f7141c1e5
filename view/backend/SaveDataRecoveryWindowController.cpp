/*
 * Drives a window whose backup and search buttons each start a routine of the migration service
 * and get the result through a callback. Opening wires the buttons and resets the busy flags and
 * message texts; closing takes the listeners off again. OnBackup and OnSearch raise a busy flag
 * before their request, and OnBackupDone and OnSearchDone lower it. A successful search leads on
 * to the migration window, whose answer may schedule a reboot for the end of the frame.
 */
#include "view/backend/SaveDataRecoveryWindowController.h"
#include "view/backend/BackendWindowButtons.h"

#include "view/screens/ScreenManager.h"

#include "persistence/backend/BackendManager.h"
#include "persistence/backend/BackendMigrationManager.h"
#include "persistence/backend/EventMigrationUploadInteraction.h"
#include "persistence/backend/MigrationWindowContext.h"
#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/SaveData.h"
#include "persistence/startup/Game.h"

#include "core/services/IGlobalEventAggregator.h"
#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Application.h"
#include "engine/core/EndOfFrameHandlers.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/scenes/SceneManager.h"

#include <memory>
#include <utility>

namespace quarnis {

ENGINE_REGISTER_TYPE(SaveDataRecoveryWindowController, "Quarnis.SaveDataRecoveryWindowController", "Quarnis",
                     WindowControllerExtended);

namespace {

// Switches the text's whole scene object, so its children go with it; the wording is not touched.
void SetShown(const engine::Ref<engine::Text>& text, bool shown) {
    if (engine::Text* target = text.Get()) target->GetSceneObject()->SetActive(shown);
}

// Strips blanks at both ends and keeps those inside: for "  ab c \n" the first kept index is 2 and
// the last 5, so 5 - 2 + 1 = 4 characters remain, "ab c".
std::string Trimmed(const std::string& text) {
    const char* blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(blanks);
    // Text of blanks only ends here; substr would throw std::out_of_range for a start of npos.
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// The reboot tears down the windows whose close is still being dispatched when the migration window
// answers, so it waits for the end of the frame.
void RebootAtEndOfFrame() {
    // The id is known only once Add has returned, yet the handler needs it to remove itself. The
    // shared cell lets the lambda read the value stored afterwards; a captured copy would still be
    // 0.
    auto id = std::make_shared<engine::EndOfFrameHandlers::Id>(0);
    *id = engine::EndOfFrameHandlers::Add([id] {
        // Taken off before the reboot, so the handler is no longer registered when the teardown
        // begins.
        engine::EndOfFrameHandlers::Remove(*id);
        Game::RebootGame();
    });
}

} // namespace

// Gives an empty id without a backend service too, so OnCopy needs just the one test for both
// cases.
std::string SaveDataRecoveryWindowController::AccountId() {
    const BackendManager* backend = Service<BackendManager>();
    return backend != nullptr && backend->LoginData ? backend->LoginData->AccountId : std::string();
}

void SaveDataRecoveryWindowController::PrepareToOpenWindow(const ObjectValue& context) {
    WindowControllerExtended::PrepareToOpenWindow(context);
    Wire(true);
    // Both flags start again at false, so buttons blocked by a request of an earlier opening work
    // in this one.
    _backingUp = false;
    _searching = false;
    SetShown(noAccountFoundText, false);
    SetShown(backupSuccessText, false);
    SetShown(backupFailureText, false);
    SetShown(copySuccessText, false);
    // The player name stands in only when there is no backend service; with a service but no login
    // yet, the label is empty.
    if (engine::Text* label = playerIdLabel.Get()) {
        label->SetText(Service<BackendManager>() != nullptr ? AccountId() : SaveData::AppData()->PlayerName());
    }
}

void SaveDataRecoveryWindowController::OnWindowClosing() {
    Wire(false);
    WindowControllerExtended::OnWindowClosing();
}

// Adding and removing run through the same four bindings, so a button added here is also released
// on closing.
void SaveDataRecoveryWindowController::Wire(bool wire) {
    using Self = SaveDataRecoveryWindowController;
    using Click = engine::PersistentEvent::Listener;
    BackendWindowButtons::Listen(closeButton, Click::Bind(this, &Self::OnClose), wire);
    BackendWindowButtons::Listen(copyButton, Click::Bind(this, &Self::OnCopy), wire);
    BackendWindowButtons::Listen(backupButton, Click::Bind(this, &Self::OnBackup), wire);
    BackendWindowButtons::Listen(searchButton, Click::Bind(this, &Self::OnSearch), wire);
}

void SaveDataRecoveryWindowController::OnCopy() {
    // Without an account there is nothing to copy, and no "copied" to show.
    const std::string id = AccountId();
    if (id.empty()) return;
    engine::Application::SetSystemCopyBuffer(id);
    SetShown(copySuccessText, true);
}

void SaveDataRecoveryWindowController::OnBackup() {
    BackendMigrationManager* migration = Service<BackendMigrationManager>();
    if (migration == nullptr || _backingUp) return;
    // Raised before the routine starts: if the answer came during the start, setting it afterwards
    // would undo the clearing in OnBackupDone and block the button.
    _backingUp = true;
    // The window may have gone by the time the answer comes (taken down with its scene meanwhile).
    engine::Ref<SaveDataRecoveryWindowController> self(this);
    BackendMigrationManager::Callback done = [self](bool ok) {
        if (SaveDataRecoveryWindowController* window = self.Get()) window->OnBackupDone(ok);
    };
    StartRoutine(migration->UploadData(std::move(done)));
}

void SaveDataRecoveryWindowController::OnBackupDone(bool ok) {
    _backingUp = false;
    // Each answer sets both texts, so a retry that succeeds also removes the failure message of
    // the attempt before.
    SetShown(backupSuccessText, ok);
    SetShown(backupFailureText, !ok);
    if (!ok) return;
    if (auto* events = Service<IGlobalEventAggregator>()) events->Trigger(EventMigrationUploadInteraction{});
}

void SaveDataRecoveryWindowController::OnSearch() {
    BackendMigrationManager* migration = Service<BackendMigrationManager>();
    if (migration == nullptr || _searching) return;
    _searching = true;
    // The message of an earlier search goes away while the new one runs.
    SetShown(noAccountFoundText, false);
    engine::Ref<SaveDataRecoveryWindowController> self(this);
    BackendMigrationManager::Callback done = [self](bool found) {
        if (SaveDataRecoveryWindowController* window = self.Get()) window->OnSearchDone(found);
    };
    // A pasted id may carry a space or line break at its ends, hence the trimming.
    StartRoutine(
        migration->DownloadDataFromOtherDevice(Trimmed(BackendWindowButtons::TextOf(idInput)), std::move(done)));
}

void SaveDataRecoveryWindowController::OnSearchDone(bool found) {
    _searching = false;
    BackendMigrationManager* migration = Service<BackendMigrationManager>();
    // A failed search, a service gone in the meantime and absent metadata all end in the same
    // message. The last two tests also guard the dereferences below.
    if (!found || migration == nullptr || !migration->MigrationMetaData) {
        SetShown(noAccountFoundText, true);
        return;
    }
    const MigrationWindowContext context{*migration->MigrationMetaData, migration->GetSaveDataPreview()};
    // The answer handler captures nothing of this window, so it works even if the window is gone
    // by then.
    migration->DisplayMigrationWindow(context, [](bool overridden) {
        if (overridden) RebootAtEndOfFrame();
    });
}

// The reload is passed to DestroyManager as its callback instead of being run after the call. It
// captures nothing, so it may outlive this function; without a screen service it runs at once.
void SaveDataRecoveryWindowController::ReloadGame() {
    auto reload = [] {
        AGame::ClearAllServices();
        engine::SceneManager::LoadScene("RootMobile", engine::LoadSceneMode::Single);
    };
    if (ScreenManager* screens = Service<ScreenManager>()) {
        screens->DestroyManager(reload);
    } else {
        reload();
    }
}

} // namespace quarnis
