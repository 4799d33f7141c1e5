/*
 * Slides two live screens by handing one eased value to the swipe controllers found on them. The
 * closing and loading steps only look the controllers up and keep references; Animate sets up both
 * and drives them frame by frame, and Cleanup ends whichever still exist. FindController is also
 * used by ScreenshotSwipeTransition for its arriving screen.
 */
#include "view/transitions/SwipeTransition.h"

#include "view/screens/BaseScreenController.h"
#include "view/screens/ScreenDetail.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"

#include <utility>

namespace quarnis {

ENGINE_REGISTER_TYPE(SwipeTransition, "Vanto.Screens.Transitions.SwipeTransition", "Vanto", AScreenTransition);

engine::Component* SwipeTransition::FindController(const std::shared_ptr<ScreenDetail>& screen) {
    if (!screen) return nullptr;
    BaseScreenController* controller = screen->ScreenController();
    if (controller == nullptr) return nullptr;
    // The lookup is by interface, but the references hold components, so the result is cast across
    // to Component; finding nothing stays null through the cast.
    return dynamic_cast<engine::Component*>(controller->GetSceneObject()->GetComponent<ISwipeTransitionController>());
}

ISwipeTransitionController* SwipeTransition::Controller1() const {
    // The way back from the stored component to its interface; an empty reference gives null.
    return dynamic_cast<ISwipeTransitionController*>(_controller1.Get());
}

ISwipeTransitionController* SwipeTransition::Controller2() const {
    return dynamic_cast<ISwipeTransitionController*>(_controller2.Get());
}

engine::Routine SwipeTransition::OnOldScreenClosing(std::shared_ptr<ScreenDetail> oldScreen) {
    _controller1 = FindController(oldScreen);
    co_return;
}

engine::Routine SwipeTransition::OnNewScreenLoaded(std::shared_ptr<ScreenDetail> newScreen) {
    _controller2 = FindController(newScreen);
    co_return;
}

engine::Routine SwipeTransition::Animate(bool deactivateOnComplete) {
    (void)deactivateOnComplete;
    ISwipeTransitionController* leaving = Controller1();
    ISwipeTransitionController* arriving = Controller2();
    // One controller is not enough: with only one found, neither is touched here.
    if (leaving == nullptr || arriving == nullptr) co_return;
    leaving->SetMode(SwipeMode::Leaving);
    arriving->SetMode(SwipeMode::Arriving);
    leaving->SetDirection(Direction);
    arriving->SetDirection(Direction);
    // Both controllers know their mode and direction before either is prepared, so preparation can
    // depend on them.
    leaving->PrepareAnimation();
    arriving->PrepareAnimation();
    // Looked up again at every step: a screen may go while the swipe runs.
    ApplyEased apply = [this](float eased) {
        if (ISwipeTransitionController* first = Controller1()) first->Animate(eased);
        if (ISwipeTransitionController* second = Controller2()) second->Animate(eased);
    };
    engine::Routine loop = TimedLoop(_progress, Duration, Ease, std::move(apply));
    while (loop.MoveNext()) co_await engine::NextFrame{};
}

void SwipeTransition::Cleanup() {
    // Each side is handled on its own, so a controller that was found is cleaned up even when the
    // other was missing and Animate left early.
    if (ISwipeTransitionController* first = Controller1()) first->CleanUpAfterAnimation();
    if (ISwipeTransitionController* second = Controller2()) second->CleanUpAfterAnimation();
    AScreenTransition::Cleanup();
}

} // namespace quarnis
