/*
 * Holds both device layers as plain members and routes the common notification interface to one of
 * them through a pointer. The members belong to the component's data, while the pointer is runtime
 * state that Initialize sets, so Initialize has to come before scheduling or cancelling.
 */
#pragma once
// The platform layer component the shipped game uses: it always selects the Android layer when
// initialised, and forwards every other operation to the layer in use (nothing before that).

#include "services/notifications/ANotificationsImplementation.h"
#include "services/notifications/MobileNotificationsImplementationAndroid.h"
#include "services/notifications/MobileNotificationsImplementationIos.h"

#include <string>

namespace quarnis {

class MobileNotificationsImplementation : public ANotificationsImplementation {
public:
    MobileNotificationsImplementationAndroid _androidImplementation;
    MobileNotificationsImplementationIos _iosImplementation;

    // Null until Initialize has run. Afterwards it points at a member of this object, so the
    // caller must neither delete it nor keep it beyond the component's life.
    INotificationsImplementation* PlatformImplementation() const { return _platformImplementation; }

    void Initialize(INotificationCallbacks* callbacks, bool registerForPush) override;
    void ScheduleNotification(int triggerInSeconds, const std::string& title, const std::string& text, int id,
                              const UserData& userData, const std::string& notificationProfile) override;
    void ScheduleNotification(const base::runtime::DateTime& triggerDateTime, const std::string& title,
                              const std::string& text, int id, const UserData& userData,
                              const std::string& notificationProfile) override;
    void CancelNotification(int uniqueID) override;
    void CancelAllNotifications() override;

    template <class V>
    void Fields(V& v) {
        ANotificationsImplementation::Fields(v);
        v("_androidImplementation", _androidImplementation);
        v("_iosImplementation", _iosImplementation);
    }

private:
    // Left out of Fields: an address inside this object means nothing as data, so a new component
    // starts from null.
    INotificationsImplementation* _platformImplementation = nullptr;
};

} // namespace quarnis
