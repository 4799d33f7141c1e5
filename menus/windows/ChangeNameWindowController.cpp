/*
 * Takes a new player name, checks its length, stores it in the app data and closes with it as the
 * result. The submit listener is attached while the window prepares and detached when it closes. A
 * name that is too short ends the click with an error, and the window stays open for another try.
 */
#include "menus/windows/ChangeNameWindowController.h"

#include "view/backend/BackendWindowButtons.h"

#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/SaveData.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ChangeNameWindowController, "Quarnis.ChangeNameWindowController", "Quarnis",
                     WindowControllerExtended);

// Steps through the text by the length each lead byte announces. Characters of one, two and four
// bytes make 7 bytes and 1 + 1 + 2 = 4 units.
std::size_t ChangeNameWindowController::Utf16Length(std::string_view utf8) {
    std::size_t units = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        std::size_t bytes = 1;
        if (lead >= 0xF0 && lead < 0xF8) {
            bytes = 4;
        } else if (lead >= 0xE0) {
            bytes = lead < 0xF0 ? 3 : 1;
        } else if (lead >= 0xC0) {
            bytes = 2;
        }
        // A sequence cut off by the end of the text is counted byte by byte, which also keeps i
        // from passing the end.
        if (i + bytes > utf8.size()) bytes = 1;
        // Beyond the basic plane a character takes a surrogate pair.
        units += bytes == 4 ? 2 : 1;
        i += bytes;
    }
    return units;
}

void ChangeNameWindowController::PrepareToOpenWindow(const ObjectValue& context) {
    WindowControllerExtended::PrepareToOpenWindow(context);
    _bWaiting = false;
    ShowErrors(false, false);
    Listen(true);
}

void ChangeNameWindowController::OnWindowClosing() {
    Listen(false);
    WindowControllerExtended::OnWindowClosing();
}

void ChangeNameWindowController::Listen(bool listen) {
    BackendWindowButtons::Listen(
        SubmitButton, engine::PersistentEvent::Listener::Bind(this, &ChangeNameWindowController::OnSubmitClick),
        listen);
}

void ChangeNameWindowController::OnSubmitClick() {
    const std::string name = BackendWindowButtons::TextOf(Input);
    if (Utf16Length(name) < MinimumLength) {
        ShowErrors(true, false);
        return;
    }
    if (_bWaiting) return;
    // Held until Accept clears it, so a submit that arrives while the name is being stored is
    // dropped.
    _bWaiting = true;
    if (AppDataSO* app = SaveData::AppData()) app->SetPlayerName(name);
    Accept(name);
}

void ChangeNameWindowController::Accept(const std::string& name) {
    _bWaiting = false;
    CloseWindow(ObjectValue::Of(name));
}

// Sets both errors at once, so showing one hides the other.
void ChangeNameWindowController::ShowErrors(bool tooShort, bool taken) {
    if (engine::SceneObject* error = ErrorNameTooShort.Get()) error->SetActive(tooShort);
    if (engine::SceneObject* error = ErrorNameTaken.Get()) error->SetActive(taken);
}

} // namespace quarnis
