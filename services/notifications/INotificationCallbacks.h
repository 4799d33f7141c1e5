/*
 * Carries reports from the device's notification layer up to its owner in four callbacks, handing
 * notifications over as shared, read-only objects.
 */
#pragma once
// What the platform layer reports to the notifications service.

#include "services/notifications/ReceivedNotificationInfo.h"

#include <memory>
#include <string>
#include <vector>

namespace quarnis {

class INotificationCallbacks {
public:
    using ReceivedList = std::vector<std::shared_ptr<const ReceivedNotificationInfo>>;

    virtual ~INotificationCallbacks() = default;
    virtual void OnInitialized() = 0;
    virtual void OnNotificationClicked(std::shared_ptr<const ReceivedNotificationInfo> clickedNotification) = 0;
    // Takes a list, although the Android layer calls it with exactly one notification for each
    // arrival.
    virtual void OnReceivedNotifications(const ReceivedList& receivedNotifications) = 0;
    virtual void OnRegistrationIdReceived(const std::string& providerName, const std::string& registrationId) = 0;
};

} // namespace quarnis
