#pragma once
// The backend account of this installation. Its loading routine is the start-up login: it waits for
// internet (the no-internet window may be closed with false, which ends the step without an account),
// offers the registration once on a first start, and otherwise logs in silently, by the app save's
// BackendClientID when it has one, else by the device id. Start-up never waits for ever: a window that
// cannot be shown answers false at once, and a register window closed without a sign-up ends the step.
//
// Every failed request is shown in the error window except for a banned account.

#include "persistence/backend/BackendAddUsernameLoginRequest.h"
#include "persistence/backend/BackendErrorContext.h"
#include "persistence/backend/BackendLoginWithEmailRequest.h"
#include "persistence/backend/IBackendLoginRequest.h"
#include "persistence/backend/UserLoginData.h"
#include "persistence/startup/ALoadableServiceManager.h"

#include "base/signals/Signal.h"
#include "platform/sdk/backend/BackendError.h"
#include "platform/sdk/backend/BackendRequests.h"

#include "engine/routines/Routine.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace quarnis {

class BackendManager : public ALoadableServiceManager<BackendManager> {
public:
    static constexpr const char* kTitleId = "QUARNIS";

    std::optional<platform::sdk::backend::LoginResult> LoginData;
    base::signals::Signal<platform::sdk::backend::LoginResult> SignalOnLoginSuccess;

    engine::Routine Login();
    engine::Routine SilentLogin(std::function<void(IBackendLoginRequest&)> callback);
    engine::Routine UserSignUp(UserLoginData data, std::function<void(BackendAddUsernameLoginRequest&)> callback);
    engine::Routine AuthenticateEmailPassword(UserLoginData data,
                                              std::function<void(BackendLoginWithEmailRequest&)> callback);

    void HasInternetConnectivity(std::function<void(bool)> connection);
    std::unique_ptr<IBackendLoginRequest> GetLoginRequest() const;
    void LogAPIError(const platform::sdk::backend::BackendError& error) { ProcessAPIError(error); }
    void ProcessAPIError(const platform::sdk::backend::BackendError& error);
    void DisplayConnectionOverlay(bool state);
    // Each answers false at once when no window can be shown.
    void DisplayErrorWindow(const BackendErrorContext& context, std::function<void(bool)> onClosed);
    void DisplayLogInWindow(std::function<void(bool)> onClosed);
    void DisplayRegisterWindow(std::function<void(bool)> onClosed);

    static platform::sdk::backend::InfoRequestParameters InfoRequestParameters();

protected:
    engine::Routine ServiceLoadingRoutine() override { return Login(); }

private:
    // Links a new custom id to the logged-in account and keeps it as BackendClientID.
    engine::Routine LinkNewCustomId();
};

} // namespace quarnis
