/*
 * Runs at most one e-mail log-in at a time from the window's inputs. Showing wires the buttons and
 * hiding unwires them. A submit starts the backend's log-in routine on this window, and its
 * callback comes back to OnLoggedIn, which either closes the window or fills the error label.
 * Success and the close button both end in Close, which picks between the window service and the
 * signal.
 */
#include "view/backend/BackendLogInWindowController.h"
#include "view/backend/BackendService.h"
#include "view/backend/BackendWindowButtons.h"

#include "view/windows/IWindowManager.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Ref.h"

#include <functional>
#include <utility>

namespace quarnis {

ENGINE_REGISTER_TYPE(BackendLogInWindowController, "Quarnis.BackendLogInWindowController", "Quarnis",
                     WindowControllerExtended);

void BackendLogInWindowController::OnShow() {
    WindowControllerExtended::OnShow();
    Wire(true);
    // Clears the message a failed attempt left from an earlier showing.
    if (engine::Text* label = errorLabel.Get()) label->SetText("");
}

void BackendLogInWindowController::OnHide() {
    Wire(false);
    WindowControllerExtended::OnHide();
}

void BackendLogInWindowController::Wire(bool wire) {
    using Listener = engine::PersistentEvent::Listener;
    BackendWindowButtons::Listen(submitButton, Listener::Bind(this, &BackendLogInWindowController::OnSubmit), wire);
    BackendWindowButtons::Listen(closeButton, Listener::Bind(this, &BackendLogInWindowController::OnClose), wire);
}

void BackendLogInWindowController::OnSubmit() {
    // The window has no user name input, so that first field stays empty.
    UserLoginData data{"", BackendWindowButtons::TextOf(emailInput), BackendWindowButtons::TextOf(passwordInput)};
    BackendManager* backend = BackendService();
    if (backend != nullptr && !_loggingIn) {
        _loggingIn = true;
        // The window may have gone by the time the answer comes (taken down with its scene meanwhile).
        engine::Ref<BackendLogInWindowController> self(this);
        std::function<void(BackendLoginWithEmailRequest&)> done = [self](BackendLoginWithEmailRequest& request) {
            if (BackendLogInWindowController* window = self.Get()) window->OnLoggedIn(request);
        };
        StartRoutine(backend->AuthenticateEmailPassword(data, std::move(done)));
    }
    // Dispatched for each submit, even when no backend was found or a log-in is already running.
    OnSubmitSignal.Dispatch(std::move(data));
}

void BackendLogInWindowController::OnLoggedIn(const BackendLoginWithEmailRequest& request) {
    // Cleared on success and failure alike, so that a failed log-in can be tried again.
    _loggingIn = false;
    if (request.Success()) {
        Close(true);
    } else if (engine::Text* label = errorLabel.Get()) {
        // A failure that carries no error object blanks the label.
        label->SetText(request.Error() ? request.Error()->ErrorMessage : std::string());
    }
}

void BackendLogInWindowController::Close(bool loggedIn) {
    if (Service<IWindowManager>() != nullptr) {
        CloseWindow(ObjectValue::Of(loggedIn));
    } else {
        OnCloseSignal.Dispatch(loggedIn);
    }
}

} // namespace quarnis
