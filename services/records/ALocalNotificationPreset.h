#pragma once
// A local notification as designer data: its id, when it is scheduled (at game start or when the app
// goes to the background), its channel, and the title and text to show. Asked to reschedule, it gives
// the schedule it wants now, or none; the base wants none.

#include "services/records/ScheduleSetup.h"

#include "base/runtime/EnumReflection.h"
#include "engine/assets/Asset.h"

#include <map>
#include <optional>
#include <string>

namespace quarnis {

enum class ScheduleModes { DoNotSchedule = 0, OnGameStart = 1, OnSwitchToBackground = 2 };
PLATFORM_REFLECT_ENUM(ScheduleModes, DoNotSchedule, OnGameStart, OnSwitchToBackground);

class ALocalNotificationPreset : public engine::Asset {
public:
    // Texts handed to the platform layer as the notification's user data.
    using Options = std::map<std::string, std::string>;

    int UniqueID = 0;
    ScheduleModes ScheduleMode = ScheduleModes::OnSwitchToBackground;
    std::string NotificationProfile;
    std::string TrackingID;

    // The schedule wanted now, or none to skip; options is set to none or to the user data.
    virtual std::optional<ScheduleSetup> OnRescheduleRequest(std::optional<Options>& options) {
        options.reset();
        return std::nullopt;
    }
    virtual std::string GetLocalizedTitleString() const = 0;
    virtual std::string GetLocalizedTextString() const = 0;

    template <class V>
    void Fields(V& v) {
        v("UniqueID", UniqueID);
        v("ScheduleMode", ScheduleMode);
        v("NotificationProfile", NotificationProfile);
        v("TrackingID", TrackingID);
    }

protected:
    ALocalNotificationPreset() = default;
};

} // namespace quarnis
