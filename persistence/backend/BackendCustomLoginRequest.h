#pragma once
// A login with a custom id (the app save's BackendClientID), creating the account when asked.

#include "persistence/backend/ABackendLoginRequest.h"

#include "platform/sdk/backend/BackendClient.h"
#include "platform/sdk/backend/BackendRequests.h"

#include <string>
#include <utility>

namespace quarnis {

class BackendCustomLoginRequest : public ABackendLoginRequest<platform::sdk::backend::LoginWithCustomIDRequest> {
public:
    explicit BackendCustomLoginRequest(platform::sdk::backend::LoginWithCustomIDRequest request,
                                       std::string customData = {}, BackendHeaders extraHeaders = {})
        : ABackendRequest(Bind(&platform::sdk::backend::BackendClient::LoginWithCustomID), std::move(request),
                          std::move(customData), std::move(extraHeaders)) {}
};

} // namespace quarnis
