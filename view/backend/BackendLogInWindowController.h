#pragma once
// The e-mail log-in window. Submit logs in through the backend service (success closes the window with
// the bool true, a failure shows the backend's message) and dispatches OnSubmitSignal; close closes it
// with false. Without a window service the window cannot close itself: OnCloseSignal carries the
// answer instead.

#include "persistence/backend/BackendLoginWithEmailRequest.h"
#include "persistence/backend/UserLoginData.h"

#include "view/game/WindowControllerExtended.h"

#include "base/signals/Signal.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace quarnis {

class BackendLogInWindowController : public WindowControllerExtended {
public:
    // Designer settings.
    engine::Ref<engine::InputField> emailInput;
    engine::Ref<engine::InputField> passwordInput;
    engine::Ref<engine::Text> errorLabel;
    engine::Ref<engine::Button> submitButton;
    engine::Ref<engine::Button> closeButton;

    base::signals::Signal<UserLoginData> OnSubmitSignal;
    base::signals::Signal<bool> OnCloseSignal;

    template <class V>
    void Fields(V& v) {
        WindowControllerExtended::Fields(v);
        v("emailInput", emailInput);
        v("passwordInput", passwordInput);
        v("errorLabel", errorLabel);
        v("submitButton", submitButton);
        v("closeButton", closeButton);
    }

protected:
    void OnShow() override;
    void OnHide() override;

private:
    void Wire(bool wire);
    void OnSubmit();
    void OnLoggedIn(const BackendLoginWithEmailRequest& request);
    void OnClose() { Close(false); }
    void Close(bool loggedIn);

    // A submit pressed again while the log-in runs starts no second one.
    bool _loggingIn = false;
};

} // namespace quarnis
