/*
 * Counts down in a routine on the game object, at most one per trigger, since a restart stops the
 * one before.
 */
#include "runs/records/TimeTrigger.h"

#include "core/services/AGame.h"

#include "engine/routines/Waits.h"

namespace quarnis {

TimeTrigger::~TimeTrigger() { Stop(); }

void TimeTrigger::Stop() {
    SetEnabled(false);
    if (!_countDownCrt) return;
    if (AGame* game = AGame::Instance()) game->StopRoutine(_countDownCrt);
    _countDownCrt = {};
}

void TimeTrigger::Restart() {
    Stop();
    SetEnabled(true);
    AGame* game = AGame::Instance();
    if (game == nullptr) return;
    _countDownCrt = game->StartRoutine(CountDown());
}

engine::Routine TimeTrigger::CountDown() {
    const engine::Seconds wait{time};
    co_await wait;
    // Cleared before the dispatch, so that a listener can restart the trigger and keep the new
    // countdown.
    _countDownCrt = {};
    SetEnabled(false);
    Triggered().Dispatch();
}

} // namespace quarnis
