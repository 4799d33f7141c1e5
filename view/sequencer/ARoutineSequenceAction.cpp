/*
 * Play creates the routine, and Update moves it out of its field, steps it once and puts it back
 * if more remains. Complete, Kill and Reset drop it through DropRoutine, whose generation count
 * tells a running Update that its routine is no longer wanted.
 */
#include "view/sequencer/ARoutineSequenceAction.h"

#include <utility>

namespace quarnis {

void ARoutineSequenceAction::DropRoutine() {
    _activeRoutine = engine::Routine();
    ++_generation;
}

void ARoutineSequenceAction::Play() {
    if (!HasRoutine()) {
        _activeRoutine = RoutineMethod();
        ++_generation;
        HandleRoutineStarted();
    }
    ASequenceAction::Play();
}

void ARoutineSequenceAction::Update(float parentDeltaTime) {
    DeltaTime = LocalDelta(parentDeltaTime);
    if (!IsPlaying()) {
        if (IsPaused() || IsCompleted() || ConsumeDelay(DeltaTime)) return;
        Play();
        // An OnPlay listener may have paused, completed or killed the action, so there may be
        // nothing to step.
        if (!IsPlaying()) return;
    }
    if (_stepping) return; // an update from inside its own step
    const auto keep = weak_from_this().lock();
    engine::Routine routine = std::move(_activeRoutine);
    const unsigned generation = _generation;
    _stepping = true;
    bool more = false;
    try {
        more = routine.MoveNext();
    } catch (...) {
        // Left set, this flag would make later updates return before stepping.
        _stepping = false;
        throw;
    }
    _stepping = false;
    // For example, the first Play makes the generation 1; a step that calls Complete makes it 2,
    // so the local routine is discarded instead of being put back.
    if (generation != _generation) return; // dropped or replaced during the step
    if (more) {
        _activeRoutine = std::move(routine);
        return;
    }
    ++_generation;
    HandleRoutineCompletedInternal();
}

void ARoutineSequenceAction::HandleRoutineCompletedInternal() {
    HandleRoutineCompleted();
    SetAsComplete();
}

void ARoutineSequenceAction::Complete(bool /*withCallbacks*/) {
    if (IsCompleted()) return;
    DropRoutine();
    SetAsComplete();
}

void ARoutineSequenceAction::Kill(bool complete) {
    if (!IsCompleted()) DropRoutine();
    ASequenceAction::Kill(complete);
}

bool ARoutineSequenceAction::Reset(float delay, bool completeActiveTween, bool withCallbacks) {
    const bool result = ASequenceAction::Reset(delay, completeActiveTween, withCallbacks);
    // Dropped after the base reset, which may still complete the old run; the next Play then asks
    // RoutineMethod for a fresh routine.
    DropRoutine();
    return result;
}

} // namespace quarnis
