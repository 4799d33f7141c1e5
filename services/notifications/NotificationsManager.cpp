/*
 * Walks the priority list to schedule, cancel and look up notifications, and matches clicks and
 * push tokens with the callbacks waiting for them. The platform layer drives it: OnLoaded starts
 * that layer, OnInitialized answers with the start batch, and pausing or resuming the app
 * schedules or cancels the background batch. List order matters, since an entry's spacing is
 * tested against those accepted before it. A click and its callback may arrive in either order, so
 * both paths end in CheckClickedNotification, which fires once the two are present.
 */
#include "services/notifications/NotificationsManager.h"

#include "core/random/RandomHelper.h"
#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Statics.h"

#include <cstdlib>
#include <stdexcept>
#include <utility>

namespace quarnis {

ENGINE_REGISTER_TYPE(NotificationProbability, "Quarnis.Notifications.NotificationProbability", "Quarnis");
ENGINE_REGISTER_TYPE(NotificationsManager, "Quarnis.Notifications.NotificationsManager", "Quarnis",
                     engine::ScriptBehaviour);

namespace {

struct Shared {
    std::string pushToken;
    NotificationsManager::PushTokenCallback onPushTokenReceived;
    NotificationsManager::ClickedCallback onClickedNotification;
};

// Built on first use, so static initialisers can reach it in whatever order they run, and not
// deleted, so it stays valid during shutdown.
Shared& S() {
    static auto* shared = new Shared();
    return *shared;
}

[[maybe_unused]] const bool registered = [] {
    // The reset assigns into the same object: references obtained from S() stay valid, while the
    // token and both callbacks become empty.
    engine::Statics::Register("quarnis.notifications", [] { S() = Shared{}; });
    return true;
}();

} // namespace

void NotificationsManager::OnLoaded() {
    AServiceManager<NotificationsManager>::OnLoaded();
    if (Enabled && Implementation.Get() != nullptr) Implementation.Get()->Initialize(this, RegisterForPush);
}

void NotificationsManager::OnApplicationPause(bool paused) {
    if (paused)
        RescheduleNotifications(ScheduleModes::OnSwitchToBackground);
    else
        CancelNotificationInMode(ScheduleModes::OnSwitchToBackground);
}

void NotificationsManager::OnInitialized() {
    if (ANotificationsImplementation* implementation = Implementation.Get()) implementation->CancelAllNotifications();
    // The order matters: cancelling after this call would also remove the start batch just
    // scheduled.
    RescheduleNotifications(ScheduleModes::OnGameStart);
}

void NotificationsManager::RescheduleNotifications(ScheduleModes mode) {
    if (NotificationPresetsByPriority.empty()) return;
    Vanto::Utils::Helpers::Random::IRandom& random =
        Random != nullptr ? *Random : Vanto::Utils::Helpers::Random::RandomHelper::GlobalRng();
    // Trigger times, in seconds from now, of the entries accepted so far in this batch; it starts
    // empty on each call, so batches of different modes are not spaced against each other.
    std::vector<int> used;
    for (const NotificationProbability& entry : NotificationPresetsByPriority) {
        if (!entry.Notification || entry.Notification->ScheduleMode != mode) continue;
        // The draw comes before the preset is asked, so a skipped entry does not run
        // OnRescheduleRequest and does not block a time for later entries.
        if (random.NextFloat() < entry.ChanceToSkip) continue;
        std::optional<Options> options;
        const std::optional<ScheduleSetup> setup = entry.Notification->OnRescheduleRequest(options);
        if (!setup) continue;
        const int t = setup->SecondsFromNow();
        const int m = entry.MinSecondsFromOtherNotifications;
        // The rule belongs to the entry being tested, but it is measured against all accepted
        // entries, with or without a rule of their own. With a minimum of 600 and an accepted time
        // of 3600, a time of 4000 is dropped (400 < 600), while 4200 is kept because the gap of
        // exactly 600 is enough. The difference is taken in long long so that two distant int
        // values cannot overflow.
        bool tooClose = false;
        if (m > 0)
            for (const int s : used)
                if (std::abs(static_cast<long long>(s) - t) < m) tooClose = true;
        if (tooClose) continue;
        // Only accepted times are recorded; a dropped entry leaves room for a later one near the
        // same time.
        used.push_back(t);
        ScheduleNotification(*entry.Notification, *setup, options);
    }
}

void NotificationsManager::ScheduleNotification(const ALocalNotificationPreset& preset,
                                                const ScheduleSetup& scheduleSetup,
                                                const std::optional<Options>& options) {
    switch (scheduleSetup.Type) {
    case ScheduleTypes::SingleByDateTime:
        ScheduleNotification(preset, scheduleSetup.FirstTrigger.dateTime, options);
        return;
    case ScheduleTypes::SingleAfterSeconds:
        ScheduleNotification(preset, scheduleSetup.FirstTriggerInSeconds, options);
        return;
    }
    // Reached by a type without a case above. RescheduleNotifications does not catch it, so the
    // rest of its batch is not scheduled.
    throw std::out_of_range("ScheduleSetup.Type: " + std::to_string(static_cast<int>(scheduleSetup.Type)));
}

void NotificationsManager::ScheduleNotification(const ALocalNotificationPreset& preset, int triggerInSeconds,
                                                const std::optional<Options>& options) {
    if (ANotificationsImplementation* implementation = Implementation.Get())
        implementation->ScheduleNotification(triggerInSeconds, preset.GetLocalizedTitleString(),
                                             preset.GetLocalizedTextString(), preset.UniqueID, options,
                                             preset.NotificationProfile);
}

void NotificationsManager::ScheduleNotification(const ALocalNotificationPreset& preset,
                                                const base::runtime::DateTime& triggerDateTime,
                                                const std::optional<Options>& options) {
    if (ANotificationsImplementation* implementation = Implementation.Get())
        implementation->ScheduleNotification(triggerDateTime, preset.GetLocalizedTitleString(),
                                             preset.GetLocalizedTextString(), preset.UniqueID, options,
                                             preset.NotificationProfile);
}

void NotificationsManager::CancelNotificationInMode(ScheduleModes mode) {
    ANotificationsImplementation* implementation = Implementation.Get();
    if (implementation == nullptr) return;
    // The platform layer gets only the id, so it cannot tell apart presets of different modes that
    // share one.
    for (const NotificationProbability& entry : NotificationPresetsByPriority)
        if (entry.Notification && entry.Notification->ScheduleMode == mode)
            implementation->CancelNotification(entry.Notification->UniqueID);
}

NotificationsManager::PresetPtr NotificationsManager::GetNotificationPresetByID(int uniqueID) const {
    for (const NotificationProbability& entry : NotificationPresetsByPriority)
        if (entry.Notification && entry.Notification->UniqueID == uniqueID) return entry.Notification;
    return nullptr;
}

std::optional<std::string> NotificationsManager::CheckIdDuplicity() const {
    if (NotificationPresetsByPriority.empty()) return std::string(kNoPresetsReport);
    std::string report = "ID duplication found! This will cause notification override.";
    bool duplicate = false;
    bool empty = false;
    const std::size_t count = NotificationPresetsByPriority.size();
    // Quadratic, but each repeated id gives one line. For presets A, B, C, D with ids 7, 3, 7, 7
    // the pass at A collects ", C, D" and writes "duplicate ID 7: A, C, D"; the passes at C and D
    // stop because A already has that id.
    for (std::size_t i = 0; i < count; ++i) {
        const PresetPtr& preset = NotificationPresetsByPriority[i].Notification;
        if (!preset) {
            report += "\nEmpty array element";
            empty = true;
            continue;
        }
        // Reported once, at the id's first entry.
        bool seenBefore = false;
        for (std::size_t j = 0; j < i && !seenBefore; ++j) {
            const PresetPtr& earlier = NotificationPresetsByPriority[j].Notification;
            seenBefore = earlier && earlier->UniqueID == preset->UniqueID;
        }
        if (seenBefore) continue;
        std::string line;
        for (std::size_t j = i + 1; j < count; ++j) {
            const PresetPtr& later = NotificationPresetsByPriority[j].Notification;
            if (later && later->UniqueID == preset->UniqueID) line += ", " + later->Name();
        }
        if (line.empty()) continue;
        duplicate = true;
        report += "\nduplicate ID " + std::to_string(preset->UniqueID) + ": " + preset->Name() + line;
    }
    // Empty entries are listed in the long report only beside a duplicate; alone they give the
    // short text.
    if (duplicate) return report;
    if (empty) return std::string("Empty array element");
    return std::nullopt;
}

void NotificationsManager::OnNotificationClicked(std::shared_ptr<const ReceivedNotificationInfo> clickedNotification) {
    ClickedNotification = std::move(clickedNotification);
    CheckClickedNotification();
}

void NotificationsManager::OnReceivedNotifications(const ReceivedList& receivedNotifications) {
    ReceivedNotifications = receivedNotifications;
}

void NotificationsManager::OnRegistrationIdReceived(const std::string&, const std::string& registrationId) {
    // Stored before the call, so a callback that reads PushToken() sees the new value.
    S().pushToken = registrationId;
    // A copy: the callback stays registered and may register another.
    if (const PushTokenCallback callback = S().onPushTokenReceived) callback(registrationId);
}

// Static, because a callback can be registered before any manager exists; the click is therefore
// read through the service. If the manager, the click or a preset with the clicked id is absent,
// the callback stays registered for a later attempt. The click is not cleared after firing, so a
// callback registered afterwards is answered at once with the same preset.
void NotificationsManager::CheckClickedNotification() {
    Shared& s = S();
    if (!s.onClickedNotification) return;
    const NotificationsManager* service = Service<NotificationsManager>();
    if (service == nullptr || !service->ClickedNotification) return;
    const PresetPtr preset = service->GetNotificationPresetByID(service->ClickedNotification->UniqueID());
    if (!preset) return;
    // It fires once: dropped before the call, so a callback that registers again keeps the new one.
    const ClickedCallback callback = std::exchange(s.onClickedNotification, nullptr);
    callback(preset);
}

void NotificationsManager::RegisterPushNotificationsWhenReady(PushTokenCallback onPushTokenReceived) {
    Shared& s = S();
    s.onPushTokenReceived = std::move(onPushTokenReceived);
    // A token that is already known is delivered during registration; later registration ids reach
    // the same callback through OnRegistrationIdReceived.
    if (s.onPushTokenReceived && !s.pushToken.empty()) {
        const PushTokenCallback callback = s.onPushTokenReceived;
        callback(s.pushToken);
    }
}

void NotificationsManager::RegisterOnClickedNotificationWhenReady(ClickedCallback onClickedNotification) {
    // There is one slot: a new callback replaces one still waiting.
    S().onClickedNotification = std::move(onClickedNotification);
    CheckClickedNotification();
}

void NotificationsManager::UnRegisterOnClickedNotificationWhenReady() { S().onClickedNotification = nullptr; }

const std::string& NotificationsManager::PushToken() { return S().pushToken; }

} // namespace quarnis
