#include "platform/sdk/backend/BackendClient.h"

#include "platform/sdk/android/Bridge.h"

#include "engine/core/Application.h"
#include "engine/core/Statics.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <utility>

namespace platform::sdk::backend {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

struct State {
    std::mutex mutex;
    std::string folder;
    std::string loggedIn;
    std::map<std::string, std::vector<BackendError>> scripted;
    BackendError failAll;
    std::vector<FunctionCall> calls;
};

State& S() {
    static auto* state = new State();
    return *state;
}

[[maybe_unused]] const bool registered = [] {
    engine::Statics::Register("platform.sdk.backend", [] {
        State& s = S();
        const std::lock_guard lock(s.mutex);
        s.folder.clear();
        s.loggedIn.clear();
        s.scripted.clear();
        s.failAll = {};
        s.calls.clear();
    });
    return true;
}();

// A failure that ends a call; thrown inside the work of a call only.
struct Failure {
    BackendError error;
};

[[noreturn]] void Fail(int code, std::string message) { throw Failure{BackendError{code, std::move(message)}}; }

fs::path FolderPath() {
    std::string folder;
    {
        const std::lock_guard lock(S().mutex);
        folder = S().folder;
    }
    if (!folder.empty()) return fs::path(folder);
    return fs::path(engine::Application::PersistentDataPath()) / "backend";
}

struct Account {
    fs::path path;
    Json data;
};

Json ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) Fail(BackendError::kDataUnreadable, "[Backend] " + path.string() + ": the file cannot be opened");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Json data;
    try {
        data = Json::parse(text);
    } catch (const Json::parse_error& e) {
        Fail(BackendError::kDataUnreadable, "[Backend] " + path.string() + ": " + e.what());
    }
    const auto isText = [&](const char* member) { return data.contains(member) && data[member].is_string(); };
    if (!data.is_object() || !isText("AccountId"))
        Fail(BackendError::kDataUnreadable, "[Backend] " + path.string() + ": member 'AccountId' is missing");
    for (const char* list : {"CustomIds", "DeviceIds", "IOSDeviceIds", "Functions"}) {
        if (data.contains(list) && !data[list].is_array())
            Fail(BackendError::kDataUnreadable, "[Backend] " + path.string() + ": member '" + list + "' is not a list");
    }
    if (data.contains("Records")) {
        if (!data["Records"].is_object())
            Fail(BackendError::kDataUnreadable, "[Backend] " + path.string() + ": member 'Records' is not an object");
        for (const auto& [key, value] : data["Records"].items()) {
            if (!value.is_string())
                Fail(BackendError::kDataUnreadable,
                     "[Backend] " + path.string() + ": member 'Records." + key + "' is not a string");
        }
    }
    return data;
}

// Every account, in file-name order; any unreadable file ends the call before anything is written.
std::vector<Account> ReadAccounts() {
    std::vector<Account> accounts;
    const fs::path folder = FolderPath();
    std::error_code error;
    if (!fs::is_directory(folder, error)) return accounts;
    std::vector<fs::path> paths;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".json") paths.push_back(entry.path());
    }
    std::sort(paths.begin(), paths.end());
    for (const fs::path& path : paths) accounts.push_back(Account{path, ReadFile(path)});
    return accounts;
}

void Write(const Account& account) {
    std::error_code error;
    fs::create_directories(account.path.parent_path(), error);
    const fs::path temporary = account.path.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << account.data.dump(1);
        if (!out) Fail(BackendError::kDataUnreadable, "[Backend] " + temporary.string() + ": cannot be written");
    }
    fs::rename(temporary, account.path, error);
    if (error) Fail(BackendError::kDataUnreadable, "[Backend] " + account.path.string() + ": " + error.message());
}

bool Lists(const Json& data, const char* list, const std::string& value) {
    if (!data.contains(list)) return false;
    const Json& values = data[list];
    return std::find(values.begin(), values.end(), value) != values.end();
}

std::optional<Account> FindBy(const char* list, const std::string& value) {
    for (Account& account : ReadAccounts()) {
        if (Lists(account.data, list, value)) return std::move(account);
    }
    return std::nullopt;
}

std::optional<Account> FindById(const std::string& id) {
    for (Account& account : ReadAccounts()) {
        if (account.data["AccountId"] == id) return std::move(account);
    }
    return std::nullopt;
}

Account Create(const char* list, const std::string& value) {
    const fs::path folder = FolderPath();
    const std::size_t count = ReadAccounts().size();
    for (std::size_t n = count + 1;; ++n) {
        char id[17];
        std::snprintf(id, sizeof id, "%016zX", n);
        const fs::path path = folder / (std::string(id) + ".json");
        std::error_code error;
        if (fs::exists(path, error)) continue;
        Account account{path, Json{{"AccountId", id}, {"Records", Json::object()}}};
        account.data[list] = Json::array({value});
        Write(account);
        return account;
    }
}

