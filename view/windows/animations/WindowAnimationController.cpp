/*
 * Runs a window's animation segments side by side and reports one common end. Each start sets a
 * counter to one plus the number of live segments; the segments' signals and one call by the start
 * method itself count it down, and the last one finishes the animation. Openings wait some frames
 * before the segments start, and that pending start has to be cancelled or run before anything
 * else takes over.
 */
#include "view/windows/animations/WindowAnimationController.h"

#include "engine/assets/DescribedTypeOf.h"

#include <algorithm>
#include <utility>

namespace quarnis {

ENGINE_REGISTER_TYPE(WindowAnimationController, "Vanto.Windows.Animations.WindowAnimationController", "Vanto",
                     AWindowAnimationController);

namespace {

using Listener = base::signals::Signal<>::Callback;

} // namespace

void WindowAnimationController::Awake() {
    for (const auto& ref : AnimationSegments) {
        AWindowAnimationSegment* segment = ref.Get();
        if (segment == nullptr) continue;
        segment->OnOpenAnimationFinishedSignal().AddListener(
            Listener::Bind(this, &WindowAnimationController::OnSegmentOpenFinished));
        segment->OnCloseAnimationFinishedSignal().AddListener(
            Listener::Bind(this, &WindowAnimationController::OnSegmentCloseFinished));
        // Remembers which segments were given listeners, so that OnDestroy detaches from exactly
        // those even if `AnimationSegments` has changed since.
        _listened.push_back(ref);
    }
}

// Picks up an opening that was still waiting out its frame delay.
void WindowAnimationController::OnEnable() { _progress.ResumePendingStart(); }

void WindowAnimationController::Start() { _progress.State = WindowAnimationState::Opened; }

void WindowAnimationController::OnDestroy() {
    for (const auto& ref : _listened) {
        AWindowAnimationSegment* segment = ref.Get();
        if (segment == nullptr) continue;
        segment->OnOpenAnimationFinishedSignal().RemoveListener(
            Listener::Bind(this, &WindowAnimationController::OnSegmentOpenFinished));
        segment->OnCloseAnimationFinishedSignal().RemoveListener(
            Listener::Bind(this, &WindowAnimationController::OnSegmentCloseFinished));
    }
    _listened.clear();
}

// Null references are dropped and repeats removed: the list A, null, B, A yields A, B and a count
// of 2, which is what the countdown must expect.
std::vector<AWindowAnimationSegment*> WindowAnimationController::Segments() const {
    std::vector<AWindowAnimationSegment*> segments;
    for (const auto& ref : AnimationSegments) {
        AWindowAnimationSegment* segment = ref.Get();
        if (segment != nullptr && std::find(segments.begin(), segments.end(), segment) == segments.end())
            segments.push_back(segment);
    }
    return segments;
}

int WindowAnimationController::CountSegments() const { return static_cast<int>(Segments().size()); }

void WindowAnimationController::SetToOpenedState() {
    for (AWindowAnimationSegment* segment : Segments()) {
        segment->SetToOpenedState();
    }
    _progress.State = WindowAnimationState::Opened;
}

void WindowAnimationController::SetToClosedState() {
    for (AWindowAnimationSegment* segment : Segments()) {
        segment->SetToClosedState();
    }
    _progress.State = WindowAnimationState::Closed;
}

void WindowAnimationController::StartSegmentsOpening() {
    for (AWindowAnimationSegment* segment : Segments()) {
        segment->StartOpenAnimation();
    }
}

bool WindowAnimationController::StartOpenAnimation(Action openFinishedCallback) {
    // A delayed start left from an earlier opening must not fire into this one.
    _progress.CancelPendingStart(*this);
    _progress.OpenFinishedCallback = std::move(openFinishedCallback);
    // The extra one belongs to the call at the end of this method. Three segments give 4, that
    // call leaves 3, and the third report reaches 0. With an empty list the call itself ends the
    // opening.
    _progress.Counter = 1;
    if (!AnimationSegments.empty()) {
        // Segments must be closed before they start: WindowAnimationBridge, for one, refuses to
        // open from another state.
        SetToClosedState();
        _progress.State = WindowAnimationState::Opening;
        _progress.Counter += CountSegments();
        _progress.StartAfterFrames(*this, OpenAnimationFramesDelay, [this] { StartSegmentsOpening(); });
    }
    OnSegmentOpenFinished();
    return true;
}

bool WindowAnimationController::StartCloseAnimation(Action closeFinishedCallback) {
    _progress.CancelPendingStart(*this);
    _progress.CloseFinishedCallback = std::move(closeFinishedCallback);
    // A segment may report from inside its start call, as a bridge without an animator does. The
    // extra one keeps the closing from ending before the loop is through: with two such segments 3
    // falls to 1, and the last call below makes it 0.
    _progress.Counter = 1;
    if (!AnimationSegments.empty()) {
        _progress.State = WindowAnimationState::Closing;
        _progress.Counter += CountSegments();
        for (AWindowAnimationSegment* segment : Segments()) segment->StartCloseAnimation();
    }
    OnSegmentCloseFinished();
    return true;
}

void WindowAnimationController::FinishAnimation() {
    if (!IsAnimating() || AnimationSegments.empty()) return;
    // An opening still in its frame delay starts its segments now, so that they can finish and report.
    _progress.RunPendingStart(*this);
    // Works on a list of its own, so a callback that edits `AnimationSegments` does not disturb
    // the loop.
    for (AWindowAnimationSegment* segment : Segments()) {
        segment->FinishAnimation();
    }
}

// Each report takes one off the counter; only the one that completes the count runs the finish,
// with its callback and signal.
void WindowAnimationController::OnSegmentOpenFinished() {
    if (_progress.CountDown()) _progress.FinishOpen(OnOpenAnimationFinishedSignal);
}

void WindowAnimationController::OnSegmentCloseFinished() {
    if (_progress.CountDown()) _progress.FinishClose(OnCloseAnimationFinishedSignal);
}

} // namespace quarnis
