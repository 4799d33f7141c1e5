/*
 * Ties the SDK's Android device login to the shared request routine, behind the login interface.
 */
#pragma once
// A login with the device's unique id, creating the account when asked.

#include "persistence/backend/ABackendLoginRequest.h"

#include "platform/sdk/backend/BackendClient.h"
#include "platform/sdk/backend/BackendRequests.h"

#include <string>
#include <utility>

namespace quarnis {

// The request type does not name the platform: the iOS login takes the same one, and only the
// bound SDK function tells them apart.
class BackendAndroidLoginRequest : public ABackendLoginRequest<platform::sdk::backend::LoginWithDeviceIDRequest> {
public:
    // Sends nothing yet; the SDK call is made when the SendRequest routine runs.
    explicit BackendAndroidLoginRequest(platform::sdk::backend::LoginWithDeviceIDRequest request,
                                        std::string customData = {}, BackendHeaders extraHeaders = {})
        : ABackendRequest(Bind(&platform::sdk::backend::BackendClient::LoginWithAndroidDeviceID), std::move(request),
                          std::move(customData), std::move(extraHeaders)) {}
};

} // namespace quarnis
