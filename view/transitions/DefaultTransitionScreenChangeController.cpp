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

    const std::shared_ptr<ScreenDetail>& active = GetScreenManager().ActiveScreenDetail();
    if (active && active->ScreenName == nextScreenName) {
        const ScreenDetail::ReloadMode mode = WaitForUnloadBeforeLoad
                                                  ? ScreenDetail::ReloadMode::UnloadFullyBeforeLoad
                                                  : ScreenDetail::ReloadMode::UnloadAsyncAndLoadWaitForBoth;
        engine::Routine reload = ReloadScreen(mode);
        while (reload.MoveNext()) co_await engine::NextFrame{};
    } else {
        if (WaitForUnloadBeforeLoad) {
            engine::Routine unload = UnloadOldScreenWait();
            while (unload.MoveNext()) co_await engine::NextFrame{};
        }
        engine::Routine load = LoadNewScreen(nullptr);
        while (load.MoveNext()) co_await engine::NextFrame{};
    }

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
