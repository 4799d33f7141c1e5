#pragma once
// The Android layer over the device's notification package: one channel per channel preset, each
// notification sent with its preset's id on its channel with the icons and colour of the channel's
// preset (none when no preset matches the channel). Fire times come from the device's local clock.

#include "services/notifications/INotificationsImplementation.h"
#include "services/notifications/MobileNotificationSettings.h"

#include <memory>
#include <string>

namespace quarnis {

class MobileNotificationsImplementationAndroid : public INotificationsImplementation {
public:
    static constexpr const char* kDefaultChannelId = "default";
    static constexpr const char* kDefaultChannelName = "Default";
    static constexpr const char* kDefaultChannelDescription = "General gameplay notifications";

    std::shared_ptr<MobileNotificationSettings> _settings;

    MobileNotificationsImplementationAndroid() = default;
    // A copy takes the settings only: the received subscription stays with the original.
    MobileNotificationsImplementationAndroid(const MobileNotificationsImplementationAndroid& other)
        : _settings(other._settings) {}
    MobileNotificationsImplementationAndroid& operator=(const MobileNotificationsImplementationAndroid& other) {
        _settings = other._settings;
        return *this;
    }
    ~MobileNotificationsImplementationAndroid() override;

    // Empty or exactly "default".
    static bool IsDefaultChannel(const std::string& channel) { return channel.empty() || channel == kDefaultChannelId; }

    void Initialize(INotificationCallbacks* callbacks, bool registerForPush) override;
    void ScheduleNotification(int triggerInSeconds, const std::string& title, const std::string& text, int id,
                              const UserData& userData, const std::string& notificationProfile) override;
    void ScheduleNotification(const base::runtime::DateTime& triggerDateTime, const std::string& title,
                              const std::string& text, int id, const UserData& userData,
                              const std::string& notificationProfile) override;
    void ScheduleNotificationRepeating(int firstTriggerInSeconds, int intervalSeconds, const std::string& title,
                                       const std::string& text, int id, const UserData& userData,
                                       const std::string& notificationProfile);
    void ScheduleNotificationRepeating(const base::runtime::DateTime& firstTrigger, int intervalSeconds,
                                       const std::string& title, const std::string& text, int id,
                                       const UserData& userData, const std::string& notificationProfile);
    void CancelNotification(int uniqueID) override;
    void CancelAllNotifications() override;

    // The channel preset a notification on that channel takes, or none.
    const MobileNotificationChannelPreset* FindChannelPreset(const std::string& channel) const;

    template <class V>
    void Fields(V& v) {
        v("_settings", _settings);
    }

private:
    void Send(const base::runtime::DateTime& fireTime, int repeatSeconds, const std::string& title,
              const std::string& text, int id, const std::string& channel);

    int _receivedHandle = 0;
};

} // namespace quarnis
