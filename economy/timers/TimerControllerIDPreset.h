#pragma once
// A visual-state value that switches the followed id of a timer controller.

#include "economy/timers/BaseTimerController.h"

#include "view/states/AStateValuePresetOf.h"

#include <string>

namespace quarnis {

class TimerControllerIDPreset : public AStateValuePresetOf<BaseTimerController, std::string> {
public:
    using AStateValuePresetOf::AStateValuePresetOf;
    using AStateValuePresetOf<BaseTimerController, void>::ApplyTo;

    void ApplyTo(BaseTimerController* target) override;
};

} // namespace quarnis
