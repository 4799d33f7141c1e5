#pragma once
// Links a custom id to the logged-in account.

#include "persistence/backend/ABackendRequest.h"

#include "platform/sdk/backend/BackendClient.h"
#include "platform/sdk/backend/BackendRequests.h"

#include <string>
#include <utility>

namespace quarnis {

class BackendLinkCustomIDRequest
    : public ABackendRequest<platform::sdk::backend::LinkCustomIDRequest, platform::sdk::backend::LinkCustomIDResult> {
public:
    explicit BackendLinkCustomIDRequest(platform::sdk::backend::LinkCustomIDRequest request,
                                        std::string customData = {}, BackendHeaders extraHeaders = {})
        : ABackendRequest(Bind(&platform::sdk::backend::BackendClient::LinkCustomID), std::move(request),
                          std::move(customData), std::move(extraHeaders)) {}
};

} // namespace quarnis
