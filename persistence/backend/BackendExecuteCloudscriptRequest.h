/*
 * Ties the SDK's ExecuteFunction call to the shared request routine, so a caller runs SendRequest
 * and then reads Result or Error.
 */
#pragma once
// Runs a named server function with a parameter object (JSON text) on the logged-in account.

#include "persistence/backend/ABackendRequest.h"

#include "platform/sdk/backend/BackendClient.h"
#include "platform/sdk/backend/BackendRequests.h"

#include <string>
#include <utility>

namespace quarnis {

// An ExecuteFunctionResult only shows that the SDK called the result callback; what the function
// itself reported has to be read from that result.
class BackendExecuteCloudscriptRequest : public ABackendRequest<platform::sdk::backend::ExecuteFunctionRequest,
                                                                platform::sdk::backend::ExecuteFunctionResult> {
public:
    // Takes the request by value and moves it into the base, so later changes to the caller's copy
    // have no effect.
    explicit BackendExecuteCloudscriptRequest(platform::sdk::backend::ExecuteFunctionRequest request,
                                              std::string customData = {}, BackendHeaders extraHeaders = {})
        : ABackendRequest(Bind(&platform::sdk::backend::BackendClient::ExecuteFunction), std::move(request),
                          std::move(customData), std::move(extraHeaders)) {}
};

} // namespace quarnis
