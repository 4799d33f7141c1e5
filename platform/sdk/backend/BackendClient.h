#pragma once
// The stand-in for the game-backend SDK: player accounts and their records kept as JSON files in a
// folder ("backend" in the data folder unless set), one file per account, "<account id>.json". Two
// data folders pointed at one backend folder play two devices.
//
// Every call answers later, never inside the call: the work and the callback run on the main thread
// at the next frame (the bridge's UI thread). Errors can be scripted per operation; a scripted error
// answers the next call of that operation and changes nothing on the backend.
//
// The server functions: "UploadUserData" stores the records of its parameter object; chunk 0 of a
// bare save id ("0*<id>", no further "*") drops that id's older chunks and writes the bare save-id record.
// "DataUploaded" stores the parameter's "UserMetaData". Every function call is recorded in the account file.
//
// An account file that cannot be read answers with kDataUnreadable and a message naming the file and
// the place; it is never written over.

#include "platform/sdk/backend/BackendError.h"
#include "platform/sdk/backend/BackendRequests.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::sdk::backend {

struct FunctionCall {
    std::string AccountId;
    std::string FunctionName;
    std::string FunctionParameter;
};

class BackendClient {
public:
    template <class TResult>
    using ResultCallback = std::function<void(const TResult&)>;
    using ErrorCallback = std::function<void(const BackendError&)>;

    static void LoginWithCustomID(const LoginWithCustomIDRequest& request, ResultCallback<LoginResult> onResult,
                                  ErrorCallback onError);
    static void LoginWithAndroidDeviceID(const LoginWithDeviceIDRequest& request, ResultCallback<LoginResult> onResult,
                                         ErrorCallback onError);
    // The other phone platform's device ids are an id space of their own: the same id there is another
    // account.
    static void LoginWithIOSDeviceID(const LoginWithDeviceIDRequest& request, ResultCallback<LoginResult> onResult,
                                     ErrorCallback onError);
    static void LoginWithEmailAddress(const LoginWithEmailAddressRequest& request, ResultCallback<LoginResult> onResult,
                                      ErrorCallback onError);
    // The calls below act on the account of the last successful login.
    static void AddUsernamePassword(const AddUsernamePasswordRequest& request,
                                    ResultCallback<AddUsernamePasswordResult> onResult, ErrorCallback onError);
    static void LinkCustomID(const LinkCustomIDRequest& request, ResultCallback<LinkCustomIDResult> onResult,
                             ErrorCallback onError);
    static void ExecuteFunction(const ExecuteFunctionRequest& request, ResultCallback<ExecuteFunctionResult> onResult,
                                ErrorCallback onError);
    // Any player's records, by account id.
    static void GetUserReadOnlyData(const GetUserDataRequest& request, ResultCallback<GetUserDataResult> onResult,
                                    ErrorCallback onError);

    // ---- Set-up and scripting (tests) ----
    // The backend folder; empty: "backend" in the data folder.
    static void SetFolder(std::string folder);
    static std::string Folder();
    // The next call of the operation ("LoginWithCustomID", "ExecuteFunction:UploadUserData", or an
    // operation name for all its functions) fails with this error.
    static void ScriptError(std::string_view operation, int code, std::string message);
    // Every call fails with this error until cleared (code 0).
    static void SetFailAll(int code, std::string message = {});
    // The server functions run so far in this world, in order.
    static std::vector<FunctionCall> FunctionCalls();
    // The account of the last successful login; empty when none.
    static std::string LoggedInAccount();
};

} // namespace platform::sdk::backend
