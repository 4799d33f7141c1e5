#pragma once
// The base of the login requests: their result is the login result.

#include "persistence/backend/ABackendRequest.h"
#include "persistence/backend/IBackendLoginRequest.h"

#include "platform/sdk/backend/BackendRequests.h"

namespace quarnis {

template <class TRequest>
using ABackendLoginRequest = ABackendRequest<TRequest, platform::sdk::backend::LoginResult, IBackendLoginRequest>;

} // namespace quarnis
