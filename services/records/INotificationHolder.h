#pragma once
// A node of the badge tree: its own count, set by the feature that owns it, and its total with the
// counts below it. StateUpdated is dispatched on every write of the own count, also an unchanged one.

#include "base/signals/Signal.h"

namespace quarnis {

class INotificationHolder {
public:
    virtual ~INotificationHolder() = default;
    virtual base::signals::Signal<>& StateUpdated() = 0;
    virtual int TotalNotificationsCount() const = 0;
    virtual int OwnNotificationsCount() const = 0;
    virtual void SetOwnNotificationsCount(int value) = 0;
    // On while the own count is above 0; writing stores 1 or 0 as the own count.
    bool OwnNotificationEnabled() const { return OwnNotificationsCount() > 0; }
    void SetOwnNotificationEnabled(bool value) { SetOwnNotificationsCount(value ? 1 : 0); }
};

} // namespace quarnis
