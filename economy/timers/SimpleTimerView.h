#pragma once
// Shows the remaining time of the timer its own listener follows. It applies the listener's state
// changes also while hidden, and the listener's state at the end of the frame in which it is shown.

#include "economy/timers/TimerDisplayBehaviour.h"
#include "economy/timers/TimerListener.h"
#include "economy/timers/TimerState.h"

#include "engine/ui/RichTextLabel.h"

#include <memory>
#include <string>

namespace quarnis {

class SimpleTimerView : public TimerDisplayBehaviour {
public:
    enum class TimerDisplayFormat { Full = 0, RelevantValues = 1, HighestTwo = 2, HighestOne = 3, Digital = 4 };

    SimpleTimerView();

    const std::shared_ptr<TimerListener>& GetTimerListener() const { return timerListener; }
    // Drops every listener of the old listener's signal and disables it; enables and follows the new one.
    void UpdateTimerListener(std::shared_ptr<TimerListener> listener);

    TimerDisplayFormat DisplayFormat() const { return static_cast<TimerDisplayFormat>(_displayFormat); }
    void SetDisplayFormat(TimerDisplayFormat format) { _displayFormat = static_cast<int>(format); }

    // Editor data: the listener, with its id.
    std::shared_ptr<TimerListener> timerListener;

    template <class V>
    void Fields(V& v) {
        v("timerListener", timerListener);
        v("timeText", _timeText);
        v("displayFormat", _displayFormat);
        v("optionalDivider", _optionalDivider);
        v("updateFrequency", _updateFrequency);
        v("IdleStatePreset", _idleStatePreset);
        v("RunningStatePreset", _runningStatePreset);
        v("PausedStatePreset", _pausedStatePreset);
        v("ExpiredStatePreset", _expiredStatePreset);
    }

protected:
    void Awake() override;
    void OnShow() override;
    void OnHide() override;
    void OnDestroy() override;
    void DoTimeUpdate() override;

private:
    void OnListenerState(TimerState state) { UpdateState(state); }
    TimerFollower::StateSignal::Callback StateListener() {
        return TimerFollower::StateSignal::Callback::Bind(this, &SimpleTimerView::OnListenerState);
    }
};

} // namespace quarnis
