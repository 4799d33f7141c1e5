#pragma once
// Found in the service registry: shows the backend's windows (through the window service or from
// templates). Each Display answers false at once when it cannot show its window; otherwise the
// callback gets the window's bool result when it closes (the register window: true after a sign-up).

#include "persistence/backend/BackendErrorContext.h"

#include <functional>

namespace quarnis {

class IBackendWindows {
public:
    using Closed = std::function<void(bool)>;

    virtual ~IBackendWindows() = default;
    virtual bool DisplayErrorWindow(const BackendErrorContext& context, Closed onClosed) = 0;
    virtual bool DisplayLogInWindow(Closed onClosed) = 0;
    virtual bool DisplayRegisterWindow(Closed onClosed) = 0;
    virtual void DisplayConnectionOverlay(bool state) = 0;
};

} // namespace quarnis
