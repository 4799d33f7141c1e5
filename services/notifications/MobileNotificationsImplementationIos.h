/*
 * Fills the notification interface with empty bodies, so calls to it are accepted without effect
 * or error.
 */
#pragma once
// The iOS layer: kept with the component's data, and every operation does nothing.

#include "services/notifications/INotificationsImplementation.h"

#include <string>

namespace quarnis {

class MobileNotificationsImplementationIos : public INotificationsImplementation {
public:
    // The callbacks pointer is neither kept nor called, so an owner waiting for OnInitialized
    // hears nothing from this layer.
    void Initialize(INotificationCallbacks*, bool) override {}
    void ScheduleNotification(int, const std::string&, const std::string&, int, const UserData&,
                              const std::string&) override {}
    void ScheduleNotification(const base::runtime::DateTime&, const std::string&, const std::string&, int,
                              const UserData&, const std::string&) override {}
    // The repeating overloads are not part of the interface; they match the signatures of the
    // Android layer's additional methods.
    void ScheduleNotificationRepeating(int, int, const std::string&, const std::string&, int, const UserData&,
                                       const std::string&) {}
    void ScheduleNotificationRepeating(const base::runtime::DateTime&, int, const std::string&, const std::string&, int,
                                       const UserData&, const std::string&) {}
    void CancelNotification(int) override {}
    void CancelAllNotifications() override {}

    // Visits nothing, so this layer adds no values to the component's data.
    template <class V>
    void Fields(V&) {}
};

} // namespace quarnis
