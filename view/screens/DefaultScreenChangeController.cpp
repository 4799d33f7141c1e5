/*
 * Strings the inherited steps of a change into one coroutine: frames are spent on the load and the
 * delay, and all that follows runs in a single step.
 */
#include "view/screens/DefaultScreenChangeController.h"

#include "view/screens/ScreenManager.h"

namespace quarnis {

engine::Routine DefaultScreenChangeController::Run(std::string nextScreenName, ScreenParams paramList) {
    InitializeController(nextScreenName);
    NotifyActiveScreenOfClosing();

    const bool reload = IsReloadOf(nextScreenName);
    engine::Routine change = ReloadOrLoadNewScreen(nextScreenName);
    while (change.MoveNext()) co_await engine::NextFrame{};
    if (!reload) {
        // A LoadDelay of 2 gives two more frames and ends at 0; zero or less gives none.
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
