/*
 * Ties the SDK's AddUsernamePassword call to the shared request routine, which sends it, waits for
 * the answer and keeps the result or error.
 */
#pragma once
// Adds a user name, an e-mail address and a password to the logged-in account.

#include "persistence/backend/ABackendRequest.h"

#include "platform/sdk/backend/BackendClient.h"
#include "platform/sdk/backend/BackendRequests.h"

#include <string>
#include <utility>

namespace quarnis {

// Uses the default interface, IBackendRequest of the result type, because this call does not
// produce a login result.
class BackendAddUsernameLoginRequest : public ABackendRequest<platform::sdk::backend::AddUsernamePasswordRequest,
                                                              platform::sdk::backend::AddUsernamePasswordResult> {
public:
    // The custom data and headers are stored, but Bind's wrapper does not pass them to the SDK
    // call.
    explicit BackendAddUsernameLoginRequest(platform::sdk::backend::AddUsernamePasswordRequest request,
                                            std::string customData = {}, BackendHeaders extraHeaders = {})
        : ABackendRequest(Bind(&platform::sdk::backend::BackendClient::AddUsernamePassword), std::move(request),
                          std::move(customData), std::move(extraHeaders)) {}
};

} // namespace quarnis
