#pragma once
// What the two timer views share: the remaining time shown as text in one of five formats, the state
// presets applied by timer state, and the periodic refresh while running. The refresh is a routine of
// the global game object, waiting real time, so it keeps running at time scale 0 and outlives the
// view's own enabling; it ends by itself once the view is destroyed.

#include "economy/timers/TimerState.h"

#include "view/behaviours/AViewBehaviour.h"
#include "view/states/BaseStatePreset.h"

#include "base/runtime/TimeSpan.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/ui/RichTextLabel.h"

#include <memory>
#include <string>

namespace quarnis {

class TimerDisplayBehaviour : public AViewBehaviour {
public:
    // Paused: its time once; Running: its time and the periodic refresh; otherwise no refresh and a
    // zero time, then the idle (NotRunning) or expired preset.
    void UpdateState(TimerState state);
    bool IsRefreshing() const;

    engine::RichTextLabel* TimeText() const { return _timeText.Get(); }
    void SetTimeText(engine::RichTextLabel* label) { _timeText = label; }
    void SetOptionalDivider(std::string divider) { _optionalDivider = std::move(divider); }
    void SetUpdateFrequency(float seconds) { _updateFrequency = seconds; }
    void SetIdleStatePreset(std::shared_ptr<BaseStatePreset> preset) { _idleStatePreset = std::move(preset); }
    void SetRunningStatePreset(std::shared_ptr<BaseStatePreset> preset) { _runningStatePreset = std::move(preset); }
    void SetPausedStatePreset(std::shared_ptr<BaseStatePreset> preset) { _pausedStatePreset = std::move(preset); }
    void SetExpiredStatePreset(std::shared_ptr<BaseStatePreset> preset) { _expiredStatePreset = std::move(preset); }

protected:
    void OnDestroy() override;

    // The text by display format value (Full 0, RelevantValues 1, HighestTwo 2, HighestOne 3,
    // Digital 4); any other value is std::out_of_range.
    void ShowTimeSpan(base::runtime::TimeSpan span);

    virtual void OnTimerIdle() { Apply(_idleStatePreset); }
    virtual void OnTimerRunning() { Apply(_runningStatePreset); }
    virtual void OnTimerPaused() { Apply(_pausedStatePreset); }
    virtual void OnTimerExpired() { Apply(_expiredStatePreset); }
    virtual void DoTimeUpdate() = 0;
    // One periodic refresh.
    virtual void RefreshTick() { DoTimeUpdate(); }

    void StartRefresh();
    // Stops the routine while the global game object exists; the handle is forgotten then, or in any
    // case when asked.
    void StopRefresh(bool forgetAlways);

    engine::Ref<engine::RichTextLabel> _timeText;
    int _displayFormat = 2;
    std::string _optionalDivider;
    float _updateFrequency = 0.25f;
    std::shared_ptr<BaseStatePreset> _idleStatePreset, _runningStatePreset, _pausedStatePreset, _expiredStatePreset;
    engine::RoutineHandle _runningRoutine;

private:
    static void Apply(const std::shared_ptr<BaseStatePreset>& preset) {
        if (preset) preset->Apply();
    }
    static engine::Routine Refresh(engine::Ref<TimerDisplayBehaviour> view, float seconds);
};

} // namespace quarnis
