/*
 * Ties the SDK's GetUserReadOnlyData call to the shared request routine, which keeps the answer
 * for the caller.
 */
#pragma once
// Reads a player's publisher read-only records by account id.

#include "persistence/backend/ABackendRequest.h"

#include "platform/sdk/backend/BackendClient.h"
#include "platform/sdk/backend/BackendRequests.h"

#include <string>
#include <utility>

namespace quarnis {

// Result() returns a reference into the request's shared state, so copy the records if they must
// outlive this object.
class BackendGetUserReadOnlyDataRequest
    : public ABackendRequest<platform::sdk::backend::GetUserDataRequest, platform::sdk::backend::GetUserDataResult> {
public:
    // Explicit because the last two arguments have defaults, which would otherwise let a bare
    // GetUserDataRequest convert silently.
    explicit BackendGetUserReadOnlyDataRequest(platform::sdk::backend::GetUserDataRequest request,
                                               std::string customData = {}, BackendHeaders extraHeaders = {})
        : ABackendRequest(Bind(&platform::sdk::backend::BackendClient::GetUserReadOnlyData), std::move(request),
                          std::move(customData), std::move(extraHeaders)) {}
};

} // namespace quarnis
