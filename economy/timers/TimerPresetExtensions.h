#pragma once
// Starting timers from presets with the registered timer service. The start forms answer false for
// no preset, an empty TimerID or no service; otherwise they start the preset's id with the preset's
// duration and param, or the given ones.

#include "economy/timers/ITimerManager.h"
#include "economy/timers/TimerPreset.h"

#include <memory>
#include <string>

namespace quarnis {

class BaseTimerController;

struct TimerPresetExtensions {
    static void SetTimerIDFromPreset(BaseTimerController& controller, const TimerPreset& preset);

    static bool StartTimerFromPreset(const std::shared_ptr<TimerPreset>& preset);
    static bool StartTimerFromPreset(const std::shared_ptr<TimerPreset>& preset, float overrideDuration);
    static bool StartTimerFromPreset(const std::shared_ptr<TimerPreset>& preset, const std::string& overrideParam);
    static bool StartTimerFromPreset(const std::shared_ptr<TimerPreset>& preset, float overrideDuration,
                                     const std::string& overrideParam);

    // The forms above on a given service (none answers false).
    static bool StartTimer(ITimerManager* service, const TimerPreset* preset, float duration, const std::string& param);
};

} // namespace quarnis
