#pragma once
// The request and result records of the backend SDK's calls.

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform::sdk::backend {

// What a login asks to get back besides the account id; the fake answers with the account id only.
struct InfoRequestParameters {
    bool GetUserAccountInfo = false;
    bool GetPlayerProfile = false;
    bool GetUserData = false;
    bool GetUserReadOnlyData = false;
    bool GetTitleData = false;
    bool GetPlayerStatistics = false;
    bool GetUserVirtualCurrency = false;
    bool GetUserInventory = false;
    std::vector<std::string> UserDataKeys;
    std::vector<std::string> UserReadOnlyDataKeys;
    std::vector<std::string> TitleDataKeys;
    std::vector<std::string> PlayerStatisticNames;
};

struct LoginWithCustomIDRequest {
    std::string TitleId;
    bool CreateAccount = false;
    std::string CustomId;
    InfoRequestParameters InfoRequest;
};

struct LoginWithDeviceIDRequest {
    std::string TitleId;
    std::string DeviceModel;
    std::string OS;
    bool CreateAccount = false;
    std::string DeviceId;
    InfoRequestParameters InfoRequest;
};

struct LoginWithEmailAddressRequest {
    std::string TitleId;
    std::string Email;
    std::string Password;
};

struct LoginResult {
    std::string AccountId;
    bool NewlyCreated = false;
};

struct AddUsernamePasswordRequest {
    std::string Username;
    std::string Email;
    std::string Password;
};
struct AddUsernamePasswordResult {
    std::string Username;
};

struct LinkCustomIDRequest {
    std::string CustomId;
    bool ForceLink = false;
};
struct LinkCustomIDResult {};

struct ExecuteFunctionRequest {
    std::string FunctionName;
    // The parameter object as JSON text; empty for none.
    std::string FunctionParameter;
    bool GeneratePlayStreamEvent = false;
    bool LatestRevision = true;
};
struct ExecuteFunctionResult {
    std::string FunctionName;
};

struct GetUserDataRequest {
    // Null: every key.
    std::optional<std::vector<std::string>> Keys;
    std::string AccountId;
};
struct UserDataRecord {
    std::string Value;
};
struct GetUserDataResult {
    std::map<std::string, UserDataRecord> Data;
};

} // namespace platform::sdk::backend
