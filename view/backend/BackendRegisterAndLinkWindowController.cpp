/*
 * Checks the three inputs while the player types, and again as a whole on submit, before one
 * sign-up is started on the backend. Wiring lasts from show to hide. The change handlers only
 * drive the validity toggles; OnSubmit reads the inputs afresh through Data and does not look at
 * the toggles. The sign-up's callback ends in OnSignedUp, which answers true, while not now
 * answers false.
 */
#include "view/backend/BackendRegisterAndLinkWindowController.h"
#include "view/backend/BackendService.h"
#include "view/backend/BackendWindowButtons.h"

#include "view/windows/IWindowManager.h"

#include "persistence/backend/BackendLoginValidation.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

#include <functional>
#include <utility>

namespace quarnis {

ENGINE_REGISTER_TYPE(BackendRegisterAndLinkWindowController, "Quarnis.BackendRegisterAndLinkWindowController",
                     "Quarnis", WindowControllerExtended);

namespace {

// Switches off the toggle's whole scene object, so neither state is seen until ShowValidity
// switches it on again. An unset toggle is skipped.
void Hide(const engine::Ref<ToggleSceneObject>& toggle) {
    if (ToggleSceneObject* target = toggle.Get()) target->GetSceneObject()->SetActive(false);
}

void ShowValidity(const engine::Ref<ToggleSceneObject>& toggle, bool valid) {
    ToggleSceneObject* target = toggle.Get();
    if (target == nullptr) return;
    target->GetSceneObject()->SetActive(true);
    target->SetState(valid);
}

} // namespace

void BackendRegisterAndLinkWindowController::OnShow() {
    WindowControllerExtended::OnShow();
    Wire(true);
    // An untouched input shows no verdict, and one left from an earlier showing is taken away.
    Hide(usernameValidity);
    Hide(emailValidity);
    Hide(passwordValidity);
}

void BackendRegisterAndLinkWindowController::OnHide() {
    Wire(false);
    WindowControllerExtended::OnHide();
}

// Hiding must pass the same object and method pairs that showing did, since listeners are removed
// by what they are bound to. A new button or input needs just one line here to be both added and
// removed.
void BackendRegisterAndLinkWindowController::Wire(bool wire) {
    using Self = BackendRegisterAndLinkWindowController;
    using Click = engine::PersistentEvent::Listener;
    using Change = engine::PersistentEventOf<std::string>::Listener;
    BackendWindowButtons::Listen(submitButton, Click::Bind(this, &Self::OnSubmit), wire);
    BackendWindowButtons::Listen(logInButton, Click::Bind(this, &Self::OnLogIn), wire);
    BackendWindowButtons::Listen(notNowButton, Click::Bind(this, &Self::OnNotNow), wire);
    BackendWindowButtons::Listen(usernameInput, Change::Bind(this, &Self::OnUsernameChanged), wire);
    BackendWindowButtons::Listen(emailInput, Change::Bind(this, &Self::OnEmailChanged), wire);
    BackendWindowButtons::Listen(passwordInput, Change::Bind(this, &Self::OnPasswordChanged), wire);
}

void BackendRegisterAndLinkWindowController::OnUsernameChanged(std::string text) {
    ShowValidity(usernameValidity, BackendLoginValidation::IsValidUsername(text));
}

void BackendRegisterAndLinkWindowController::OnEmailChanged(std::string text) {
    ShowValidity(emailValidity, BackendLoginValidation::IsValidEmail(text));
}

void BackendRegisterAndLinkWindowController::OnPasswordChanged(std::string text) {
    ShowValidity(passwordValidity, BackendLoginValidation::IsValidPassword(text));
}

UserLoginData BackendRegisterAndLinkWindowController::Data() const {
    return {BackendWindowButtons::TextOf(usernameInput), BackendWindowButtons::TextOf(emailInput),
            BackendWindowButtons::TextOf(passwordInput)};
}

void BackendRegisterAndLinkWindowController::OnSubmit() {
    UserLoginData data = Data();
    // One invalid input ends the submit before the backend is called and before OnSubmitSignal.
    // With a valid e-mail and password but an invalid user name, for example, nothing is sent or
    // dispatched.
    if (!BackendLoginValidation::IsValidUsername(data.username) || !BackendLoginValidation::IsValidEmail(data.email) ||
        !BackendLoginValidation::IsValidPassword(data.password)) {
        return;
    }
    BackendManager* backend = BackendService();
    if (backend != nullptr && !_signingUp) {
        _signingUp = true;
        // The window may have gone by the time the answer comes (taken down with its scene meanwhile).
        engine::Ref<BackendRegisterAndLinkWindowController> self(this);
        std::function<void(BackendAddUsernameLoginRequest&)> done = [self](BackendAddUsernameLoginRequest& request) {
            if (BackendRegisterAndLinkWindowController* window = self.Get()) window->OnSignedUp(request);
        };
        StartRoutine(backend->UserSignUp(data, std::move(done)));
    }
    // Reached with valid data even if no backend was found or a sign-up is already running, so a
    // listener must not take it as a sign that a request was started.
    OnSubmitSignal.Dispatch(std::move(data));
}

void BackendRegisterAndLinkWindowController::OnSignedUp(const BackendAddUsernameLoginRequest& request) {
    // Reset before the result is looked at: after a failure the window stays open and submit works
    // again.
    _signingUp = false;
    if (!request.Success()) return;
    if (Service<IWindowManager>() != nullptr) CloseWindow(ObjectValue::Of(true));
    // Dispatched with or without a window service. Without one, it is the only answer a successful
    // sign-up gives.
    OnCloseSignal.Dispatch(true);
}

void BackendRegisterAndLinkWindowController::OnLogIn() {
    // The null callback means that the log-in's result is not reported back here, and this method
    // leaves the registration window open.
    if (BackendManager* backend = BackendService()) backend->DisplayLogInWindow(nullptr);
    OnLoginSignal.Dispatch();
}

void BackendRegisterAndLinkWindowController::OnNotNow() {
    if (Service<IWindowManager>() != nullptr) {
        CloseWindow(ObjectValue::Of(false));
    } else {
        NotNowSignal.Dispatch();
    }
}

} // namespace quarnis
