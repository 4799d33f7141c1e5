#include "view/transitions/DefaultTransitionScreenChangeController.h"

#include "view/screens/ScreenManager.h"

#include <memory>

namespace quarnis {

engine::Routine DefaultTransitionScreenChangeController::Run(std::string nextScreenName, ScreenParams paramList) {
    IScreenTransition* transition = ScreenTransition;
    InitializeController(nextScreenName);
    NotifyActiveScreenOfClosing();

    // Each sub-routine is stepped once per frame; what it yields is not passed on.
    if (transition != nullptr) {
        engine::Routine closing = transition->OnOldScreenClosing(OldScreen);
        while (closing.MoveNext()) co_await engine::NextFrame{};
        transition->EnableTransitionOverlay();
    }

    engine::Routine change = ReloadOrLoadNewScreen(nextScreenName);
    while (change.MoveNext()) co_await engine::NextFrame{};

    // A screen without its controller cannot be initialised: it counts as not loaded.
    if (!CheckNewScreenValid() || NewScreen->ScreenController() == nullptr) {
        _loadedOk = false;
        co_return;
    }
    InitializeNewScreen(paramList);
    while (LoadDelay > 0) {
        --LoadDelay;
        co_await engine::NextFrame{};
    }
    DispatchScreenChangingSignal();

    if (transition != nullptr) {
        engine::Routine loaded = transition->OnNewScreenLoaded(NewScreen);
        while (loaded.MoveNext()) co_await engine::NextFrame{};
    }
    const bool animateAfterDispose = transition != nullptr && transition->DisposeOldScreenBeforeAnimation();
    if (transition != nullptr && !animateAfterDispose) {
        engine::Routine animate = transition->Animate(true);
        while (animate.MoveNext()) co_await engine::NextFrame{};
    }
    if (!WaitForUnloadBeforeLoad) UnloadOldScreen();
    ActivateNewScreen();
    if (animateAfterDispose) {
        engine::Routine animate = transition->Animate(true);
        while (animate.MoveNext()) co_await engine::NextFrame{};
    }
}

void DefaultTransitionScreenChangeController::Clear() {
    AScreenChangeController::Clear();
    if (ScreenTransition != nullptr) ScreenTransition->Cleanup();
    ScreenTransition = nullptr;
}

} // namespace quarnis
