#pragma once
// A notification the platform layer reports: received on the device, or the one the app was opened from.

#include <string>
#include <utility>

namespace quarnis {

class ReceivedNotificationInfo {
public:
    ReceivedNotificationInfo(std::string title, std::string text, std::string notificationProfile, int uniqueID)
        : _title(std::move(title)), _text(std::move(text)), _notificationProfile(std::move(notificationProfile)),
          _uniqueID(uniqueID) {}

    const std::string& Title() const { return _title; }
    const std::string& Text() const { return _text; }
    // The channel id.
    const std::string& NotificationProfile() const { return _notificationProfile; }
    int UniqueID() const { return _uniqueID; }

private:
    std::string _title;
    std::string _text;
    std::string _notificationProfile;
    int _uniqueID = 0;
};

} // namespace quarnis
