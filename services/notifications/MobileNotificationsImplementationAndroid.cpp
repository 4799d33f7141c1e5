/*
 * Sends notifications through the device's notification centre and reports arrivals and the
 * opening click to the callbacks. Initialize subscribes, starts the centre, registers the channels
 * and only then reports readiness. The scheduling methods reduce their arguments to a first fire
 * time and a repeat interval in seconds and meet in Send, which takes icons and colour from the
 * preset that FindChannelPreset returns. The subscription handle is the only member changed here;
 * the settings are just read.
 */
#include "services/notifications/MobileNotificationsImplementationAndroid.h"

#include "services/notifications/INotificationCallbacks.h"

#include "engine/assets/DescribedTypeOf.h"
#include "platform/sdk/notifications/NotificationCenter.h"

#include "base/runtime/TimeSpan.h"

#include <algorithm>
#include <cctype>

namespace quarnis {

ENGINE_REGISTER_TYPE(MobileNotificationChannelPreset, "Quarnis.Notifications.MobileNotificationChannelPreset",
                     "Quarnis");
ENGINE_REGISTER_TYPE(MobileNotificationsImplementationAndroid,
                     "Quarnis.Notifications.MobileNotificationsImplementationAndroid", "Quarnis");

namespace sdk = platform::sdk::notifications;

namespace {

std::string Lower(std::string text) {
    // The unsigned char parameter matters: std::tolower is undefined for most negative values,
    // which a plain char can hold for non-ASCII bytes. The text is changed byte by byte, so
    // multi-byte characters are not folded as letters.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::shared_ptr<const ReceivedNotificationInfo> Info(const sdk::ReceivedNotification& notification) {
    return std::make_shared<const ReceivedNotificationInfo>(notification.title, notification.text, notification.channel,
                                                            notification.id);
}

} // namespace

MobileNotificationsImplementationAndroid::~MobileNotificationsImplementationAndroid() {
    // Handle 0 stands for no subscription. The handler has to go with this object, or the centre
    // could go on calling callbacks that no longer exist.
    if (_receivedHandle != 0) sdk::NotificationCenter::RemoveReceivedHandler(_receivedHandle);
}

void MobileNotificationsImplementationAndroid::Initialize(INotificationCallbacks* callbacks, bool) {
    // A second Initialize replaces the earlier subscription; with two handlers in place, one
    // arrival would be reported twice.
    if (_receivedHandle != 0) sdk::NotificationCenter::RemoveReceivedHandler(_receivedHandle);
    // Added before the centre is started, so an arrival during start-up already finds a handler.
    // It captures the raw callbacks pointer, so that object must stay alive until the handler is
    // removed.
    _receivedHandle = sdk::NotificationCenter::AddReceivedHandler([callbacks](const sdk::ReceivedNotification& n) {
        if (callbacks != nullptr) callbacks->OnReceivedNotifications({Info(n)});
    });
    // On failure no channel is registered and OnInitialized is not called, but the handler added
    // above stays subscribed.
    if (!sdk::NotificationCenter::Initialize()) return;
    if (_settings)
        for (const MobileNotificationChannelPreset& preset : _settings->Presets()) {
            const bool isDefault = IsDefaultChannel(preset.ID);
            sdk::AndroidNotificationChannel channel;
            // The fallback texts apply to the default channel only. A preset with empty ID and
            // name becomes id "default" with the name "Default", whereas one with ID "events" and
            // an empty name keeps the empty name.
            channel.id = preset.ID.empty() ? kDefaultChannelId : preset.ID;
            channel.name =
                preset.AndroidChannelName.empty() && isDefault ? kDefaultChannelName : preset.AndroidChannelName;
            channel.description = preset.AndroidChannelDescription.empty() && isDefault
                                      ? kDefaultChannelDescription
                                      : preset.AndroidChannelDescription;
            channel.importance = preset.Importance;
            sdk::NotificationCenter::RegisterNotificationChannel(channel);
        }
    if (callbacks == nullptr) return;
    // Comes after the channels, so a callback that schedules at once can already use them. Without
    // settings there are no channels to register, and readiness is still reported.
    callbacks->OnInitialized();
    // The notification the app was opened from.
    if (const std::optional<sdk::ReceivedNotification> clicked = sdk::NotificationCenter::LastRespondedNotification())
        callbacks->OnNotificationClicked(Info(*clicked));
}

// An empty or "default" channel takes the first preset, whatever its ID; other names are compared
// through Lower, and the first match wins. With presets "default" and "Events", "EVENTS" gives the
// second and "news" gives null. The pointer leads into the settings' own list, so it must not be
// kept across a change to that list.
const MobileNotificationChannelPreset*
MobileNotificationsImplementationAndroid::FindChannelPreset(const std::string& channel) const {
    if (!_settings || _settings->Presets().empty()) return nullptr;
    const std::vector<MobileNotificationChannelPreset>& presets = _settings->Presets();
    if (IsDefaultChannel(channel)) return &presets.front();
    const std::string wanted = Lower(channel);
    for (const MobileNotificationChannelPreset& preset : presets)
        if (Lower(preset.ID) == wanted) return &preset;
    return nullptr;
}

void MobileNotificationsImplementationAndroid::Send(const base::runtime::DateTime& fireTime, int repeatSeconds,
                                                    const std::string& title, const std::string& text, int id,
                                                    const std::string& channel) {
    sdk::AndroidNotification notification;
    notification.title = title;
    notification.text = text;
    notification.fireTime = fireTime;
    // An interval of 0 or less is not passed on; both ScheduleNotification overloads hand in 0 for
    // a notification without repeats.
    if (repeatSeconds > 0) notification.repeatInterval = base::runtime::TimeSpan::FromSeconds(repeatSeconds);
    // A channel no preset describes: the notification goes without icons or colour.
    if (const MobileNotificationChannelPreset* preset = FindChannelPreset(channel)) {
        notification.smallIcon = preset->AndroidSmallIcon;
        notification.largeIcon = preset->AndroidLargeIcon;
        // The preset's colour counts only while its toggle is on; otherwise the notification's
        // colour is left untouched.
        if (preset->Color.IsToggled()) {
            const engine::Color& c = preset->Color.Field();
            notification.color = sdk::NotificationColor{c.r, c.g, c.b, c.a};
        }
    }
    // The id is the caller's own, which is what lets CancelNotification withdraw this notification
    // later by the same number.
    sdk::NotificationCenter::SendNotificationWithExplicitID(notification, channel.empty() ? kDefaultChannelId : channel,
                                                            id);
}

void MobileNotificationsImplementationAndroid::ScheduleNotification(int triggerInSeconds, const std::string& title,
                                                                    const std::string& text, int id, const UserData&,
                                                                    const std::string& notificationProfile) {
    // Turns the delay into a point on the device's clock: 90 seconds requested at 12:00:00 gives
    // 12:01:30.
    Send(base::runtime::DateTime::Now().AddSeconds(triggerInSeconds), 0, title, text, id, notificationProfile);
}

void MobileNotificationsImplementationAndroid::ScheduleNotification(const base::runtime::DateTime& triggerDateTime,
                                                                    const std::string& title, const std::string& text,
                                                                    int id, const UserData&,
                                                                    const std::string& notificationProfile) {
    Send(triggerDateTime, 0, title, text, id, notificationProfile);
}

void MobileNotificationsImplementationAndroid::ScheduleNotificationRepeating(
    int firstTriggerInSeconds, int intervalSeconds, const std::string& title, const std::string& text, int id,
    const UserData&, const std::string& notificationProfile) {
    // The first delay and the interval are independent: 60 and 3600 requested at 12:00:00 mean
    // 12:01:00 first, then hourly from there.
    Send(base::runtime::DateTime::Now().AddSeconds(firstTriggerInSeconds), intervalSeconds, title, text, id,
         notificationProfile);
}

void MobileNotificationsImplementationAndroid::ScheduleNotificationRepeating(
    const base::runtime::DateTime& firstTrigger, int intervalSeconds, const std::string& title, const std::string& text,
    int id, const UserData&, const std::string& notificationProfile) {
    Send(firstTrigger, intervalSeconds, title, text, id, notificationProfile);
}

void MobileNotificationsImplementationAndroid::CancelNotification(int uniqueID) {
    sdk::NotificationCenter::CancelNotification(uniqueID);
}

void MobileNotificationsImplementationAndroid::CancelAllNotifications() {
    sdk::NotificationCenter::CancelAllNotifications();
}

} // namespace quarnis
