#pragma once
// A login request of any kind, as the backend manager holds it.

#include "persistence/backend/IBackendRequest.h"

#include "platform/sdk/backend/BackendRequests.h"

namespace quarnis {

class IBackendLoginRequest : public IBackendRequest<platform::sdk::backend::LoginResult> {};

} // namespace quarnis
