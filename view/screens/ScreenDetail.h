#pragma once
// The record of one screen: its scene name, whether it stays loaded when left, and its scene's state
// (loading, loaded, unloading) with the scene's roots and the screen's controller. Its routines run
// on the screen service's component; each holds the detail alive while it runs.
//
// A load that cannot succeed ends: a scene the engine cannot load sets LoadError at once; a loaded
// scene that proves invalid is tried kMaxLoadAttempts times in all, then sets LoadError. Either way
// the load result is dispatched and the detail is left neither loading nor loaded.

#include "view/screens/ScreenPreloadType.h"

#include "base/signals/Promise.h"
#include "base/signals/Signal.h"
#include "engine/assets/AsyncOperation.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/scenes/Scene.h"
#include "engine/scenes/SceneOperation.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class SceneObject;
} // namespace engine

namespace quarnis {

class BaseScreenController;
class ScreenManager;

class ScreenDetail : public std::enable_shared_from_this<ScreenDetail> {
public:
    enum class ReloadMode {
        UnloadFullyBeforeLoad = 0,
        UnloadAsyncAndLoadWaitForBoth = 1,
        LoadThenUnloadAsync = 2,
        LoadThenWaitForUnloadAsync = 3
    };
    using Callback = std::function<void(ScreenDetail*)>;
    using DetailPromise = base::signals::Promise<ScreenDetail*>;

    static constexpr const char* ScreenControllerName = "ScreenController";
    static constexpr int kMaxLoadAttempts = 3;

    ScreenDetail(std::string screenName, ScreenPreloadType preloadSetting);
    ScreenDetail(std::string screenName, ScreenPreloadType preloadSetting, engine::ThreadPriority loadThreadPriority);

    std::string ScreenName;
    ScreenPreloadType PreloadSetting;
    bool ChangeLoadPriority = false;
    engine::ThreadPriority LoadThreadPriority = engine::ThreadPriority::High;
    std::optional<engine::Scene> LoadedScene;

    bool IsLoaded() const { return _isLoaded; }
    bool IsLoading() const { return _isLoading; }
    bool IsUnloading() const { return _isUnloading; }
    bool LoadError() const { return _loadError; }
    // The scene file that the last load looked for and did not find; empty when it was not missing.
    const std::string& MissingFile() const { return _missingFile; }
    float LoadProgress() const;
    float LoadOperationProgress() const;
    float UnloadProgress() const;
    BaseScreenController* ScreenController() const;
    base::signals::Signal<ScreenDetail*>& OnScreenLoadResultSignal();

    // True when loaded; otherwise starts the load routine unless a load is under way, and returns false.
    bool LoadScreen(ScreenManager& screenManager, bool hideLoadedScreen);
    // One attempt, not retried; the screen is hidden after loading.
    void PreloadScene(ScreenManager& screenManager);
    bool SetAsActiveScreen();
    bool IsGoingToBeUnloaded(const ScreenManager& screenManager) const;

    // Lets the screen go after it has been left: deactivates it and, unless it stays loaded (or with
    // forceUnload), unloads its scene; `callback` gets the detail when that is done.
    void DisposeScreen(ScreenManager& screenManager, const Callback& callback, bool forceUnload);
    std::shared_ptr<DetailPromise> DisposeScreen(ScreenManager& screenManager, bool forceUnload);
    // The same decision as a routine driven by hand, ending when the unload has finished.
    engine::Routine WaitForScreenDispose(ScreenManager& screenManager, bool forceUnload);
    // Unloads the scene and loads it again in place; driven by hand. A reload that finds no new copy
    // sets LoadError and leaves the detail not loading.
    engine::Routine ReloadScene(ScreenManager& screenManager, ReloadMode mode);
    std::shared_ptr<DetailPromise> DoUnloadScene(ScreenManager& screenManager);
    // The load-result signal loses its listeners and is dropped.
    void Destroy();
    void SetLoadThreadPriority(engine::ThreadPriority priority);

private:
    enum class Attempt { Refused, CannotStart, Invalid, Loaded };

    engine::Routine LoadRoutine(std::shared_ptr<ScreenDetail> self, bool hideLoadedScreen);
    engine::Routine PreloadRoutine(std::shared_ptr<ScreenDetail> self);
    engine::Routine DoLoadScreen(std::string sceneName, bool hideLoadedScreen);
    engine::Routine DoTryLoadAdditionalScreens(engine::Scene loadedScene);
    engine::Routine SetupScreen(engine::Scene loadedScene, bool hideLoadedScreen);
    engine::Routine DoUnloadSceneRoutine(std::shared_ptr<ScreenDetail> self, Callback callback);
    // Step 2 of an unload: starts it and forgets the scene and its controller.
    void BeginUnload(engine::Scene scene);
    void DispatchLoadResult();

    bool _isLoaded = false;
    bool _isLoadOperationFinished = false;
    bool _isLoading = false;
    bool _isUnloading = false;
    bool _loadError = false;
    std::string _missingFile;
    std::shared_ptr<engine::SceneOperation> _loadOperation;
    std::shared_ptr<engine::SceneOperation> _unloadOperation;
    std::vector<engine::Ref<engine::SceneObject>> _rootSceneObjects;
    engine::Ref<BaseScreenController> _screenController;
    engine::RoutineHandle _loadingRoutine;
    std::unique_ptr<base::signals::Signal<ScreenDetail*>> _onScreenLoadResultSignal;
    float _sceneSetupProgress = 0.0f;
    Attempt _lastAttempt = Attempt::Refused;
};

} // namespace quarnis
