/*
 * Exercises the account backend on JSON files in a temporary folder: logins by device, custom id
 * and email, functions that write user records, and reading those records back. Requests go
 * through Run, which hands them a result and an error callback and then turns the Android
 * UI-thread queue to bring the answer. The logged-in account is shared static state: a successful
 * login moves it, and uploads, added credentials and linked ids apply to whichever account is
 * current, so the order of logins matters.
 */
#include "platform/sdk/backend/BackendClient.h"

#include "platform/sdk/android/Bridge.h"

#include "tests/engine/EngineTest.h"
#include "tests/engine/TempPath.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace backend_client_test {

using platform::sdk::android::Bridge;
using namespace platform::sdk::backend;

class BackendClientTest : public engine::test::EngineTest {
protected:
    // The member is initialized before the body runs, so the backend is given a folder of this
    // test's own before any request is made.
    BackendClientTest() : folder(engine::testing::MakeUniqueTempFolder("quarnis-backend")) {
        BackendClient::SetFolder(folder.string());
    }
    // Uses the error_code overload so that a failed removal cannot throw out of the destructor.
    ~BackendClientTest() override {
        std::error_code error;
        std::filesystem::remove_all(folder, error);
    }

    // Runs one call to its answer; the answer never comes inside the call.
    template <class TResult, class Call>
    std::optional<TResult> Run(Call call, BackendError* error = nullptr) {
        // Stays empty when the call fails, so callers tell success from failure by whether there
        // is a value; the details go to error if a pointer was given, and a success leaves that
        // untouched.
        std::optional<TResult> result;
        bool answered = false;
        // Copies the result out, because the reference is only known to be good during the
        // callback.
        call([&](const TResult& r) { result = r, answered = true; },
             [&](const BackendError& e) {
                 if (error != nullptr) *error = e;
                 answered = true;
             });
        EXPECT_FALSE(answered) << "answered inside the call";
        // The callbacks refer to locals of this function, so the answer has to arrive in this one
        // turn of the queue, before the function returns.
        Bridge::RunUiThread();
        EXPECT_TRUE(answered);
        return result;
    }
    // Always asks for the account to be created, so an unknown id succeeds and NewlyCreated tells
    // which case it was. A test that needs a refused login has to build its own request.
    std::optional<LoginResult> DeviceLogin(const std::string& device, BackendError* error = nullptr,
                                           bool otherPlatform = false) {
        return Run<LoginResult>(
            [&](auto onResult, auto onError) {
                LoginWithDeviceIDRequest request;
                request.CreateAccount = true;
                request.DeviceId = device;
                if (otherPlatform)
                    BackendClient::LoginWithIOSDeviceID(request, onResult, onError);
                else
                    BackendClient::LoginWithAndroidDeviceID(request, onResult, onError);
            },
            error);
    }
    // Reports only whether a result came back. The parameter is a JSON object passed as text,
    // which the named function reads for itself.
    bool Execute(const std::string& name, const std::string& parameter, BackendError* error = nullptr) {
        return Run<ExecuteFunctionResult>(
                   [&](auto onResult, auto onError) {
                       ExecuteFunctionRequest request;
                       request.FunctionName = name;
                       request.FunctionParameter = parameter;
                       BackendClient::ExecuteFunction(request, onResult, onError);
                   },
                   error)
            .has_value();
    }
    // A failed read and an account without records both give an empty map here.
    std::map<std::string, UserDataRecord> Records(const std::string& account) {
        auto result = Run<GetUserDataResult>([&](auto onResult, auto onError) {
            BackendClient::GetUserReadOnlyData({std::nullopt, account}, onResult, onError);
        });
        return result ? result->Data : std::map<std::string, UserDataRecord>{};
    }

    // Holds one file per account, named after the account id with ".json" added; the test of an
    // unreadable file relies on that name.
    std::filesystem::path folder;
};

TEST_F(BackendClientTest, ALoginCreatesTheAccountOnceAndFindsItAgain) {
    const auto first = DeviceLogin("device-a");
    const auto again = DeviceLogin("device-a");
    const auto other = DeviceLogin("device-b");
    // Checked before the dereferences below, since reading through an empty optional is undefined.
    ASSERT_TRUE(first && again && other);
    EXPECT_TRUE(first->NewlyCreated);
    EXPECT_FALSE(again->NewlyCreated);
    EXPECT_EQ(again->AccountId, first->AccountId);
    EXPECT_NE(other->AccountId, first->AccountId);
    EXPECT_EQ(BackendClient::LoggedInAccount(), other->AccountId);
}

