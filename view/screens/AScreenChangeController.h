#pragma once
// The base of the screen change controllers: the shared change steps a controller's Run is built
// from. Sub-routines are driven by hand inside Run: one step at once, then one per frame.

#include "view/screens/IScreenChangeController.h"
#include "view/screens/ScreenDetail.h"
#include "view/screens/ScreenParams.h"

#include "base/signals/Promise.h"
#include "engine/routines/Routine.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace quarnis {

class ScreenManager;

class AScreenChangeController : public IScreenChangeController {
public:
    using OnComplete = std::function<void()>;

    explicit AScreenChangeController(ScreenManager& screenManager) : _screenManager(screenManager) {}

    std::shared_ptr<ScreenDetail> OldScreen;
    std::optional<std::string> NextScreenName;
    std::shared_ptr<ScreenDetail> NewScreen;
    bool WaitForUnloadBeforeLoad = false;

    ScreenManager& GetScreenManager() const { return _screenManager; }
    bool LoadedOk() const { return _loadedOk; }

    // The base forgets the screens and the name.
    virtual void Clear();

    void InitializeController(const std::string& nextScreenName);
    // The active screen's OnScreenClosing(), and OnScreenWillDestroy() when it will be unloaded.
    void NotifyActiveScreenOfClosing();
    engine::Routine LoadNewScreen(OnComplete onComplete);
    // LoadNewScreen on the service, engine-run; resolved when it completes.
    std::shared_ptr<base::signals::Promise<>> WhenLoadNewScreen();
    void UnloadOldScreen();
    engine::Routine UnloadOldScreenWait();
    std::shared_ptr<ScreenDetail::DetailPromise> WhenUnloadOldScreen();
    // Unfocuses the old screen, tells the old-screen-hidden listeners (once per old screen, also when
    // a failed change's clean-up hides it again) and takes the window layers' event link from it.
    void HideOldScreen();
    void InitializeNewScreen(const ScreenParams& paramList);
    void ActivateNewScreen();
    engine::Routine ReloadScreen(ScreenDetail::ReloadMode mode);
    // The step every change shares: a reload when the next screen is the active one (waiting for the
    // unload with `WaitForUnloadBeforeLoad`), otherwise the old screen unloaded first when asked, then
    // the new one loaded.
    engine::Routine ReloadOrLoadNewScreen(const std::string& nextScreenName);
    // Whether a change to this screen is a reload of the active one.
    bool IsReloadOf(const std::string& nextScreenName);
    void DispatchScreenChangingSignal();
    bool CheckNewScreenValid();

protected:
    bool _loadedOk = true;

private:
    ScreenManager& _screenManager;
    // The old screen whose hidden signal has gone out in this change.
    std::shared_ptr<ScreenDetail> _hiddenSignalled;
};

} // namespace quarnis
