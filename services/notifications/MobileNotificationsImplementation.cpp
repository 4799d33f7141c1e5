/*
 * Registers the platform layer types with the engine and passes notification calls through one
 * pointer to the layer in use. The pointer is null until Initialize selects the Android member.
 * After that, the arguments of scheduling and cancelling calls reach that layer unchanged.
 */
#include "services/notifications/MobileNotificationsImplementation.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(MobileNotificationsImplementationIos, "Quarnis.Notifications.MobileNotificationsImplementationIos",
                     "Quarnis");
// Registered as abstract: it serves as the base that MobileNotificationsImplementation names in
// its own registration below.
ENGINE_REGISTER_TYPE(ANotificationsImplementation, "Quarnis.Notifications.ANotificationsImplementation", "Quarnis",
                     engine::ScriptBehaviour)
    .Abstract();
ENGINE_REGISTER_TYPE(MobileNotificationsImplementation, "Quarnis.Notifications.MobileNotificationsImplementation",
                     "Quarnis", ANotificationsImplementation);
ENGINE_REGISTER_TYPE(MobileNotificationSettings, "Quarnis.Notifications.MobileNotificationSettings", "Quarnis",
                     engine::Asset);

void MobileNotificationsImplementation::Initialize(INotificationCallbacks* callbacks, bool registerForPush) {
    // The pointer is set before the call because the Android layer can call back from inside
    // Initialize, and a callback that schedules or cancels at that moment must already find a
    // layer here.
    _platformImplementation = &_androidImplementation;
    _platformImplementation->Initialize(callbacks, registerForPush);
}

void MobileNotificationsImplementation::ScheduleNotification(int triggerInSeconds, const std::string& title,
                                                             const std::string& text, int id, const UserData& userData,
                                                             const std::string& notificationProfile) {
    // A request made before Initialize is dropped, not queued, so the caller has to make it again
    // afterwards.
    if (_platformImplementation)
        _platformImplementation->ScheduleNotification(triggerInSeconds, title, text, id, userData, notificationProfile);
}

void MobileNotificationsImplementation::ScheduleNotification(const base::runtime::DateTime& triggerDateTime,
                                                             const std::string& title, const std::string& text, int id,
                                                             const UserData& userData,
                                                             const std::string& notificationProfile) {
    if (_platformImplementation)
        _platformImplementation->ScheduleNotification(triggerDateTime, title, text, id, userData, notificationProfile);
}

void MobileNotificationsImplementation::CancelNotification(int uniqueID) {
    if (_platformImplementation) _platformImplementation->CancelNotification(uniqueID);
}

void MobileNotificationsImplementation::CancelAllNotifications() {
    if (_platformImplementation) _platformImplementation->CancelAllNotifications();
}

} // namespace quarnis
