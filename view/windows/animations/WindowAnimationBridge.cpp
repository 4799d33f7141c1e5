/*
 * Drives a window's opening and closing through animator parameters. A start call only switches
 * the parameters; the end arrives later through the finished methods, or at once when the animator
 * cannot play. FinishAnimation cuts a running animation short by jumping to the matching idle
 * state and reporting.
 */
#include "view/windows/animations/WindowAnimationBridge.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(WindowAnimationBridge, "Vanto.Windows.Animations.WindowAnimationBridge", "Vanto",
                     AWindowAnimationSegment);

// An animator that is disabled or lacks the open parameter would never play the clip that reports
// the end, so the start methods finish at once instead of waiting.
bool WindowAnimationBridge::CanAnimate() const {
    const engine::Animator* animator = Animator.Get();
    if (animator == nullptr || !animator->Enabled()) return false;
    for (int i = 0; i < animator->ParameterCount(); ++i) {
        if (animator->GetParameter(i).name == AnimatorOpenParam) return true;
    }
    return false;
}

void WindowAnimationBridge::SetToClosedState() {
    engine::Animator* animator = Animator.Get();
    if (animator == nullptr) return;
    // The parameter is set along with the played state so that the two agree.
    animator->SetBool(AnimatorOpenParam, false);
    animator->Play(kClosedIdleState);
    _windowAnimationState = WindowAnimationState::Closed;
}

void WindowAnimationBridge::SetToOpenedState() {
    engine::Animator* animator = Animator.Get();
    if (animator == nullptr) return;
    animator->SetBool(AnimatorOpenParam, true);
    animator->Play(kOpenIdleState);
    _windowAnimationState = WindowAnimationState::Opened;
}

bool WindowAnimationBridge::StartOpenAnimation() {
    if (Animator.Get() == nullptr) {
        OnOpenAnimationFinished();
        return true;
    }
    // Opening starts only from Closed. In the other states the call is refused and no signal is
    // sent.
    if (_windowAnimationState != WindowAnimationState::Closed) return false;
    if (!CanAnimate()) {
        OnOpenAnimationFinished();
        return true;
    }
    _windowAnimationState = WindowAnimationState::Opening;
    engine::Animator* animator = Animator.Get();
    // The skip flag goes in first, so it is in place when the open parameter switches.
    animator->SetBool(AnimatorSkipParameter, SkipAnimation);
    animator->SetBool(AnimatorOpenParam, true);
    return true;
}

bool WindowAnimationBridge::StartCloseAnimation() {
    if (Animator.Get() == nullptr) {
        OnCloseAnimationFinished();
        return true;
    }
    if (_windowAnimationState != WindowAnimationState::Opened) return false;
    if (!CanAnimate()) {
        OnCloseAnimationFinished();
        return true;
    }
    _windowAnimationState = WindowAnimationState::Closing;
    engine::Animator* animator = Animator.Get();
    animator->SetBool(AnimatorSkipParameter, SkipAnimation);
    animator->SetBool(AnimatorOpenParam, false);
    return true;
}

// Does nothing when no animation is running. The finished call sets the state too, so the segment
// still ends if its animator has gone meanwhile.
void WindowAnimationBridge::FinishAnimation() {
    if (_windowAnimationState == WindowAnimationState::Closing) {
        SetToClosedState();
        OnCloseAnimationFinished();
    } else if (_windowAnimationState == WindowAnimationState::Opening) {
        SetToOpenedState();
        OnOpenAnimationFinished();
    }
}

} // namespace quarnis
