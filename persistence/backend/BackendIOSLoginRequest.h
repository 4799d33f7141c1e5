#pragma once
// A login with the device's unique id on the other phone platform, creating the account when asked.
// The game logs in with the custom id or the Android device id; nothing sends this one.

#include "persistence/backend/ABackendLoginRequest.h"

#include "platform/sdk/backend/BackendClient.h"
#include "platform/sdk/backend/BackendRequests.h"

#include <string>
#include <utility>

namespace quarnis {

class BackendIOSLoginRequest : public ABackendLoginRequest<platform::sdk::backend::LoginWithDeviceIDRequest> {
public:
    explicit BackendIOSLoginRequest(platform::sdk::backend::LoginWithDeviceIDRequest request,
                                    std::string customData = {}, BackendHeaders extraHeaders = {})
        : ABackendRequest(Bind(&platform::sdk::backend::BackendClient::LoginWithIOSDeviceID), std::move(request),
                          std::move(customData), std::move(extraHeaders)) {}
};

} // namespace quarnis
