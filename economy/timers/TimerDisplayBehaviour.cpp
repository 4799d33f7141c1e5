/*
 * Maps a timer state to a visual preset, a time text and a periodic refresh. UpdateState is the
 * entry point: Running starts a routine on the game object that calls RefreshTick after each wait,
 * and other states stop it. The routine handle is the shared state that tells whether a refresh is
 * already under way.
 */
#include "economy/timers/TimerDisplayBehaviour.h"

#include "core/data/DateTimeHelper.h"
#include "core/services/AGame.h"

#include "engine/routines/RoutineScheduler.h"
#include "engine/routines/Waits.h"

#include <stdexcept>
#include <string>

namespace quarnis {

using Vanto::Utils::Helpers::DateTimeHelper;

void TimerDisplayBehaviour::UpdateState(TimerState state) {
    switch (state) {
    case TimerState::Paused:
        OnTimerPaused();
        DoTimeUpdate();
        StopRefresh(false);
        return;
    case TimerState::Running:
        OnTimerRunning();
        DoTimeUpdate();
        StartRefresh();
        return;
    default:
        StopRefresh(false);
        // Zero is shown directly, without asking the subclass for a remaining time.
        ShowTimeSpan(base::runtime::TimeSpan::Zero);
        if (state == TimerState::NotRunning) OnTimerIdle();
        if (state == TimerState::Expired) OnTimerExpired();
        return;
    }
}

void TimerDisplayBehaviour::ShowTimeSpan(base::runtime::TimeSpan span) {
    std::string text;
    switch (_displayFormat) {
    case 0: text = DateTimeHelper::TimeSpanToString(span, _optionalDivider); break;
    case 1: text = DateTimeHelper::TimeSpanToStringRelevantValues(span, _optionalDivider); break;
    case 2: text = DateTimeHelper::TimeSpanToStringHighest2(span, _optionalDivider); break;
    case 3: text = DateTimeHelper::TimeSpanToStringHighestOne(span, _optionalDivider); break;
    // The digital format uses a fixed colon and ignores the optional divider.
    case 4: text = DateTimeHelper::TimeSpanToIntervalDigital(span, ":"); break;
    default:
        // Thrown before the label is looked up, so a bad format fails even with no label set.
        throw std::out_of_range(
            "Specified argument was out of the range of valid values. (Parameter 'DisplayFormat', " +
            std::to_string(_displayFormat) + ")");
    }
    if (engine::RichTextLabel* label = _timeText.Get()) label->SetText(std::move(text));
}

void TimerDisplayBehaviour::OnDestroy() {
    StopRefresh(true);
    AViewBehaviour::OnDestroy();
}

bool TimerDisplayBehaviour::IsRefreshing() const {
    // A routine can end by itself while its handle is still stored, so the scheduler is asked too.
    return _runningRoutine && engine::RoutineScheduler::IsRunning(_runningRoutine);
}

void TimerDisplayBehaviour::StartRefresh() {
    // A repeated Running state keeps the current routine; a changed update frequency takes effect
    // only at the next start, since the routine holds its own copy.
    if (IsRefreshing()) return;
    AGame* game = AGame::Instance();
    if (game == nullptr) return;
    _runningRoutine = game->StartRoutine(Refresh(engine::Ref<TimerDisplayBehaviour>(this), _updateFrequency));
}

void TimerDisplayBehaviour::StopRefresh(bool forgetAlways) {
    if (!_runningRoutine) return;
    if (AGame* game = AGame::Instance()) {
        game->StopRoutine(_runningRoutine);
        _runningRoutine = {};
    } else if (forgetAlways) {
        _runningRoutine = {};
    }
}

engine::Routine TimerDisplayBehaviour::Refresh(engine::Ref<TimerDisplayBehaviour> view, float seconds) {
    for (;;) {
        // Waits first because UpdateState has just shown the time: at 0.25 the next updates follow
        // after about 0.25 and 0.5 seconds.
        engine::RealSeconds wait{seconds};
        co_await wait;
        // A view destroyed meanwhile is never touched.
        TimerDisplayBehaviour* target = view.Get();
        if (target == nullptr) co_return;
        target->RefreshTick();
    }
}

} // namespace quarnis
