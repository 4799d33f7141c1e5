#pragma once
// The catalogue and data registrations of the platform-service records. Included by exactly one source
// file of each program that reads them from data.

#include "services/records/AGlobalNotificationHolder.h"
#include "services/records/ALocalNotificationPreset.h"
#include "services/records/ScheduleSetup.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ScheduleSetup, "Quarnis.Notifications.ScheduleSetup", "Quarnis");
ENGINE_REGISTER_TYPE(ALocalNotificationPreset, "Quarnis.Notifications.ALocalNotificationPreset", "Quarnis",
                     engine::Asset);
ENGINE_REGISTER_TYPE(AGlobalNotificationHolder, "Quarnis.AGlobalNotificationHolder", "Quarnis", engine::Asset)
    .Abstract();

} // namespace quarnis
