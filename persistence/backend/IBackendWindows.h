#pragma once
// Found in the service registry: shows the backend's windows (through the window service or from
// templates). Each Display answers false at once when it cannot show its window; otherwise the
// callback gets the window's bool result when it closes (the register window: true after a sign-up,
// the migration window: true after an override).

#include "persistence/backend/BackendErrorContext.h"
#include "persistence/backend/MigrationWindowContext.h"

#include <functional>

namespace quarnis {

class IBackendWindows {
public:
    using Closed = std::function<void(bool)>;

    virtual ~IBackendWindows() = default;
    virtual bool DisplayErrorWindow(const BackendErrorContext& context, Closed onClosed) = 0;
    virtual bool DisplayLogInWindow(Closed onClosed) = 0;
    virtual bool DisplayRegisterWindow(Closed onClosed) = 0;
    virtual bool DisplayMigrationWindow(const MigrationWindowContext& context, Closed onClosed) = 0;
    virtual bool DisplayFindDataWindow(Closed onClosed) = 0;
    // The backend service's connecting overlay, made from its template.
    virtual void DisplayConnectionOverlay(bool state) = 0;
    // The UI hub's communication overlay, shown while a request waits for its answer.
    virtual void DisplayCommunicationOverlay(bool state) = 0;
};

} // namespace quarnis
