// The platform-service records registered with the catalogue, so that templates and scenes can hold them; in the
// data library, linked whole, so every program that links a record links its registration.
#include "services/records/AGlobalNotificationHolder.h"
#include "services/records/ALocalNotificationPreset.h"
#include "services/records/IUniversalPrice.h"
#include "services/records/ScheduleSetup.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ScheduleSetup, "Quarnis.Notifications.ScheduleSetup", "Quarnis");
ENGINE_REGISTER_TYPE(ALocalNotificationPreset, "Quarnis.Notifications.ALocalNotificationPreset", "Quarnis",
                     engine::Asset);
ENGINE_REGISTER_TYPE(AGlobalNotificationHolder, "Quarnis.AGlobalNotificationHolder", "Quarnis", engine::Asset)
    .Abstract();
// The base that designer lists and JSON of prices name; the two kinds are the meta game's.
ENGINE_REGISTER_TYPE(IUniversalPrice, "Quarnis.IUniversalPrice", "Quarnis");

} // namespace quarnis
