/*
 * Closes a window once its opening has ended, through a routine started on that window.
 */
#include "runs/ui/WindowContextCheck.h"

#include "view/windows/BaseWindowController.h"
#include "view/windows/WindowState.h"

#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/routines/Waits.h"

namespace quarnis {

namespace {
engine::Routine CloseWhenOpened(engine::Ref<BaseWindowController> window) {
    // The window may not be in the Opening state yet when this is asked for during its
    // preparation; without this frame the wait below could end at once.
    co_await engine::NextFrame{};
    const auto opening = [window] {
        const BaseWindowController* controller = window.Get();
        return controller != nullptr && controller->State() == WindowState::Opening;
    };
    co_await engine::While{opening};
    BaseWindowController* controller = window.Get();
    // A window destroyed or already closing by now is left alone.
    if (controller != nullptr && controller->State() == WindowState::Opened) controller->CloseWindow();
}
} // namespace

void WindowContextCheck::CloseOnceOpened(BaseWindowController& window) {
    window.StartRoutine(CloseWhenOpened(engine::Ref<BaseWindowController>(&window)));
}

} // namespace quarnis
