#pragma once
// The screen service: changes screens one at a time through a change controller, keeps or unloads
// the screen that was left, preloads the screens that stay loaded, hands the window service's focus
// and occlusion to the active screen, routes the back key (the Escape release) and tells the game
// about each change through six signals. It registers itself at the start of its loading routine.
//
// A change whose new screen fails logs one error naming the scene and ends cleanly: the current
// controller is cleared (after its Clear()), a screen still active gets the focus (when no window is
// open) and the occlusion back, OnScreenChangedSignal is not sent, and the next change is accepted.
// A step that throws (a game hook) ends the change the same way, after finishing the swap it began.

#include "view/screens/ScreenChangingData.h"
#include "view/screens/ScreenDetail.h"
#include "view/screens/ScreenParams.h"
#include "view/screens/ScreenPreloadSettings.h"
#include "view/screens/ScreensPreloadTime.h"

#include "view/windows/LowMemoryDetectionForPreload.h"
#include "view/windows/WindowDetail.h"
#include "view/windows/WindowState.h"

#include "persistence/startup/ALoadableServiceManager.h"

#include "base/signals/Signal.h"
#include "engine/assets/AsyncOperation.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quarnis {

class AScreenChangeController;
class BaseScreenController;
class DefaultScreenChangeController;
class WindowManager;

class ScreenManager : public ALoadableServiceManager<ScreenManager> {
public:
    static constexpr std::string_view PREFIX = "Vanto_Screen_";
    static constexpr std::string_view PRELOAD_TURNED_ON_NAME = "PreloadTurnedOn";
    // One text with the key that the window service's low-memory switch writes.
    static constexpr std::string_view PreloadTurnedOnKey = LowMemoryDetectionForPreload::ScreenPreloadTurnedOnKey;

    using PreloadResult = std::function<void(bool)>;
    using Completion = std::function<void()>;

    // Designer settings.
    bool _UseTransitionManager = true;
    engine::ThreadPriority _DefaultLoadThreadPriority = engine::ThreadPriority::High;
    ScreensPreloadTime _PreloadTime = ScreensPreloadTime::OnFirstScreenChange;
    int _DefaultWaitFramesAfterLoad = 2;
    std::vector<ScreenPreloadSettings> _ScreenPreloadSetting;

    ScreenManager();
    ~ScreenManager() override;

    // Stored as 1 or 0; 1 when absent. Setting it saves the preferences at once.
    static bool PreloadUserTurnedOn();
    static void SetPreloadUserTurnedOn(bool value);

    ScreenDetail* ActiveScreen() const { return _activeScreen.get(); }
    const std::shared_ptr<ScreenDetail>& ActiveScreenDetail() const { return _activeScreen; }
    void SetActiveScreen(std::shared_ptr<ScreenDetail> screen) { _activeScreen = std::move(screen); }
    BaseScreenController* ActiveSceneController() const;
    // Empty before the first screen.
    std::optional<std::string> CurrentScreenID() const;
    const std::optional<std::string>& NextScreenName() const { return _nextScreenName; }
    WindowManager* GetWindowManager() const;
    bool Preloaded() const { return _preloaded; }
    void SetPreloaded(bool preloaded);
    ScreensPreloadTime PreloadTime() const { return _PreloadTime; }
    engine::ThreadPriority DefaultLoadThreadPriority() const { return _DefaultLoadThreadPriority; }
    bool IsChanging() const { return _changingState; }

    // False, with nothing done, for a null or empty name or while a change is in progress.
    bool ChangeScreen(const char* sceneName, ScreenParams list = {});
    bool ChangeScreen(const std::string& sceneName, ScreenParams list = {});
    // With PreloadTime Manual starts the preload; otherwise reports false at once.
    void PreloadScreens(PreloadResult onPreloadResult = {});
    float GetLoadingProgress() override;
    // The first detail of that name; a new UnloadOnExit one is appended when there is none.
    std::shared_ptr<ScreenDetail> GetScreenDetail(const std::string& screenName);
    void UseDefaultScreenChangeController(bool waitForUnloadBeforeLoad, int loadDelay);
    AScreenChangeController* CurrentChangeController() const { return _screenChangeController; }

