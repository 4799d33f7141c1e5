/*
 * Plays several tweens on one target at the same time and reports a single finish for the group.
 * Start fills one slot per animation and counts the ends it has to wait for; OnTweenFinished
 * counts them down and reports an opening or a closing according to _opening. FinishAnimation
 * completes the tweens still active, which brings the count down the same way.
 */
#include "view/windows/animations/WindowTweenSegments.h"

#include "engine/assets/DescribedTypeOf.h"

#include <cstddef>

namespace quarnis {

ENGINE_REGISTER_TYPE(WindowTweenSegments, "Vanto.Windows.Animations.WindowTweenSegments", "Vanto",
                     AWindowAnimationSegment);

void WindowTweenSegments::SetToClosedState() {
    if (!CanAnimate()) return;
    for (const auto& animation : TweenAnimations) {
        if (animation) animation->SetToStartState(AnimationTarget.Get());
    }
    _windowAnimationState = WindowAnimationState::Closed;
}

void WindowTweenSegments::SetToOpenedState() {
    if (!CanAnimate()) return;
    for (const auto& animation : TweenAnimations) {
        if (animation) animation->SetToEndState(AnimationTarget.Get());
    }
    _windowAnimationState = WindowAnimationState::Opened;
}

// Returns true also when there is nothing to animate, as the finish has then been reported within
// the call. False leaves the running or finished animation untouched.
bool WindowTweenSegments::StartOpenAnimation() {
    if (!CanAnimate()) {
        OnOpenAnimationFinished();
        return true;
    }
    if (IsAnimating() || _windowAnimationState == WindowAnimationState::Opened) return false;
    Start(true);
    return true;
}

bool WindowTweenSegments::StartCloseAnimation() {
    if (!CanAnimate()) {
        OnCloseAnimationFinished();
        return true;
    }
    if (IsAnimating() || _windowAnimationState == WindowAnimationState::Closed) return false;
    Start(false);
    return true;
}

void WindowTweenSegments::Start(bool opening) {
    // One slot per animation, made the first time the segment animates.
    if (_currentTweeners.size() != TweenAnimations.size()) _currentTweeners.resize(TweenAnimations.size());
    _opening = opening;
    _windowAnimationState = opening ? WindowAnimationState::Opening : WindowAnimationState::Closing;
    // The first count stands for Start itself, so a tween ending inside the loop cannot finish the
    // group early. With two animations the count rises from 1 to 3, the call after the loop takes
    // it to 2 and the two ends take it to 0. If all entries are null, that call alone reaches 0
    // and reports at once.
    _remainingCallbacks = 1;
    engine::SceneObject* target = AnimationTarget.Get();
    for (std::size_t i = 0; i < TweenAnimations.size(); ++i) {
        AWindowTweenAnimation* animation = TweenAnimations[i].get();
        // A null entry keeps an empty slot, so an index means the same animation in both vectors,
        // and it adds nothing to the count.
        if (animation == nullptr) {
            _currentTweeners[i] = {};
            continue;
        }
        auto done = [this] { OnTweenFinished(); };
        _currentTweeners[i] =
            opening ? animation->Animate(target, done, 1.0f) : animation->AnimateBack(target, done, 1.0f);
        ++_remainingCallbacks;
    }
    OnTweenFinished();
}

void WindowTweenSegments::OnTweenFinished() {
    if (--_remainingCallbacks > 0) return;
    // Slots are emptied before the report because a listener may start the next animation and fill
    // them again.
    ClearSlots();
    if (_opening) {
        OnOpenAnimationFinished();
    } else {
        OnCloseAnimationFinished();
    }
}

void WindowTweenSegments::FinishAnimation() {
    for (std::size_t i = 0; i < _currentTweeners.size(); ++i) {
        // The handle is copied because completing the last tween can lead to ClearSlots, which
        // empties the slot while it is still needed for Kill.
        const platform::tween::Tween running = _currentTweeners[i];
        if (!running.IsActive()) continue;
        platform::tween::Tween tween = running;
        tween.Complete();
        tween.Kill();
        // Callbacks run by Complete could resize the vector, so the index is checked again before
        // the write.
        if (i < _currentTweeners.size()) _currentTweeners[i] = {};
    }
}

void WindowTweenSegments::ClearSlots() {
    for (auto& slot : _currentTweeners) slot = {};
}

void WindowTweenSegments::OnDestroy() {
    // The tweens' callbacks point at this segment.
    for (auto& slot : _currentTweeners) slot.Kill();
    ClearSlots();
}

} // namespace quarnis
