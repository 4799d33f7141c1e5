#pragma once
// The save-data recovery window: shows this installation's backend account id (the player name without
// a backend service), copies it to the clipboard, backs the saves up, and searches another account's
// backup by the id typed in; a found backup opens the migration window, and an override there reboots
// the game so that every storage is read again.

#include "view/game/WindowControllerExtended.h"

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

#include <string>

namespace quarnis {

class SaveDataRecoveryWindowController : public WindowControllerExtended {
public:
    // Designer settings.
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Button> searchButton;
    engine::Ref<engine::Button> backupButton;
    engine::Ref<engine::Button> copyButton;
    engine::Ref<engine::InputField> idInput;
    engine::Ref<engine::Text> noAccountFoundText;
    engine::Ref<engine::Text> backupSuccessText;
    engine::Ref<engine::Text> backupFailureText;
    engine::Ref<engine::Text> copySuccessText;
    engine::Ref<engine::Text> playerIdLabel;

    // Takes the screen service down, clears every service and loads "RootMobile".
    static void ReloadGame();

    template <class V>
    void Fields(V& v) {
        WindowControllerExtended::Fields(v);
        v("closeButton", closeButton);
        v("searchButton", searchButton);
        v("backupButton", backupButton);
        v("copyButton", copyButton);
        v("idInput", idInput);
        v("noAccountFoundText", noAccountFoundText);
        v("backupSuccessText", backupSuccessText);
        v("backupFailureText", backupFailureText);
        v("copySuccessText", copySuccessText);
        v("playerIdLabel", playerIdLabel);
    }

protected:
    void PrepareToOpenWindow(const ObjectValue& context) override;
    void OnWindowClosing() override;

private:
    void Wire(bool wire);
    void OnClose() { CloseWindow(); }
    void OnCopy();
    void OnBackup();
    void OnSearch();
    void OnBackupDone(bool ok);
    void OnSearchDone(bool found);
    // The logged-in account's id; empty before a login.
    static std::string AccountId();

    // A button pressed again while its request runs starts no second one.
    bool _backingUp = false;
    bool _searching = false;
};

} // namespace quarnis