    // Tear-down.
    void UnloadAllScreens(Completion callbackOnComplete = {});
    void UnloadManager(Completion callbackOnComplete = {}) { UnloadAllScreens(std::move(callbackOnComplete)); }
    void DestroyManager(Completion callbackOnComplete = {});
    void Dispose();
    // Null once a tear-down has dropped the list.
    const std::vector<std::shared_ptr<ScreenDetail>>* ScreenDetails() const { return _screenDetails.get(); }

    void DispatchScreenStartChangingSignal(const ScreenChangingData& data);
    void DispatchNewScreenShownSignal(ScreenDetail* detail);
    void DispatchOldScreenHiddenSignal(ScreenDetail* detail);

    // Each created on first read.
    base::signals::Signal<>& OnScreenWillChangeSignal();
    base::signals::Signal<const ScreenChangingData&>& OnScreenStartChangingSignal();
    base::signals::Signal<ScreenDetail*>& OnNewScreenShownSignal();
    base::signals::Signal<ScreenDetail*>& OnOldScreenHiddenSignal();
    base::signals::Signal<const std::string&>& OnScreenChangedSignal();
    base::signals::Signal<>& OnPreloadCompleteSignal();

    template <class V>
    void Fields(V& v) {
        v("_UseTransitionManager", _UseTransitionManager);
        v("_DefaultLoadThreadPriority", _DefaultLoadThreadPriority);
        v("_PreloadTime", _PreloadTime);
        v("_DefaultWaitFramesAfterLoad", _DefaultWaitFramesAfterLoad);
        v("_ScreenPreloadSetting", _ScreenPreloadSetting);
    }

protected:
    bool OnLoadedCalledManually() const override { return true; }
    engine::Routine ServiceLoadingRoutine() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine DoChangeScreen(std::string sceneName, ScreenParams paramList);
    engine::Routine PreloadScreensInternal(PreloadResult onPreloadResult);
    // The failure is what made the change fail (none: the screen could not be loaded); one error is logged.
    void EndFailedChange(const std::string& sceneName, AScreenChangeController* controller,
                         const std::optional<std::string>& failure);
    void AttachWindowManager(WindowManager* windowManager);
    void DetachWindowManager();
    void OnWindowEvent(WindowEventType eventType, std::shared_ptr<WindowDetail> windowDetail);
    void OnViewOcclusionChange(bool occluded);
    void OnScreenUnloaded(ScreenDetail* detail);
    std::vector<std::shared_ptr<ScreenDetail>>& Details();

    std::shared_ptr<ScreenDetail> _activeScreen;
    engine::Ref<WindowManager> _windowManager;
    std::optional<std::string> _nextScreenName;
    std::unique_ptr<DefaultScreenChangeController> _defaultScreenChangeController;
    AScreenChangeController* _screenChangeController = nullptr;
    bool _changingState = false;
    bool _occluded = false;
    bool _preloaded = false;
    float _preloadProgress = 0.0f;
    std::unique_ptr<std::vector<std::shared_ptr<ScreenDetail>>> _screenDetails;
    int _unloadTasksToComplete = 0;
    Completion _unloadTasksCallback;

    std::unique_ptr<base::signals::Signal<>> _onScreenWillChangeSignal;
    std::unique_ptr<base::signals::Signal<const ScreenChangingData&>> _onScreenStartChangingSignal;
    std::unique_ptr<base::signals::Signal<ScreenDetail*>> _onNewScreenShownSignal;
    std::unique_ptr<base::signals::Signal<ScreenDetail*>> _onOldScreenHiddenSignal;
    std::unique_ptr<base::signals::Signal<const std::string&>> _onScreenChangedSignal;
    std::unique_ptr<base::signals::Signal<>> _onPreloadCompleteSignal;
};

} // namespace quarnis
