/*
 * Plays a window's opening and closing from tween presets applied to its content, background and
 * foreground objects. A start method counts the tweens it expects plus one for itself, and every
 * tween's callback counts one step down until the last step finishes the animation. The flip flags
 * reverse the direction of a preset, and the looks set without animation follow the same flags.
 * Running tweens stay in `_currentTweeners` so that FinishAnimation can complete them early.
 */
#include "view/windows/animations/WindowAnimationPresetsController.h"

#include "engine/assets/DescribedTypeOf.h"

#include <utility>

namespace quarnis {

ENGINE_REGISTER_TYPE(WindowAnimationPresetsController, "Vanto.Windows.Animations.WindowAnimationPresetsController",
                     "Vanto", AWindowAnimationController);

// Visits each animation whose group has a target, skipping empty slots. Count and Play both go
// through here, so that the expected number of tweens matches the number started.
template <class F>
void WindowAnimationPresetsController::ForEachAnimation(const TweenWindowAnimationPreset& preset, F&& visit) const {
    const std::pair<engine::SceneObject*, const TweenWindowAnimationPreset::Animations*> groups[] = {
        {Content.Get(), &preset.Content},
        {Background.Get(), &preset.Background},
        {Foreground.Get(), &preset.Foreground},
    };
    for (const auto& [target, animations] : groups) {
        if (target == nullptr) continue;
        for (const auto& animation : *animations) {
            if (animation) visit(*animation, target);
        }
    }
}

void WindowAnimationPresetsController::SetLooks(const TweenWindowAnimationPreset& preset, bool toEnd) const {
    ForEachAnimation(preset, [toEnd](AWindowTweenAnimation& animation, engine::SceneObject* target) {
        if (toEnd) {
            animation.SetToEndState(target);
        } else {
            animation.SetToStartState(target);
        }
    });
}

int WindowAnimationPresetsController::Count(const TweenWindowAnimationPreset& preset) const {
    int count = 0;
    ForEachAnimation(preset, [&count](AWindowTweenAnimation&, engine::SceneObject*) { ++count; });
    return count;
}

// Starts one tween per visited animation and returns how many. `back` picks the playing direction
// and `opening` picks which countdown the tween reports to; the two are independent, since a
// flipped opening also plays backwards.
int WindowAnimationPresetsController::Play(const TweenWindowAnimationPreset& preset, bool back, bool opening) {
    int started = 0;
    ForEachAnimation(preset, [&](AWindowTweenAnimation& animation, engine::SceneObject* target) {
        platform::tween::TweenCallback done;
        if (opening) {
            done = [this] { OpenStep(); };
        } else {
            done = [this] { CloseStep(); };
        }
        _currentTweeners.push_back(back ? animation.AnimateBack(target, std::move(done), TimeScale)
                                        : animation.Animate(target, std::move(done), TimeScale));
        ++started;
    });
    return started;
}

void WindowAnimationPresetsController::SetToOpenedState() {
    if (!OpenAnimationPreset) return;
    // An unflipped opening ends at the end look; a flipped one plays back and ends at the start
    // look.
    SetLooks(*OpenAnimationPreset, !FlipOpenAnimation);
    _progress.State = WindowAnimationState::Opened;
}

// Without an open preset neither the looks nor the state change. The close preset is put to the
// look its closing begins from, which is the end look when flipped. The open preset is applied
// second, so it wins where both animate the same property.
void WindowAnimationPresetsController::SetToClosedState() {
    if (!OpenAnimationPreset) return;
    // The close preset first, so that what only it animates is ready for the next opening.
    if (CloseAnimationPreset) SetLooks(*CloseAnimationPreset, FlipCloseAnimation);
    SetLooks(*OpenAnimationPreset, FlipOpenAnimation);
    _progress.State = WindowAnimationState::Closed;
}

bool WindowAnimationPresetsController::StartOpenAnimation(Action openFinishedCallback) {
    _progress.CancelPendingStart(*this);
    if (!OpenAnimationPreset) {
        // With nothing to play, the opening finishes immediately: the callback is handed over
        // first so that FinishOpen can use it, and false tells the caller that no animation ran.
        _progress.OpenFinishedCallback = std::move(openFinishedCallback);
        _progress.FinishOpen(OnOpenAnimationFinishedSignal);
        return false;
    }
    _progress.OpenFinishedCallback = std::move(openFinishedCallback);
    SetToClosedState();
    _progress.State = WindowAnimationState::Opening;
    // Two content tweens and one for the background give 1 + 3 = 4. The OpenStep below leaves 3,
    // one for each tween that starts after the delay. If there is nothing to animate, that
    // OpenStep ends the opening.
    _progress.Counter = 1 + Count(*OpenAnimationPreset);
    _progress.StartAfterFrames(*this, OpenAnimationFramesDelay, [this] {
        // Tested again because this may run frames later, when the preset may have been taken
        // away.
        if (OpenAnimationPreset) Play(*OpenAnimationPreset, FlipOpenAnimation, true);
    });
    OpenStep();
    return true;
}

bool WindowAnimationPresetsController::StartCloseAnimation(Action closeFinishedCallback) {
    _progress.CancelPendingStart(*this);
    if (!OpenAnimationPreset && !CloseAnimationPreset) {
        // Here the callback runs directly, and neither the state nor the close signal is touched.
        if (closeFinishedCallback) closeFinishedCallback();
        return false;
    }
    _progress.CloseFinishedCallback = std::move(closeFinishedCallback);
    _progress.State = WindowAnimationState::Closing;
    _progress.Counter = 1;
    if (CloseAnimationPreset) {
        _progress.Counter += Play(*CloseAnimationPreset, FlipCloseAnimation, false);
    } else {
        // Without a close preset the opening is played in the opposite direction: an unflipped one
        // goes back from its end look, a flipped one goes forwards.
        _progress.Counter += Play(*OpenAnimationPreset, !FlipOpenAnimation, false);
    }
    CloseStep();
    return true;
}

void WindowAnimationPresetsController::FinishAnimation() {
    if (!IsAnimating()) return;
    // An opening still in its frame delay starts its tweens now, so that they can finish and report.
    _progress.RunPendingStart(*this);
    // Completing a tween may end the animation and start another one, whose tweens stay listed.
    _finishing.swap(_currentTweeners);
    for (platform::tween::Tween& tween : _finishing) {
        tween.Complete();
        tween.Kill();
    }
    _finishing.clear();
}

void WindowAnimationPresetsController::OpenStep() {
    if (!_progress.CountDown()) return;
    // Cleared before the finish, because a callback run there may start another animation that
    // fills the list anew.
    _currentTweeners.clear();
    _progress.FinishOpen(OnOpenAnimationFinishedSignal);
}

void WindowAnimationPresetsController::CloseStep() {
    if (!_progress.CountDown()) return;
    _currentTweeners.clear();
    _progress.FinishClose(OnCloseAnimationFinishedSignal);
}

void WindowAnimationPresetsController::OnEnable() { _progress.ResumePendingStart(); }

void WindowAnimationPresetsController::Start() { _progress.State = WindowAnimationState::Opened; }

// The tween callbacks capture this controller, so a running animation is finished while it still
// exists.
void WindowAnimationPresetsController::OnDestroy() { FinishAnimation(); }

} // namespace quarnis
