/*
 * Works out when the daily and weekly reward notifications are due from the time left on their
 * running timers. Each reschedule request discards the options passed in, then returns either the
 * remaining time as a delay or an empty result when there is nothing to schedule. The preset types
 * are registered with the engine here too.
 */
#include "services/notifications/DailyRewardNotificationPreset.h"
#include "services/notifications/IDailyRewardTimer.h"
#include "services/notifications/LocalAutoNotificationPreset.h"
#include "services/notifications/LocalNotificationPreset.h"
#include "services/notifications/WeeklyRewardNotificationPreset.h"

#include "economy/timers/ITimerManager.h"

#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/SaveData.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"

#include "base/runtime/TimeSpan.h"

#include <cmath>

namespace quarnis {

ENGINE_REGISTER_TYPE(LocalNotificationPreset, "Quarnis.Notifications.LocalNotificationPreset", "Quarnis",
                     ALocalNotificationPreset);
ENGINE_REGISTER_TYPE(LocalAutoNotificationPreset, "Quarnis.Notifications.LocalAutoNotificationPreset", "Quarnis",
                     LocalNotificationPreset);
ENGINE_REGISTER_TYPE(DailyRewardNotificationPreset, "Quarnis.DailyRewardNotificationPreset", "Quarnis",
                     QuarnisLocalNotificationPreset);
ENGINE_REGISTER_TYPE(WeeklyRewardNotificationPreset, "Quarnis.WeeklyRewardNotificationPreset", "Quarnis",
                     QuarnisLocalNotificationPreset);

std::optional<ScheduleSetup> DailyRewardNotificationPreset::OnRescheduleRequest(std::optional<Options>& options) {
    options.reset();
    AppDataSO* app = SaveData::AppData();
    IDailyRewardTimer* daily = Service<IDailyRewardTimer>();
    // The null tests stand before the calls on the same pointers, since || stops at the first true
    // operand.
    if (app == nullptr || !app->DailyRewNotifEnabled() || daily == nullptr || !daily->IsDailyTimerRunning())
        return std::nullopt;
    // Ticks of 0 count as not yet recorded and are filled with the current local ticks; a non-zero
    // value is kept. Without a timer manager they stay 0, and the notification is scheduled all
    // the same.
    if (app->DailyRewardOpenedTicks() == 0)
        if (ITimerManager* timers = Service<ITimerManager>())
            app->SetDailyRewardOpenedTicks(timers->GetCurrentLocalTicks());
    return ScheduleSetup(daily->DailyTimerRemaining().TotalSeconds());
}

std::optional<ScheduleSetup> WeeklyRewardNotificationPreset::OnRescheduleRequest(std::optional<Options>& options) {
    options.reset();
    ITimerManager* timers = Service<ITimerManager>();
    base::runtime::TimeSpan remaining;
    // The last test also fills remaining, so that value is used only when all three tests have
    // passed.
    if (timers == nullptr || !timers->IsTimerRunning(ID_TimerToCheck) ||
        !timers->GetRemainingTimeSpan(ID_TimerToCheck, remaining))
        return std::nullopt;
    // Rounds to the nearest second, where a plain cast would cut the fraction off: 89.6 seconds
    // gives 90, not 89.
    return ScheduleSetup(static_cast<int>(std::lround(remaining.TotalSeconds())));
}

} // namespace quarnis