Account CurrentAccount() {
    std::string id;
    {
        const std::lock_guard lock(S().mutex);
        id = S().loggedIn;
    }
    if (id.empty()) Fail(BackendError::kNotLoggedIn, "Must be logged in to call this method");
    std::optional<Account> account = FindById(id);
    if (!account) Fail(BackendError::kAccountNotFound, "User not found");
    return std::move(*account);
}

LoginResult LogIn(const Account& account, bool created) {
    LoginResult result{account.data["AccountId"].get<std::string>(), created};
    const std::lock_guard lock(S().mutex);
    S().loggedIn = result.AccountId;
    return result;
}

LoginResult LoginBy(const char* list, const std::string& value, bool createAccount) {
    if (value.empty()) Fail(BackendError::kAccountNotFound, "No id given");
    if (std::optional<Account> account = FindBy(list, value)) return LogIn(*account, false);
    if (!createAccount) Fail(BackendError::kAccountNotFound, "User not found");
    return LogIn(Create(list, value), true);
}

// The scripted error for this call, if any (taken off the script).
std::optional<BackendError> ScriptedFor(const std::vector<std::string>& operations) {
    State& s = S();
    const std::lock_guard lock(s.mutex);
    if (s.failAll.Error != 0) return s.failAll;
    for (const std::string& operation : operations) {
        const auto it = s.scripted.find(operation);
        if (it == s.scripted.end() || it->second.empty()) continue;
        BackendError error = it->second.front();
        it->second.erase(it->second.begin());
        return error;
    }
    return std::nullopt;
}

// Runs the work at the next frame and answers with its result or its failure.
template <class TResult, class Work>
void Answer(std::vector<std::string> operations, Work work, BackendClient::ResultCallback<TResult> onResult,
            BackendClient::ErrorCallback onError) {
    android::Bridge::PostToUiThread([operations = std::move(operations), work = std::move(work),
                                     onResult = std::move(onResult), onError = std::move(onError)] {
        std::optional<BackendError> error = ScriptedFor(operations);
        std::optional<TResult> result;
        if (!error) {
            try {
                result = work();
            } catch (const Failure& failure) {
                error = failure.error;
            } catch (const std::exception& e) {
                error = BackendError{BackendError::kDataUnreadable, std::string("[Backend] ") + e.what()};
            }
        }
        if (error) {
            if (onError) onError(*error);
        } else if (onResult) {
            onResult(*result);
        }
    });
}

void RunServerFunction(Account& account, const ExecuteFunctionRequest& request) {
    Json parameter = Json::object();
    if (!request.FunctionParameter.empty()) {
        try {
            parameter = Json::parse(request.FunctionParameter);
        } catch (const Json::parse_error& e) {
            Fail(BackendError::kDataUnreadable, "[Backend] the parameter of " + request.FunctionName + ": " + e.what());
        }
    }
    Json& records = account.data["Records"];
    if (request.FunctionName == "UploadUserData") {
        if (!parameter.is_object()) Fail(BackendError::kDataUnreadable, "[Backend] UploadUserData: not an object");
        for (const auto& [key, value] : parameter.items()) {
            if (!value.is_string()) Fail(BackendError::kDataUnreadable, "[Backend] UploadUserData: '" + key + "'");
        }
        for (const auto& [key, value] : parameter.items()) {
            // Only a chunk of a bare save id starts a new upload of that id.
            if (key.rfind("0*", 0) == 0 && key.find('*', 2) == std::string::npos) {
                const std::string id = key.substr(2);
                for (auto it = records.begin(); it != records.end();) {
                    const std::string& other = it.key();
                    const auto star = other.find('*');
                    const bool chunkOfId = star != std::string::npos && star > 0 && other.substr(star + 1) == id &&
                                           other.find_first_not_of("0123456789") == star;
                    it = chunkOfId ? records.erase(it) : std::next(it);
                }
                records[id] = id;
            }
            records[key] = value;
        }
    } else if (request.FunctionName == "DataUploaded") {
        if (parameter.is_object() && parameter.contains("UserMetaData") && parameter["UserMetaData"].is_string())
            records["UserMetaData"] = parameter["UserMetaData"];
    }
    account.data["Functions"].push_back(
        Json{{"FunctionName", request.FunctionName}, {"FunctionParameter", request.FunctionParameter}});
}

} // namespace

void BackendClient::LoginWithCustomID(const LoginWithCustomIDRequest& request, ResultCallback<LoginResult> onResult,
                                      ErrorCallback onError) {
    Answer<LoginResult>(
        {"LoginWithCustomID"}, [request] { return LoginBy("CustomIds", request.CustomId, request.CreateAccount); },
        std::move(onResult), std::move(onError));
}

void BackendClient::LoginWithAndroidDeviceID(const LoginWithDeviceIDRequest& request,
                                             ResultCallback<LoginResult> onResult, ErrorCallback onError) {
    Answer<LoginResult>(
        {"LoginWithAndroidDeviceID"},
        [request] { return LoginBy("DeviceIds", request.DeviceId, request.CreateAccount); }, std::move(onResult),
        std::move(onError));
}

