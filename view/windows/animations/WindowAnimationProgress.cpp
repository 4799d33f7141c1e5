/*
 * Orders the final reports of an opening or closing and can hold an opening's start back for some
 * frames. StartAfterFrames stores the start function and WaitFrames, RunPendingStart or
 * ResumePendingStart hands it to RunStart, whichever comes first. RunStart empties the slot before
 * calling, so one stored start runs at most once.
 */
#include "view/windows/animations/WindowAnimationProgress.h"

#include "engine/core/SceneObject.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/routines/Waits.h"

#include <utility>

namespace quarnis {
namespace {

// Empties the slot before calling, so a new callback stored by the call is not wiped and a nested
// finish cannot run the old one twice.
void RunOnce(WindowAnimationProgress::Action& callback) {
    if (!callback) return;
    const WindowAnimationProgress::Action call = std::move(callback);
    callback = {};
    call();
}

} // namespace

void WindowAnimationProgress::FinishOpen(base::signals::Signal<>& openSignal) {
    State = WindowAnimationState::Opened;
    RunOnce(OpenFinishedCallback);
    openSignal.Dispatch();
}

void WindowAnimationProgress::FinishClose(base::signals::Signal<>& closeSignal) {
    State = WindowAnimationState::Closed;
    closeSignal.Dispatch();
    RunOnce(CloseFinishedCallback);
}

engine::Routine WindowAnimationProgress::WaitFrames(int frames, WindowAnimationProgress* progress) {
    for (int i = 0; i < frames; ++i) {
        co_await engine::NextFrame{};
    }
    // The handle is dropped first so that a start function which cancels or schedules again does
    // not stop the routine it is running in.
    progress->_delayed = {};
    progress->RunStart();
}

void WindowAnimationProgress::RunStart() {
    if (!_pendingStart) return;
    const std::function<void()> start = std::move(_pendingStart);
    _pendingStart = nullptr;
    start();
}

void WindowAnimationProgress::StartAfterFrames(engine::ScriptBehaviour& owner, int frames,
                                               std::function<void()> start) {
    CancelPendingStart(owner);
    _pendingStart = std::move(start);
    if (frames >= 1 && owner.GetSceneObject()->ActiveInHierarchy()) {
        _delayed = owner.StartRoutine(WaitFrames(frames, this));
        // An empty handle means no routine took on the wait, so the start runs at once below.
        if (_delayed) return;
    }
    RunStart();
}

bool WindowAnimationProgress::StartPending() const { return static_cast<bool>(_pendingStart); }

void WindowAnimationProgress::RunPendingStart(engine::ScriptBehaviour& owner) {
    if (!_pendingStart) return;
    if (_delayed) owner.StopRoutine(std::exchange(_delayed, {}));
    RunStart();
}

void WindowAnimationProgress::CancelPendingStart(engine::ScriptBehaviour& owner) {
    if (_delayed) owner.StopRoutine(std::exchange(_delayed, {}));
    _pendingStart = nullptr;
}

void WindowAnimationProgress::ResumePendingStart() {
    // A wait that is still running will call the start itself; stepping in here would cut its
    // delay short.
    if (!_pendingStart || engine::RoutineScheduler::IsRunning(_delayed)) return;
    _delayed = {};
    RunStart();
}

} // namespace quarnis
