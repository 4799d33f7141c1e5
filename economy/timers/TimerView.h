#pragma once
// Shows the remaining time of a followed timer controller while the view is shown, and switches the
// state presets by the controller's state.

#include "economy/timers/BaseTimerController.h"
#include "economy/timers/TimeUpdateEvent.h"
#include "economy/timers/TimerDisplayBehaviour.h"
#include "economy/timers/TimerState.h"

#include "engine/core/Ref.h"
#include "engine/ui/RichTextLabel.h"

#include <memory>
#include <string>

namespace quarnis {

class TimerView : public TimerDisplayBehaviour {
public:
    enum class TimerDisplayFormat { Full = 0, RelevantValues = 1, HighestTwo = 2, HighestOne = 3, Digital = 4 };

    BaseTimerController* GetBaseTimerController() const { return _baseTimerController.Get(); }
    // Listens to the new controller while shown and applies its state (Undefined without one).
    void SetBaseTimerController(BaseTimerController* controller);

    TimerDisplayFormat DisplayFormat() const { return static_cast<TimerDisplayFormat>(_displayFormat); }
    void SetDisplayFormat(TimerDisplayFormat format) { _displayFormat = static_cast<int>(format); }

    // Editor data.
    engine::Ref<BaseTimerController> _baseTimerController;
    std::shared_ptr<quarnis::TimeUpdateEvent> TimeUpdateEvent;

    template <class V>
    void Fields(V& v) {
        v("_baseTimerController", _baseTimerController);
        v("TimeText", _timeText);
        v("DisplayFormat", _displayFormat);
        v("OptionalDivider", _optionalDivider);
        v("UpdateFrequency", _updateFrequency);
        v("IdleStatePreset", _idleStatePreset);
        v("RunningStatePreset", _runningStatePreset);
        v("PausedStatePreset", _pausedStatePreset);
        v("ExpiredStatePreset", _expiredStatePreset);
    }

protected:
    void OnShow() override;
    void OnHide() override;
    void OnDestroy() override;
    // Invokes TimeUpdateEvent with the controller, then shows its remaining time.
    void DoTimeUpdate() override;
    void RefreshTick() override;

    // For views that follow the controller's state on their own terms.
    void OnControllerState(TimerState state) { UpdateState(state); }
    TimerFollower::StateSignal::Callback StateListener() {
        return TimerFollower::StateSignal::Callback::Bind(this, &TimerView::OnControllerState);
    }
    void Listen(BaseTimerController& controller) { controller.SignalOnTimerStateChange().AddListener(StateListener()); }
    void StopListening(BaseTimerController& controller) {
        controller.SignalOnTimerStateChange().RemoveListener(StateListener());
    }
};

} // namespace quarnis
