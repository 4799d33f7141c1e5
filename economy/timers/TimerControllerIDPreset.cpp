/*
 * Applying this preset hands its stored id to the target controller; a null target is skipped
 * without effect.
 */
#include "economy/timers/TimerControllerIDPreset.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(TimerControllerIDPreset, "Vanto.Timers.TimerControllerIDPreset", "Vanto", AStateValuePreset);

void TimerControllerIDPreset::ApplyTo(BaseTimerController* target) {
    if (target != nullptr) target->SetTimerID(_presetState);
}

} // namespace quarnis