void BackendClient::LoginWithIOSDeviceID(const LoginWithDeviceIDRequest& request, ResultCallback<LoginResult> onResult,
                                         ErrorCallback onError) {
    Answer<LoginResult>(
        {"LoginWithIOSDeviceID"},
        [request] { return LoginBy("IOSDeviceIds", request.DeviceId, request.CreateAccount); }, std::move(onResult),
        std::move(onError));
}

void BackendClient::LoginWithEmailAddress(const LoginWithEmailAddressRequest& request,
                                          ResultCallback<LoginResult> onResult, ErrorCallback onError) {
    Answer<LoginResult>(
        {"LoginWithEmailAddress"},
        [request] {
            for (const Account& account : ReadAccounts()) {
                if (!request.Email.empty() && account.data.value("Email", "") == request.Email &&
                    account.data.value("Password", "") == request.Password)
                    return LogIn(account, false);
            }
            Fail(BackendError::kInvalidEmailOrPassword, "Invalid email address or password");
        },
        std::move(onResult), std::move(onError));
}

void BackendClient::AddUsernamePassword(const AddUsernamePasswordRequest& request,
                                        ResultCallback<AddUsernamePasswordResult> onResult, ErrorCallback onError) {
    Answer<AddUsernamePasswordResult>(
        {"AddUsernamePassword"},
        [request] {
            Account account = CurrentAccount();
            for (const Account& other : ReadAccounts()) {
                if (other.path != account.path && other.data.value("Email", "") == request.Email)
                    Fail(1006, "Email address not available");
            }
            account.data["Username"] = request.Username;
            account.data["Email"] = request.Email;
            account.data["Password"] = request.Password;
            Write(account);
            return AddUsernamePasswordResult{request.Username};
        },
        std::move(onResult), std::move(onError));
}

void BackendClient::LinkCustomID(const LinkCustomIDRequest& request, ResultCallback<LinkCustomIDResult> onResult,
                                 ErrorCallback onError) {
    Answer<LinkCustomIDResult>(
        {"LinkCustomID"},
        [request] {
            Account account = CurrentAccount();
            if (std::optional<Account> owner = FindBy("CustomIds", request.CustomId);
                owner && owner->path != account.path && !request.ForceLink)
                Fail(1012, "The custom id is linked to another account");
            if (!Lists(account.data, "CustomIds", request.CustomId))
                account.data["CustomIds"].push_back(request.CustomId);
            Write(account);
            return LinkCustomIDResult{};
        },
        std::move(onResult), std::move(onError));
}

void BackendClient::ExecuteFunction(const ExecuteFunctionRequest& request,
                                    ResultCallback<ExecuteFunctionResult> onResult, ErrorCallback onError) {
    Answer<ExecuteFunctionResult>(
        {"ExecuteFunction:" + request.FunctionName, "ExecuteFunction"},
        [request] {
            Account account = CurrentAccount();
            RunServerFunction(account, request);
            Write(account);
            const std::lock_guard lock(S().mutex);
            S().calls.push_back(FunctionCall{account.data["AccountId"].get<std::string>(), request.FunctionName,
                                             request.FunctionParameter});
            return ExecuteFunctionResult{request.FunctionName};
        },
        std::move(onResult), std::move(onError));
}

void BackendClient::GetUserReadOnlyData(const GetUserDataRequest& request, ResultCallback<GetUserDataResult> onResult,
                                        ErrorCallback onError) {
    Answer<GetUserDataResult>(
        {"GetUserReadOnlyData"},
        [request] {
            std::optional<Account> account = FindById(request.AccountId);
            if (!account) Fail(BackendError::kAccountNotFound, "User not found");
            GetUserDataResult result;
            for (const auto& [key, value] : account->data["Records"].items()) {
                if (request.Keys && std::find(request.Keys->begin(), request.Keys->end(), key) == request.Keys->end())
                    continue;
                result.Data[key] = UserDataRecord{value.get<std::string>()};
            }
            return result;
        },
        std::move(onResult), std::move(onError));
}

void BackendClient::SetFolder(std::string folder) {
    const std::lock_guard lock(S().mutex);
    S().folder = std::move(folder);
}

std::string BackendClient::Folder() { return FolderPath().string(); }

void BackendClient::ScriptError(std::string_view operation, int code, std::string message) {
    const std::lock_guard lock(S().mutex);
    S().scripted[std::string(operation)].push_back(BackendError{code, std::move(message)});
}

void BackendClient::SetFailAll(int code, std::string message) {
    const std::lock_guard lock(S().mutex);
    S().failAll = BackendError{code, std::move(message)};
}

std::vector<FunctionCall> BackendClient::FunctionCalls() {
    const std::lock_guard lock(S().mutex);
    return S().calls;
}

std::string BackendClient::LoggedInAccount() {
    const std::lock_guard lock(S().mutex);
    return S().loggedIn;
}

} // namespace platform::sdk::backend
