/*
 * Passes preset data on to a controller or to the timer service. The overloads that take a shared
 * preset pick the duration and param, look up the registered service and meet in StartTimer, which
 * does the checking.
 */
#include "economy/timers/TimerPresetExtensions.h"

#include "economy/timers/BaseTimerController.h"

#include "core/services/Services.h"

namespace quarnis {

void TimerPresetExtensions::SetTimerIDFromPreset(BaseTimerController& controller, const TimerPreset& preset) {
    controller.SetTimerID(preset.TimerID);
}

bool TimerPresetExtensions::StartTimer(ITimerManager* service, const TimerPreset* preset, float duration,
                                       const std::string& param) {
    if (preset == nullptr || preset->TimerID.empty() || service == nullptr) return false;
    // The created timer is not looked at, so true means that the request was made.
    service->CreateTimer(preset->TimerID, duration, param);
    return true;
}

bool TimerPresetExtensions::StartTimerFromPreset(const std::shared_ptr<TimerPreset>& preset) {
    // The preset is tested before the call because its duration and param are read while the
    // arguments are built, ahead of the null check in StartTimer.
    return preset && StartTimer(Service<ITimerManager>(), preset.get(), preset->Duration, preset->Param);
}

bool TimerPresetExtensions::StartTimerFromPreset(const std::shared_ptr<TimerPreset>& preset, float overrideDuration) {
    return preset && StartTimer(Service<ITimerManager>(), preset.get(), overrideDuration, preset->Param);
}

bool TimerPresetExtensions::StartTimerFromPreset(const std::shared_ptr<TimerPreset>& preset,
                                                 const std::string& overrideParam) {
    return preset && StartTimer(Service<ITimerManager>(), preset.get(), preset->Duration, overrideParam);
}

bool TimerPresetExtensions::StartTimerFromPreset(const std::shared_ptr<TimerPreset>& preset, float overrideDuration,
                                                 const std::string& overrideParam) {
    // Both values are given, so nothing is read from the preset here and StartTimer's own null
    // check is enough.
    return StartTimer(Service<ITimerManager>(), preset.get(), overrideDuration, overrideParam);
}

} // namespace quarnis
