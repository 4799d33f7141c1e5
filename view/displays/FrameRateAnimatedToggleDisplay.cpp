/*
 * Switches the global target frame rate on a click and mirrors it in an animator. The rate lives
 * in FrameRateSetter and no copy is kept here, so each display update reads it afresh.
 */
#include "view/displays/FrameRateAnimatedToggleDisplay.h"

#include "core/services/FrameRateSetter.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(FrameRateAnimatedToggleDisplay, "Vanto.Utils.FrameRateAnimatedToggleDisplay", "Vanto",
                     AViewBehaviour);

namespace {
constexpr int kHighRate = 60;
constexpr int kLowRate = 30;
} // namespace

void FrameRateAnimatedToggleDisplay::OnShow() {
    AViewBehaviour::OnShow();
    if (engine::Button* button = Button.Get()) {
        // Removed first, so that showing again never listens twice.
        button->OnClick().RemoveListener(ClickListener());
        button->OnClick().AddListener(ClickListener());
    }
    // A newly shown view goes straight to the resting state, since no switch has just happened.
    UpdateDisplay(false);
}

void FrameRateAnimatedToggleDisplay::OnHide() {
    AViewBehaviour::OnHide();
    if (engine::Button* button = Button.Get()) button->OnClick().RemoveListener(ClickListener());
}

void FrameRateAnimatedToggleDisplay::OnClick() {
    // Any rate other than 60 goes to 60: 60 becomes 30, while 30 or 120 becomes 60.
    FrameRateSetter::SetTargetFps(FrameRateSetter::GetTargetFps() == kHighRate ? kLowRate : kHighRate);
    // Must follow the rate change, because the state to play is chosen from the rate read back.
    UpdateDisplay(true);
}

void FrameRateAnimatedToggleDisplay::UpdateDisplay(bool animate) {
    engine::Animator* animator = Animator.Get();
    if (animator == nullptr) return;
    const bool high = FrameRateSetter::GetTargetFps() == kHighRate;
    if (high) {
        animator->Play(animate ? ToggleAnimation1ID : ToggleAnimation1EndID);
    } else {
        animator->Play(animate ? ToggleAnimation2ID : ToggleAnimation2EndID);
    }
}

} // namespace quarnis
