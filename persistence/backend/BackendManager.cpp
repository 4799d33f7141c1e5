#include "persistence/backend/BackendManager.h"

#include "persistence/backend/BackendAndroidLoginRequest.h"
#include "persistence/backend/BackendCustomLoginRequest.h"
#include "persistence/backend/BackendLinkCustomIDRequest.h"
#include "persistence/backend/IBackendWindows.h"
#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/SaveData.h"

#include "core/services/Services.h"

#include "base/runtime/Guid.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Application.h"
#include "engine/routines/Waits.h"

#include <utility>

namespace quarnis {

ENGINE_REGISTER_TYPE(BackendManager, "Quarnis.BackendManager", "Quarnis", engine::ScriptBehaviour, IHasLoadingRoutine);

namespace {

using platform::sdk::backend::BackendError;

// An answer that a window may give after the routine waiting for it has gone.
using Answer = std::shared_ptr<std::optional<bool>>;

engine::Until Answered(const Answer& answer) {
    return engine::Until{[answer] { return answer->has_value(); }};
}

} // namespace

platform::sdk::backend::InfoRequestParameters BackendManager::InfoRequestParameters() {
    platform::sdk::backend::InfoRequestParameters parameters;
    parameters.GetUserAccountInfo = true;
    parameters.GetUserData = true;
    parameters.GetUserReadOnlyData = true;
    parameters.GetTitleData = true;
    parameters.GetPlayerStatistics = true;
    parameters.GetUserVirtualCurrency = true;
    parameters.GetUserInventory = true;
    return parameters;
}

engine::Routine BackendManager::Login() {
    const Answer internet = std::make_shared<std::optional<bool>>();
    HasInternetConnectivity([internet](bool ok) { *internet = ok; });
    engine::Until internetAnswered = Answered(internet);
    co_await std::move(internetAnswered);
    // The player closed the no-internet window: this start goes on without an account.
    if (!**internet) co_return;
    AppDataSO* app = SaveData::AppData();
    if (!app->RegistrationDisplayed()) {
        const Answer registered = std::make_shared<std::optional<bool>>();
        DisplayRegisterWindow([registered](bool ok) { *registered = ok; });
        SaveData::AppData()->SetRegistrationDisplayed(true);
        engine::Until registerAnswered = Answered(registered);
        co_await std::move(registerAnswered);
        if (**registered) co_return;
        // Closed without a sign-up: log in to this device's account all the same.
    }
    engine::Routine login = SilentLogin(nullptr);
    co_await std::move(login);
}

engine::Routine BackendManager::SilentLogin(std::function<void(IBackendLoginRequest&)> callback) {
    std::unique_ptr<IBackendLoginRequest> request = GetLoginRequest();
    engine::Routine sent = request->SendRequest();
    co_await std::move(sent);
    if (request->Success()) {
        LoginData = request->Result();
        SignalOnLoginSuccess.Dispatch(*LoginData);
    } else if (request->Error()) {
        LogAPIError(*request->Error());
    }
    if (callback) callback(*request);
}

engine::Routine BackendManager::LinkNewCustomId() {
    const std::string customId = base::runtime::Guid::NewGuid().ToString();
    platform::sdk::backend::LinkCustomIDRequest linkRequest;
    linkRequest.CustomId = customId;
    linkRequest.ForceLink = false;
    BackendLinkCustomIDRequest link(std::move(linkRequest));
    engine::Routine sent = link.SendRequest();
    co_await std::move(sent);
    if (link.Success()) {
        SaveData::AppData()->SetBackendClientID(customId);
        // The next start's login depends on it.
        SaveData::AppDataDS()->Save();
    } else if (link.Error()) {
        LogAPIError(*link.Error());
    }
}

engine::Routine BackendManager::UserSignUp(UserLoginData data,
                                           std::function<void(BackendAddUsernameLoginRequest&)> callback) {
    DisplayConnectionOverlay(true);
    if (!LoginData) {
        engine::Routine login = SilentLogin(nullptr);
        co_await std::move(login);
    }
    std::string username = data.username;
    if (username.empty() && LoginData) username = LoginData->AccountId;
    BackendAddUsernameLoginRequest request({std::move(username), data.email, data.password});
    engine::Routine sent = request.SendRequest();
    co_await std::move(sent);
    if (request.Success()) {
        engine::Routine link = LinkNewCustomId();
        co_await std::move(link);
    } else if (request.Error()) {
        LogAPIError(*request.Error());
    }
    DisplayConnectionOverlay(false);
    if (callback) callback(request);
}

engine::Routine BackendManager::AuthenticateEmailPassword(UserLoginData data,
                                                          std::function<void(BackendLoginWithEmailRequest&)> callback) {
    DisplayConnectionOverlay(true);
    BackendLoginWithEmailRequest request({kTitleId, data.email, data.password});
    engine::Routine sent = request.SendRequest();
    co_await std::move(sent);
    if (request.Success()) {
        LoginData = request.Result();
        SignalOnLoginSuccess.Dispatch(*LoginData);
        engine::Routine link = LinkNewCustomId();
        co_await std::move(link);
    } else if (request.Error()) {
        LogAPIError(*request.Error());
    }
    DisplayConnectionOverlay(false);
    if (callback) callback(request);
}

void BackendManager::HasInternetConnectivity(std::function<void(bool)> connection) {
    if (engine::Application::InternetReachability() != engine::NetworkReachability::NotReachable) {
        if (connection) connection(true);
        return;
    }
    DisplayErrorWindow(BackendErrorContext{BackendError{BackendError::kConnectionError, "No internet connection"}},
                       [connection = std::move(connection)](bool result) {
                           if (connection) connection(result);
                       });
}

std::unique_ptr<IBackendLoginRequest> BackendManager::GetLoginRequest() const {
    const std::string& clientId = SaveData::AppData()->BackendClientID();
    if (!clientId.empty()) {
        platform::sdk::backend::LoginWithCustomIDRequest request;
        request.TitleId = kTitleId;
        request.CreateAccount = true;
        request.CustomId = clientId;
        request.InfoRequest = InfoRequestParameters();
        return std::make_unique<BackendCustomLoginRequest>(std::move(request));
    }
    platform::sdk::backend::LoginWithDeviceIDRequest request;
    request.TitleId = kTitleId;
    request.CreateAccount = true;
    request.DeviceId = engine::Application::DeviceUniqueIdentifier();
    request.InfoRequest = InfoRequestParameters();
    return std::make_unique<BackendAndroidLoginRequest>(std::move(request));
}

void BackendManager::ProcessAPIError(const BackendError& error) {
    if (error.Error == BackendError::kAccountBanned) return;
    DisplayErrorWindow(BackendErrorContext{error}, nullptr);
}

void BackendManager::DisplayConnectionOverlay(bool state) {
    if (auto* windows = Service<IBackendWindows>()) windows->DisplayConnectionOverlay(state);
}

void BackendManager::DisplayErrorWindow(const BackendErrorContext& context, std::function<void(bool)> onClosed) {
    auto* windows = Service<IBackendWindows>();
    if (windows != nullptr && windows->DisplayErrorWindow(context, onClosed)) return;
    if (onClosed) onClosed(false);
}

void BackendManager::DisplayLogInWindow(std::function<void(bool)> onClosed) {
    auto* windows = Service<IBackendWindows>();
    if (windows != nullptr && windows->DisplayLogInWindow(onClosed)) return;
    if (onClosed) onClosed(false);
}

void BackendManager::DisplayRegisterWindow(std::function<void(bool)> onClosed) {
    auto* windows = Service<IBackendWindows>();
    if (windows != nullptr && windows->DisplayRegisterWindow(onClosed)) return;
    if (onClosed) onClosed(false);
}

} // namespace quarnis
