/*
 * Turns a stored timer preset into a followed id and a started timer. The shorter start overloads
 * take the missing duration or parameter from the preset and end in the two-argument one, which
 * alone calls TimerPresetExtensions::StartTimer.
 */
#include "economy/timers/PresetTimerController.h"

#include "economy/timers/TimerPresetExtensions.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(PresetTimerController, "Vanto.Timers.PresetTimerController", "Vanto", BaseTimerController);

void PresetTimerController::SetTimerPreset(std::shared_ptr<TimerPreset> preset) {
    _timerPreset = std::move(preset);
    // Reads the id through the member, because the parameter is empty after the move.
    SetTimerID(_timerPreset ? _timerPreset->TimerID : std::string());
}

bool PresetTimerController::StartTimerFromPreset() {
    // The && tests the pointer before the arguments dereference it.
    return _timerPreset && StartTimerFromPreset(_timerPreset->Duration, _timerPreset->Param);
}

bool PresetTimerController::StartTimerFromPreset(float overrideDuration) {
    return _timerPreset && StartTimerFromPreset(overrideDuration, _timerPreset->Param);
}

bool PresetTimerController::StartTimerFromPreset(const std::string& overrideParam) {
    return _timerPreset && StartTimerFromPreset(_timerPreset->Duration, overrideParam);
}

bool PresetTimerController::StartTimerFromPreset(float overrideDuration, const std::string& overrideParam) {
    return TimerPresetExtensions::StartTimer(TimerManager(), _timerPreset.get(), overrideDuration, overrideParam);
}

} // namespace quarnis
