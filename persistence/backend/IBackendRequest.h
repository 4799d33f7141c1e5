#pragma once
// One backend call as the game waits for it: its result or its error, and whether it has completed.

#include "platform/sdk/backend/BackendError.h"

#include "engine/routines/Routine.h"

#include <optional>

namespace quarnis {

template <class TResult>
class IBackendRequest {
public:
    virtual ~IBackendRequest() = default;
    virtual const std::optional<TResult>& Result() const = 0;
    virtual const std::optional<platform::sdk::backend::BackendError>& Error() const = 0;
    virtual bool Completed() const = 0;
    // No error and a result present.
    bool Success() const { return !Error() && Result().has_value(); }
    // Starts the call and waits one frame at a time until it has completed.
    virtual engine::Routine SendRequest() = 0;
};

} // namespace quarnis
