/*
 * Moves two swipe controllers in step: the embedded ScreenshotController for the old screen's
 * picture, and the controller component found on the new screen. The first is prepared while the
 * old screen closes; the second is found after loading and prepared in Animate. Both then get the
 * same eased value, and Cleanup ends both.
 */
#include "view/transitions/ScreenshotSwipeTransition.h"

#include "view/transitions/SwipeTransition.h"

#include "engine/assets/DescribedTypeOf.h"

#include <utility>

namespace quarnis {

ENGINE_REGISTER_TYPE(ScreenshotSwipeTransition, "Vanto.Screens.Transitions.ScreenshotSwipeTransition", "Vanto",
                     AScreenTransition);

ISwipeTransitionController* ScreenshotSwipeTransition::Controller2() const {
    return dynamic_cast<ISwipeTransitionController*>(_controller2.Get());
}

engine::Routine ScreenshotSwipeTransition::OnOldScreenClosing(std::shared_ptr<ScreenDetail> oldScreen) {
    (void)oldScreen;
    ScreenshotController.PrepareAnimation();
    co_return;
}

engine::Routine ScreenshotSwipeTransition::OnNewScreenLoaded(std::shared_ptr<ScreenDetail> newScreen) {
    _controller2 = SwipeTransition::FindController(newScreen);
    co_return;
}

engine::Routine ScreenshotSwipeTransition::Animate(bool deactivateOnComplete) {
    (void)deactivateOnComplete;
    ISwipeTransitionController* arriving = Controller2();
    // Leaves before any mode or direction is set, so the screenshot is not animated alone.
    if (arriving == nullptr) co_return;
    ScreenshotController.SetMode(SwipeMode::Leaving);
    arriving->SetMode(SwipeMode::Arriving);
    ScreenshotController.SetDirection(Direction);
    arriving->SetDirection(Direction);
    arriving->PrepareAnimation();
    ApplyEased apply = [this](float eased) {
        ScreenshotController.Animate(eased);
        // Fetched again for each step, as the new screen's component may be gone by then; the
        // screenshot still moves on.
        if (ISwipeTransitionController* second = Controller2()) second->Animate(eased);
    };
    engine::Routine loop = TimedLoop(_progress, Duration, Ease, std::move(apply));
    while (loop.MoveNext()) co_await engine::NextFrame{};
}

void ScreenshotSwipeTransition::Cleanup() {
    // Not tied to Animate having run, because PrepareAnimation was already called at closing.
    ScreenshotController.CleanUpAfterAnimation();
    if (ISwipeTransitionController* second = Controller2()) second->CleanUpAfterAnimation();
    AScreenTransition::Cleanup();
}

} // namespace quarnis
