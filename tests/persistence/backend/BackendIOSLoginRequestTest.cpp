/*
 * Sends a device login through BackendIOSLoginRequest, once with success and once with a scripted
 * failure. Each login runs as a routine while the test steps frames until the request reports
 * completion, and the results are then read from the request itself.
 */
#include "persistence/backend/BackendIOSLoginRequest.h"
#include "tests/persistence/backend/BackendTest.h"

#include "platform/sdk/backend/BackendClient.h"
#include "platform/sdk/backend/BackendRequests.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using platform::sdk::backend::BackendClient;
using platform::sdk::backend::BackendError;
using platform::sdk::backend::LoginWithDeviceIDRequest;

class BackendIOSLoginRequestTest : public BackendTest {
protected:
    // Takes the shared pointer by value so that the coroutine's frame keeps the request alive
    // while it is suspended.
    static engine::Routine Send(std::shared_ptr<BackendIOSLoginRequest> request) {
        engine::Routine sent = request->SendRequest();
        co_await std::move(sent);
    }
    std::shared_ptr<BackendIOSLoginRequest> LogInDevice(const std::string& device) {
        LoginWithDeviceIDRequest login;
        login.CreateAccount = true;
        login.DeviceId = device;
        auto request = std::make_shared<BackendIOSLoginRequest>(std::move(login));
        migration->StartRoutine(Send(request));
        // Stops at completion or after ten frames, so a request that never finishes fails the
        // check below instead of hanging the test.
        for (int frame = 0; frame < 10 && !request->Completed(); ++frame) driver.Step();
        EXPECT_TRUE(request->Completed());
        return request;
    }
};

TEST_F(BackendIOSLoginRequestTest, ItLogsInThroughTheOtherPlatformsDeviceLogin) {
    const auto request = LogInDevice("phone");
    ASSERT_TRUE(request->Success());
    EXPECT_TRUE(request->Result()->NewlyCreated);
    EXPECT_EQ(BackendClient::LoggedInAccount(), request->Result()->AccountId);

    // The error is scripted for the iOS call although the request was built from a
    // LoginWithDeviceIDRequest; seeing "lost" below proves which call was made.
    BackendClient::ScriptError("LoginWithIOSDeviceID", BackendError::kConnectionError, "lost");
    const auto failed = LogInDevice("phone");
    EXPECT_FALSE(failed->Success());
    ASSERT_TRUE(failed->Error());
    EXPECT_EQ(failed->Error()->ErrorMessage, "lost");
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
