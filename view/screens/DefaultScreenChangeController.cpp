#include "view/screens/DefaultScreenChangeController.h"

#include "view/screens/ScreenManager.h"

namespace quarnis {

engine::Routine DefaultScreenChangeController::Run(std::string nextScreenName, ScreenParams paramList) {
    InitializeController(nextScreenName);
    NotifyActiveScreenOfClosing();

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
        while (LoadDelay >= 1) {
            --LoadDelay;
            co_await engine::NextFrame{};
        }
    }

    if (NewScreen && NewScreen->IsLoaded() && NewScreen->ScreenController() != nullptr) {
        InitializeNewScreen(paramList);
        DispatchScreenChangingSignal();
        if (!WaitForUnloadBeforeLoad) UnloadOldScreen();
        ActivateNewScreen();
    } else {
        _loadedOk = false;
    }
    Clear();
}

} // namespace quarnis
