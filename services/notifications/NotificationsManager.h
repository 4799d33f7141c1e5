#pragma once
// The local-notifications service: presets listed by priority are scheduled in batches, the start
// batch once the platform layer is ready (after every old notification is cancelled), the background
// batch at each pause; a resume cancels the background presets by id. In a batch an entry may be
// skipped by chance, and one too close to an earlier scheduled entry with a spacing rule is dropped.
// A date-based schedule takes part in the spacing rule with its seconds from now.
//
// The click and push-token callbacks and the token are static: they survive a restart of the manager
// within the process (and are reset with the world).

#include "services/notifications/ANotificationsImplementation.h"
#include "services/notifications/INotificationCallbacks.h"
#include "services/notifications/NotificationProbability.h"

#include "services/records/ALocalNotificationPreset.h"
#include "services/records/ScheduleSetup.h"

#include "core/random/IRandom.h"
#include "core/services/AServiceManager.h"

#include "base/runtime/DateTime.h"
#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quarnis {

class NotificationsManager : public AServiceManager<NotificationsManager>, public INotificationCallbacks {
public:
    using Options = ALocalNotificationPreset::Options;
    using PresetPtr = std::shared_ptr<ALocalNotificationPreset>;
    using PushTokenCallback = std::function<void(const std::string&)>;
    using ClickedCallback = std::function<void(const PresetPtr&)>;

    static constexpr const char* kNoPresetsReport =
        "No notification presets! (Please use NotificationPresetsByPriority, NotificationPresets is obsolete.)";

    engine::Ref<ANotificationsImplementation> Implementation;
    bool Enabled = true;
    // Handed to the platform layer, which ignores it.
    bool RegisterForPush = true;
    std::vector<NotificationProbability> NotificationPresetsByPriority;
    std::shared_ptr<const ReceivedNotificationInfo> ClickedNotification;
    ReceivedList ReceivedNotifications;
    // The draws of the skip chance; null: the global generator.
    Vanto::Utils::Helpers::Random::IRandom* Random = nullptr;

    // ---- INotificationCallbacks ----
    void OnInitialized() override;
    void OnNotificationClicked(std::shared_ptr<const ReceivedNotificationInfo> clickedNotification) override;
    void OnReceivedNotifications(const ReceivedList& receivedNotifications) override;
    void OnRegistrationIdReceived(const std::string& providerName, const std::string& registrationId) override;

    virtual void RescheduleNotifications(ScheduleModes mode);

    // By the setup's type; another type is std::out_of_range.
    void ScheduleNotification(const ALocalNotificationPreset& preset, const ScheduleSetup& scheduleSetup,
                              const std::optional<Options>& options);
    void ScheduleNotification(const ALocalNotificationPreset& preset, int triggerInSeconds,
                              const std::optional<Options>& options);
    void ScheduleNotification(const ALocalNotificationPreset& preset, const base::runtime::DateTime& triggerDateTime,
                              const std::optional<Options>& options);
    void CancelNotificationInMode(ScheduleModes mode);
    PresetPtr GetNotificationPresetByID(int uniqueID) const;
    // A report for the designer of empty entries and repeated ids, or none.
    std::optional<std::string> CheckIdDuplicity() const;

    static void RegisterPushNotificationsWhenReady(PushTokenCallback onPushTokenReceived);
    static void RegisterOnClickedNotificationWhenReady(ClickedCallback onClickedNotification);
    static void UnRegisterOnClickedNotificationWhenReady();
    static const std::string& PushToken();

    template <class V>
    void Fields(V& v) {
        AServiceManager<NotificationsManager>::Fields(v);
        v("Implementation", Implementation);
        v("Enabled", Enabled);
        v("RegisterForPush", RegisterForPush);
        v("NotificationPresetsByPriority", NotificationPresetsByPriority);
    }

protected:
    void OnLoaded() override;
    void OnApplicationPause(bool paused) override;

private:
    static void CheckClickedNotification();
};

} // namespace quarnis
