#pragma once
// A login with an e-mail address and a password.

#include "persistence/backend/ABackendLoginRequest.h"

#include "platform/sdk/backend/BackendClient.h"
#include "platform/sdk/backend/BackendRequests.h"

#include <string>
#include <utility>

namespace quarnis {

class BackendLoginWithEmailRequest : public ABackendLoginRequest<platform::sdk::backend::LoginWithEmailAddressRequest> {
public:
    explicit BackendLoginWithEmailRequest(platform::sdk::backend::LoginWithEmailAddressRequest request,
                                          std::string customData = {}, BackendHeaders extraHeaders = {})
        : ABackendRequest(Bind(&platform::sdk::backend::BackendClient::LoginWithEmailAddress), std::move(request),
                          std::move(customData), std::move(extraHeaders)) {}
};

} // namespace quarnis
