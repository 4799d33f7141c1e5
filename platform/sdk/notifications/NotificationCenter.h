#pragma once
// The stand-in for the platform's local-notification package: initialisation, channels, notifications
// sent with an explicit id (the same id replaces), cancelling by id or all, and the received event. It
// keeps what is scheduled and logs each schedule and cancel with id, channel, title and fire time, so
// the log shows what a phone would. Fire times are whatever the caller computed from the local clock.
//
// It is scripted by tests (SetScript) or by the data folder's "notifications.json", read at the first
// initialisation after a world reset; every member optional:
//   {"initialize": true,
//    "received": [{"id": 1, "channel": "default", "title": "", "text": ""}],
//    "clicked": {"id": 1, "channel": "default", "title": "", "text": ""}}
// A file that cannot be read or holds bad data is logged once with its path and the place, and the
// defaults stay.

#include "platform/sdk/notifications/NotificationScript.h"
#include "platform/sdk/notifications/NotificationTypes.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::sdk::notifications {

class NotificationCenter {
public:
    static constexpr const char* kScriptFileName = "notifications.json";
    static constexpr std::size_t kMaxDepth = 64;
    using ReceivedHandler = std::function<void(const ReceivedNotification&)>;

    // ---- The package's calls ----
    // False when the script says the initialisation fails; then nothing is reported.
    static bool Initialize();
    static bool Initialized();
    // Replaces a channel with the same id.
    static void RegisterNotificationChannel(const AndroidNotificationChannel& channel);
    static void SendNotificationWithExplicitID(const AndroidNotification& notification, const std::string& channel,
                                               int id);
    static void CancelNotification(int id);
    static void CancelAllNotifications();
    // A handle for RemoveReceivedHandler.
    static int AddReceivedHandler(ReceivedHandler handler);
    static void RemoveReceivedHandler(int handle);
    // The notification the app was opened from, once initialised.
    static std::optional<ReceivedNotification> LastRespondedNotification();

    // ---- Scripting and reading (tests) ----
    static void SetScript(const NotificationScript& script);
    // False (and one error logged naming the source and the place) for bad data; the script stays.
    static bool LoadScript(std::string_view json, std::string_view sourceName);
    static std::vector<AndroidNotificationChannel> Channels();
    // In the order they were first scheduled.
    static std::vector<ScheduledNotification> Scheduled();
    // "schedule 3 on default 'Title' at 2026-...", "cancel 3 on default 'Title' at ...", "cancel all".
    static std::vector<std::string> Calls();
    static void ClearCalls();
};

} // namespace platform::sdk::notifications
