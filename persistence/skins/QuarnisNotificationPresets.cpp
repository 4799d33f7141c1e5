/*
 * Registers both notification presets with the engine's type system; their behaviour sits in the
 * headers.
 */
#include "persistence/skins/QuarnisAutoNotificationPreset.h"
#include "persistence/skins/QuarnisLocalNotificationPreset.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(QuarnisLocalNotificationPreset, "Quarnis.QuarnisLocalNotificationPreset", "Quarnis",
                     ALocalNotificationPreset);
// Names the local preset as base, matching the C++ inheritance.
ENGINE_REGISTER_TYPE(QuarnisAutoNotificationPreset, "Quarnis.QuarnisAutoNotificationPreset", "Quarnis",
                     QuarnisLocalNotificationPreset);

} // namespace quarnis
