/*
 * Plays a single tween animation on its target and keeps the segment's state in step with it. A
 * start request is turned down while the segment is animating or already rests in the wanted
 * state. Otherwise the tween's end callback drops the handle and reports the finish, and
 * FinishAnimation brings that end forward.
 */
#include "view/windows/animations/WindowTweenSegment.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(WindowTweenSegment, "Vanto.Windows.Animations.WindowTweenSegment", "Vanto",
                     AWindowAnimationSegment);

void WindowTweenSegment::SetToClosedState() {
    if (!CanAnimate()) return;
    _windowAnimationState = WindowAnimationState::Closed;
    TweenAnimation->SetToStartState(AnimationTarget.Get());
}

void WindowTweenSegment::SetToOpenedState() {
    if (!CanAnimate()) return;
    _windowAnimationState = WindowAnimationState::Opened;
    TweenAnimation->SetToEndState(AnimationTarget.Get());
}

// True means the opening was started or, with nothing to animate, already reported before
// returning. False means the request was ignored and this call reports nothing.
bool WindowTweenSegment::StartOpenAnimation() {
    if (!CanAnimate()) {
        OnOpenAnimationFinished();
        return true;
    }
    if (IsAnimating() || _windowAnimationState == WindowAnimationState::Opened) return false;
    // The state changes once the tween is made: an animation that cannot be made leaves it as it was.
    _currentTweener = TweenAnimation->Animate(
        AnimationTarget.Get(),
        [this] {
            // The handle is cleared before the report, so that a listener starting the next
            // animation from it does not have the new handle wiped.
            _currentTweener = {};
            OnOpenAnimationFinished();
        },
        1.0f);
    _windowAnimationState = WindowAnimationState::Opening;
    return true;
}

bool WindowTweenSegment::StartCloseAnimation() {
    if (!CanAnimate()) {
        OnCloseAnimationFinished();
        return true;
    }
    if (IsAnimating() || _windowAnimationState == WindowAnimationState::Closed) return false;
    _currentTweener = TweenAnimation->AnimateBack(
        AnimationTarget.Get(),
        [this] {
            _currentTweener = {};
            OnCloseAnimationFinished();
        },
        1.0f);
    _windowAnimationState = WindowAnimationState::Closing;
    return true;
}

void WindowTweenSegment::FinishAnimation() {
    // A copy is used because the end callback, which Complete can run, resets the member before
    // Kill is reached.
    platform::tween::Tween running = _currentTweener;
    if (!running.IsActive()) return;
    running.Complete();
    running.Kill();
    _currentTweener = {};
}

void WindowTweenSegment::OnDestroy() {
    // The tween's callbacks point at this segment.
    _currentTweener.Kill();
    _currentTweener = {};
}

} // namespace quarnis
