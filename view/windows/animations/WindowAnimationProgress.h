#pragma once
// The bookkeeping both window animation controllers share: the state, the pending one-shot callbacks,
// the count of reports still awaited (one for the controller itself plus one per started part), and
// the frame delay before an opening's parts start.
//
// Report order: an opening ends with state Opened, its callback, then the open signal; a closing with
// state Closed, the close signal, then its callback.

#include "view/windows/animations/WindowAnimationState.h"

#include "base/runtime/Delegate.h"
#include "base/signals/Signal.h"
#include "engine/routines/RoutineHandle.h"

#include <functional>

namespace engine {
class Routine;
class ScriptBehaviour;
} // namespace engine

namespace quarnis {

class WindowAnimationProgress {
public:
    using Action = base::runtime::Delegate<void()>;

    WindowAnimationState State = WindowAnimationState::Closed;
    Action OpenFinishedCallback;
    Action CloseFinishedCallback;
    // Reports still awaited, shared by opening and closing.
    int Counter = 0;

    bool IsAnimating() const { return IsAnimatingState(State); }

    // One report arrived; true when it was the last one awaited.
    bool CountDown() { return --Counter <= 0; }
    void FinishOpen(base::signals::Signal<>& openSignal);
    void FinishClose(base::signals::Signal<>& closeSignal);

    // Runs `start` after `frames` frames on the owner's routines, or now when `frames` is below 1 or
    // the owner cannot run routines (inactive). A start still pending is dropped first.
    void StartAfterFrames(engine::ScriptBehaviour& owner, int frames, std::function<void()> start);
    bool StartPending() const;
    // Runs a pending start now (an opening cut short must still start its parts to finish them).
    void RunPendingStart(engine::ScriptBehaviour& owner);
    void CancelPendingStart(engine::ScriptBehaviour& owner);
    // Deactivating the owner stops its routines: a start still pending then runs when it is enabled
    // again, so that the opening is not left waiting for good.
    void ResumePendingStart();

private:
    static engine::Routine WaitFrames(int frames, WindowAnimationProgress* progress);
    void RunStart();

    engine::RoutineHandle _delayed;
    std::function<void()> _pendingStart;
};

} // namespace quarnis