TEST_F(BackendClientTest, TheOtherPlatformsDeviceIdsAreAnIdSpaceOfTheirOwn) {
    const auto android = DeviceLogin("phone");
    const auto other = DeviceLogin("phone", nullptr, true);
    // Repeating the login shows that the id was stored for that platform, and not that each login
    // there makes a new account.
    const auto otherAgain = DeviceLogin("phone", nullptr, true);
    ASSERT_TRUE(android && other && otherAgain);
    EXPECT_TRUE(other->NewlyCreated) << "the same id on the other platform is another account";
    EXPECT_NE(other->AccountId, android->AccountId);
    EXPECT_FALSE(otherAgain->NewlyCreated);
    EXPECT_EQ(otherAgain->AccountId, other->AccountId);
}

TEST_F(BackendClientTest, ALoginThatMayNotCreateOrHasNoIdFailsAsAccountNotFound) {
    struct Case {
        const char* device;
        bool create;
        const char* message;
    };
    // The first case has an id but no leave to create; the second has leave but no id. Both give
    // the same code, so only the message tells them apart.
    for (const Case& c : {Case{"device-new", false, "User not found"}, Case{"", true, "No id given"}}) {
        SCOPED_TRACE(c.message);
        BackendError error;
        const auto result = Run<LoginResult>(
            [&](auto onResult, auto onError) {
                LoginWithDeviceIDRequest request;
                request.CreateAccount = c.create;
                request.DeviceId = c.device;
                BackendClient::LoginWithAndroidDeviceID(request, onResult, onError);
            },
            &error);
        EXPECT_FALSE(result.has_value());
        EXPECT_EQ(error.Error, 1001); // the backend's own code for a missing account
        EXPECT_EQ(error.ErrorMessage, c.message);
    }
    // Neither refusal may leave anyone logged in.
    EXPECT_TRUE(BackendClient::LoggedInAccount().empty());
    EXPECT_TRUE(DeviceLogin("device-new")->NewlyCreated) << "the refused login made no account";
}

