#pragma once
// The registration offer: a user name, an e-mail address and a password, each with a validity toggle
// that appears once its input has changed. Submit (only with all three valid) signs up through the
// backend service (success closes the window with the bool true and dispatches OnCloseSignal(true))
// and dispatches OnSubmitSignal; log in opens the log-in window; not now closes the window with false
// (without a window service: NotNowSignal).

#include "persistence/backend/BackendAddUsernameLoginRequest.h"
#include "persistence/backend/UserLoginData.h"

#include "view/game/WindowControllerExtended.h"
#include "view/states/ToggleSceneObject.h"

#include "base/signals/Signal.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

#include <string>

namespace quarnis {

class BackendRegisterAndLinkWindowController : public WindowControllerExtended {
public:
    // Designer settings.
    engine::Ref<engine::InputField> usernameInput;
    engine::Ref<engine::InputField> emailInput;
    engine::Ref<engine::InputField> passwordInput;
    engine::Ref<ToggleSceneObject> usernameValidity;
    engine::Ref<ToggleSceneObject> emailValidity;
    engine::Ref<ToggleSceneObject> passwordValidity;
    engine::Ref<engine::Button> submitButton;
    engine::Ref<engine::Button> logInButton;
    engine::Ref<engine::Button> notNowButton;

    base::signals::Signal<bool> OnCloseSignal;
    base::signals::Signal<UserLoginData> OnSubmitSignal;
    base::signals::Signal<> OnLoginSignal;
    base::signals::Signal<> NotNowSignal;

    template <class V>
    void Fields(V& v) {
        WindowControllerExtended::Fields(v);
        v("usernameInput", usernameInput);
        v("emailInput", emailInput);
        v("passwordInput", passwordInput);
        v("usernameValidity", usernameValidity);
        v("emailValidity", emailValidity);
        v("passwordValidity", passwordValidity);
        v("submitButton", submitButton);
        v("logInButton", logInButton);
        v("notNowButton", notNowButton);
    }

protected:
    void OnShow() override;
    void OnHide() override;

private:
    void Wire(bool wire);
    void OnUsernameChanged(std::string text);
    void OnEmailChanged(std::string text);
    void OnPasswordChanged(std::string text);
    void OnSubmit();
    void OnSignedUp(const BackendAddUsernameLoginRequest& request);
    void OnLogIn();
    void OnNotNow();
    UserLoginData Data() const;

    // A submit pressed again while the sign-up runs starts no second one.
    bool _signingUp = false;
};

} // namespace quarnis
