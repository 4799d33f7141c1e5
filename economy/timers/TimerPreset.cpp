/*
 * Registers the preset as an asset type under its type name.
 */
#include "economy/timers/TimerPreset.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(TimerPreset, "Vanto.Timers.TimerPreset", "Vanto", engine::Asset);

} // namespace quarnis
