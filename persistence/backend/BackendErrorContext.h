#pragma once
// The context of the backend error window: the SDK's error.

#include "platform/sdk/backend/BackendError.h"

namespace quarnis {

struct BackendErrorContext {
    platform::sdk::backend::BackendError ErrorMessage;
};

} // namespace quarnis
