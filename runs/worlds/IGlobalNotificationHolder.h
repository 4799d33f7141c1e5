#pragma once
// A notification badge as the worlds service sees it: its own notification switched on or off.

namespace quarnis {

class IGlobalNotificationHolder {
public:
    virtual ~IGlobalNotificationHolder() = default;
    virtual bool OwnNotificationEnabled() const = 0;
    virtual void SetOwnNotificationEnabled(bool value) = 0;
};

} // namespace quarnis
