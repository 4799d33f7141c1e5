#pragma once
// A timer controller that follows the id of its timer preset and starts timers from it.

#include "economy/timers/BaseTimerController.h"
#include "economy/timers/TimerPreset.h"

#include <memory>
#include <string>

namespace quarnis {

class PresetTimerController : public BaseTimerController {
public:
    const std::shared_ptr<TimerPreset>& Preset() const { return _timerPreset; }
    // Stores the preset and follows its id (none without a preset).
    void SetTimerPreset(std::shared_ptr<TimerPreset> preset);

    // False with no preset, an empty TimerID or no service.
    bool StartTimerFromPreset();
    bool StartTimerFromPreset(float overrideDuration);
    bool StartTimerFromPreset(const std::string& overrideParam);
    bool StartTimerFromPreset(float overrideDuration, const std::string& overrideParam);

    // Editor data.
    std::shared_ptr<TimerPreset> _timerPreset;

    template <class V>
    void Fields(V& v) {
        BaseTimerController::Fields(v);
        v("_timerPreset", _timerPreset);
    }
};

} // namespace quarnis