TEST_F(BackendClientTest, ChunkZeroDropsTheOlderChunksAndWritesTheBareRecord) {
    const auto account = DeviceLogin("device-a");
    ASSERT_TRUE(account);
    // Keys have the form number*name. The uploads run appdata 0, appdata 1, offers 0, appdata 0
    // again: the last one replaces "old0" and drops "1*appdata", but leaves the offers chunk alone
    // because its name differs.
    ASSERT_TRUE(Execute("UploadUserData", R"({"0*appdata":"old0"})"));
    ASSERT_TRUE(Execute("UploadUserData", R"({"1*appdata":"old1"})"));
    ASSERT_TRUE(Execute("UploadUserData", R"({"0*offers":"keep"})"));
    ASSERT_TRUE(Execute("UploadUserData", R"({"0*appdata":"new0"})"));
    // The metadata is JSON inside a JSON string; one level of escaping is undone on the way in, so
    // the stored value is {"AccountLevel":3}.
    ASSERT_TRUE(Execute("DataUploaded", R"({"UserMetaData":"{\"AccountLevel\":3}"})"));

    // Read from a second device: a fresh login elsewhere, then by account id.
    ASSERT_TRUE(DeviceLogin("device-b"));
    const auto records = Records(account->AccountId);
    std::map<std::string, std::string> values;
    for (const auto& [key, record] : records) values[key] = record.Value;
    // Each chunk zero also leaves a record under the bare name whose value is that same name,
    // hence "appdata" and "offers" beside their chunks.
    const std::map<std::string, std::string> expected{{"0*appdata", "new0"},
                                                      {"appdata", "appdata"},
                                                      {"0*offers", "keep"},
                                                      {"offers", "offers"},
                                                      {"UserMetaData", R"({"AccountLevel":3})"}};
    EXPECT_EQ(values, expected);
    // Counts the four uploads and DataUploaded; logins and reads are not in this list. Index 4 is
    // therefore the last call.
    ASSERT_EQ(BackendClient::FunctionCalls().size(), 5u);
    EXPECT_EQ(BackendClient::FunctionCalls()[4].FunctionName, "DataUploaded");
}

TEST_F(BackendClientTest, AScriptedErrorAnswersTheNextCallOnlyAndChangesNothing) {
    ASSERT_TRUE(DeviceLogin("device-a"));
    struct Case {
        const char* operation;
        int code;
    };
    // An error can be scripted for one function, with its name after the colon, or for
    // ExecuteFunction as a whole; an upload meets either.
    for (const Case& c : {Case{"ExecuteFunction:UploadUserData", BackendError::kConnectionError},
                          Case{"ExecuteFunction", BackendError::kAccountBanned}}) {
        BackendClient::ScriptError(c.operation, c.code, "scripted");
        BackendError error;
        EXPECT_FALSE(Execute("UploadUserData", R"({"0*appdata":"x"})", &error)) << c.operation;
        EXPECT_EQ(error.Error, c.code);
        EXPECT_EQ(error.ErrorMessage, "scripted");
    }
    EXPECT_TRUE(Records(BackendClient::LoggedInAccount()).empty());
    // The same upload that was refused twice now succeeds, which shows that each scripted error
    // was used up by one call.
    EXPECT_TRUE(Execute("UploadUserData", R"({"0*appdata":"x"})"));

    // Names no operation, so even the login of a known device fails.
    BackendClient::SetFailAll(BackendError::kConnectionError, "offline");
    BackendError error;
    EXPECT_FALSE(DeviceLogin("device-a", &error));
    EXPECT_EQ(error.Error, BackendError::kConnectionError);
}

TEST_F(BackendClientTest, AnUnreadableAccountFileFailsTheCallNamingItAndIsNotWrittenOver) {
    const auto account = DeviceLogin("device-a");
    ASSERT_TRUE(account);
    const auto path = folder / (account->AccountId + ".json");
    // Cuts the JSON off in the middle. The temporary stream closes at the end of the statement, so
    // the next request reads the broken text from disk.
    std::ofstream(path, std::ios::trunc) << "{\"AccountId\": \"1\", \"Records\": {";
    BackendError error;
    EXPECT_FALSE(Execute("UploadUserData", R"({"0*appdata":"x"})", &error));
    EXPECT_EQ(error.Error, BackendError::kDataUnreadable);
    EXPECT_NE(error.ErrorMessage.find(path.string()), std::string::npos) << error.ErrorMessage;
    EXPECT_FALSE(DeviceLogin("device-new", &error)) << "an account may not be made beside an unreadable one";
    std::ifstream in(path);
    // Compares the whole content with what was written above, so neither the refused upload nor
    // the refused login touched the file.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "{\"AccountId\": \"1\", \"Records\": {");
}

TEST_F(BackendClientTest, AnEmailLoginFindsTheAccountThatAddedItAndALinkedCustomIdLogsInToIt) {
    const auto account = DeviceLogin("device-a");
    ASSERT_TRUE(account);
    // The request names no account; the credentials go to the one logged in, which is device-a's.
    ASSERT_TRUE(Run<AddUsernamePasswordResult>([](auto onResult, auto onError) {
        BackendClient::AddUsernamePassword({"player1", "a@b.c", "secret1"}, onResult, onError);
    }));
    BackendError error;
    EXPECT_FALSE((Run<LoginResult>(
        [](auto onResult, auto onError) {
            BackendClient::LoginWithEmailAddress({"", "a@b.c", "wrong"}, onResult, onError);
        },
        &error)));
    EXPECT_EQ(error.Error, BackendError::kInvalidEmailOrPassword);

    // Makes another account current first, so the email login has to find device-a's account and
    // cannot simply return the current one.
    ASSERT_TRUE(DeviceLogin("device-b"));
    const auto byEmail = Run<LoginResult>([](auto onResult, auto onError) {
        BackendClient::LoginWithEmailAddress({"", "a@b.c", "secret1"}, onResult, onError);
    });
    ASSERT_TRUE(byEmail);
    EXPECT_EQ(byEmail->AccountId, account->AccountId);
    // After the email login device-a's account is current again, so that is where the id gets
    // linked.
    ASSERT_TRUE(Run<LinkCustomIDResult>([](auto onResult, auto onError) {
        BackendClient::LinkCustomID({"guid-1", false}, onResult, onError);
    }));
    const auto byCustomId = Run<LoginResult>([](auto onResult, auto onError) {
        LoginWithCustomIDRequest request;
        // With creation allowed, an id that was not linked would yield a new account, so the equal
        // account ids below prove that the link was followed.
        request.CreateAccount = true;
        request.CustomId = "guid-1";
        BackendClient::LoginWithCustomID(request, onResult, onError);
    });
    ASSERT_TRUE(byCustomId);
    EXPECT_EQ(byCustomId->AccountId, account->AccountId);
}

} // namespace backend_client_test
