/*
 * Takes one screen scene through load, setup, reload and unload with coroutines. LoadScreen and
 * PreloadScene lead to DoLoadScreen, which waits for the engine, runs the additional scene loaders
 * and then SetupScreen; the outer routine judges LoadedScene and _lastAttempt and dispatches the
 * result signal. The dispose and unload methods meet in DoUnloadSceneRoutine. _isLoading and
 * _isUnloading are shared by these paths, and a load or unload that finds one of them set gives
 * up. The outer routines hold a shared_ptr to the detail, which keeps it alive while they are
 * suspended.
 */
#include "view/screens/ScreenDetail.h"

#include "view/screens/BaseScreenController.h"
#include "view/screens/IAdditionalSceneLoader.h"
#include "view/screens/ScreenManager.h"
#include "view/screens/ScreenRootBehaviour.h"
#include "view/screens/ScreenRootParentBehaviour.h"

#include "engine/core/SceneObject.h"
#include "engine/scenes/SceneManager.h"
#include "engine/scenes/Scenes.h"

// Sub-routines run to their end by hand: one step at once, then one per frame.

namespace quarnis {
namespace {

// Kept as Refs because a root can be destroyed while a routine is suspended; the loops test each
// Ref before using it.
std::vector<engine::Ref<engine::SceneObject>> RootsOf(engine::Scene scene) {
    std::vector<engine::Ref<engine::SceneObject>> roots;
    for (engine::SceneObject* root : scene.GetRootObjects()) roots.emplace_back(root);
    return roots;
}

// A null operation counts as done, so a load or unload that never started cannot keep a wait loop
// running.
bool Done(const std::shared_ptr<engine::SceneOperation>& operation) { return !operation || operation->IsDone(); }

} // namespace

ScreenDetail::ScreenDetail(std::string screenName, ScreenPreloadType preloadSetting)
    : ScreenName(std::move(screenName)), PreloadSetting(preloadSetting),
      _onScreenLoadResultSignal(std::make_unique<base::signals::Signal<ScreenDetail*>>()) {}

ScreenDetail::ScreenDetail(std::string screenName, ScreenPreloadType preloadSetting,
                           engine::ThreadPriority loadThreadPriority)
    : ScreenDetail(std::move(screenName), preloadSetting) {
    ChangeLoadPriority = true;
    LoadThreadPriority = loadThreadPriority;
}

// Once the operation is released, _isLoadOperationFinished holds the value at 1 instead of letting
// it drop to 0.
float ScreenDetail::LoadOperationProgress() const {
    if (_loadOperation) return _loadOperation->Progress();
    return _isLoadOperationFinished ? 1.0f : 0.0f;
}

float ScreenDetail::LoadProgress() const {
    if (_isLoaded) return 1.0f;
    // Scene load and setup weigh half each: a finished load (1.0) with the setup at 0.4 gives 0.7.
    return (LoadOperationProgress() + _sceneSetupProgress) / 2.0f;
}

float ScreenDetail::UnloadProgress() const {
    if (_unloadOperation) return _unloadOperation->Progress();
    return _isLoaded ? 0.0f : 1.0f;
}

BaseScreenController* ScreenDetail::ScreenController() const { return _screenController.Get(); }

base::signals::Signal<ScreenDetail*>& ScreenDetail::OnScreenLoadResultSignal() {
    if (!_onScreenLoadResultSignal)
        _onScreenLoadResultSignal = std::make_unique<base::signals::Signal<ScreenDetail*>>();
    return *_onScreenLoadResultSignal;
}

void ScreenDetail::DispatchLoadResult() {
    if (_onScreenLoadResultSignal) _onScreenLoadResultSignal->Dispatch(this);
}

// An already loaded screen returns true and hideLoadedScreen is ignored; otherwise the outcome
// comes through the load result signal.
bool ScreenDetail::LoadScreen(ScreenManager& screenManager, bool hideLoadedScreen) {
    if (_isLoaded) return true;
    if (!_isLoading) _loadingRoutine = screenManager.StartRoutine(LoadRoutine(shared_from_this(), hideLoadedScreen));
    return false;
}

engine::Routine ScreenDetail::LoadRoutine(std::shared_ptr<ScreenDetail> self, bool hideLoadedScreen) {
    (void)self;
    int invalidScenes = 0;
    // Besides success an attempt can end in three ways: CannotStart fails at once, Invalid fails
    // when its count reaches kMaxLoadAttempts, and Refused (another load or unload is running) is
    // tried again on the next frame, with no limit.
    while (!_isLoaded) {
        engine::Routine load = DoLoadScreen(ScreenName, hideLoadedScreen);
        co_await std::move(load);
        if (LoadedScene) {
            _isLoaded = true;
        } else if (_lastAttempt == Attempt::CannotStart ||
                   (_lastAttempt == Attempt::Invalid && ++invalidScenes >= kMaxLoadAttempts)) {
            _loadError = true;
        }
        // Dispatched after each attempt, so a listener can be called with neither _isLoaded nor
        // _loadError set, which means another try follows.
        DispatchLoadResult();
        if (_isLoaded || _loadError) break;
        co_await engine::NextFrame{};
    }
    _loadingRoutine = {};
}

void ScreenDetail::PreloadScene(ScreenManager& screenManager) {
    _loadingRoutine = screenManager.StartRoutine(PreloadRoutine(shared_from_this()));
}

// Makes a single attempt, hidden. An invalid scene is an error right away here, and a refused
// attempt sets neither flag.
engine::Routine ScreenDetail::PreloadRoutine(std::shared_ptr<ScreenDetail> self) {
    (void)self;
    engine::Routine load = DoLoadScreen(ScreenName, true);
    co_await std::move(load);
    if (LoadedScene) {
        _isLoaded = true;
    } else if (_lastAttempt == Attempt::CannotStart || _lastAttempt == Attempt::Invalid) {
        _loadError = true;
    }
    DispatchLoadResult();
}

engine::Routine ScreenDetail::DoLoadScreen(std::string sceneName, bool hideLoadedScreen) {
    if (_isLoading || _isUnloading) {
        _loadingRoutine = {};
        _lastAttempt = Attempt::Refused;
        co_return;
    }
    _loadError = false;
    _missingFile.clear();
    ScreenName = std::move(sceneName);
    // Checked first so that a name no scene answers to fails here, before the engine logs it too.
    if (engine::SceneManager::CanLoad(ScreenName))
        _loadOperation = engine::SceneManager::LoadSceneAsync(ScreenName, engine::LoadSceneMode::Additive);
    if (!_loadOperation) {
        // Only a name that cannot be loaded is recorded as missing; a known scene whose load gave
        // no operation leaves _missingFile empty.
        if (!engine::SceneManager::CanLoad(ScreenName))
            _missingFile = engine::SceneManager::RecordMissingScene(ScreenName);
        _loadingRoutine = {};
        _lastAttempt = Attempt::CannotStart;
        co_return;
    }
    _isLoading = true;
    while (!_loadOperation->IsDone()) co_await engine::NextFrame{};
    // The scene this load made, not an older copy that has the same name.
    const engine::Scene scene = _loadOperation->GetScene();
    // Additional scenes must be merged before SetupScreen, which reads the roots again and looks
    // for the controller among them.
    engine::Routine additional = DoTryLoadAdditionalScreens(scene);
    while (additional.MoveNext()) co_await engine::NextFrame{};
    _loadOperation.reset();
    _isLoadOperationFinished = true;
    if (scene.IsValid()) {
        // Set before the setup, whereas the outer routine sets _isLoaded after it: a screen still
        // in its first setup has a scene but does not count as loaded.
        LoadedScene = scene;
        engine::Routine setup = SetupScreen(scene, hideLoadedScreen);
        while (setup.MoveNext()) co_await engine::NextFrame{};
        _loadingRoutine = {};
        _lastAttempt = Attempt::Loaded;
    } else {
        _loadingRoutine = {};
        LoadedScene.reset();
        _isLoaded = false;
        _isLoading = false;
        _lastAttempt = Attempt::Invalid;
    }
}

engine::Routine ScreenDetail::DoTryLoadAdditionalScreens(engine::Scene loadedScene) {
    _rootSceneObjects = RootsOf(loadedScene);
    // The loaders run one after another over a local copy, so the iteration stays valid across
    // frames whatever happens to the member.
    const auto roots = _rootSceneObjects;
    for (const auto& root : roots) {
        IAdditionalSceneLoader* loader = nullptr;
        if (!root || !root->TryGetComponent(loader)) continue;
        engine::Routine load = loader->LoadAdditionalScenes(loadedScene);
        while (load.MoveNext()) co_await engine::NextFrame{};
    }
}

engine::Routine ScreenDetail::SetupScreen(engine::Scene loadedScene, bool hideLoadedScreen) {
    _rootSceneObjects = RootsOf(loadedScene);
    BaseScreenController* controller = BaseScreenController::FindInScene(loadedScene);
    _sceneSetupProgress = 0.4f;
    // A scene without a controller gets a plain BaseScreenController on a new object, moved into
    // the scene so that it belongs to it.
    if (controller == nullptr) {
        engine::SceneObject* object = engine::SceneObject::Create(ScreenControllerName);
        engine::Scenes::MoveObjectToScene(object, loadedScene);
        controller = object->AddComponent<BaseScreenController>();
        _screenController = controller;
        _sceneSetupProgress = 1.0f;
        co_await engine::NextFrame{};
    }
    _screenController = controller;
    const auto roots = _rootSceneObjects;
    // Manual roots are linked before the controller may hide its tree below; roots with another
    // link type are passed over.
    for (const auto& root : roots) {
        if (!root) continue;
        ScreenRootBehaviour* screenRoot = nullptr;
        if (root->TryGetComponent(screenRoot) && screenRoot->LinkType() == ViewBehaviourLinkType::Manual)
            screenRoot->FindAndLinkToScreenController();
        ScreenRootParentBehaviour* parentRoot = nullptr;
        if (root->TryGetComponent(parentRoot) && parentRoot->LinkType() == ViewBehaviourLinkType::Manual)
            parentRoot->FindAndLinkToScreenController();
    }
    _isLoading = false;
    BaseScreenController* current = _screenController.Get();
    if (current == nullptr) co_return;
    // Hiding comes first because InitializeScreen() may take many frames. The argument can force
    // the hiding but cannot switch off HideScreenOnLoad.
    if (hideLoadedScreen || current->HideScreenOnLoad) current->HideScreenAfterLoad();
    engine::Routine initialize = current->InitializeScreen();
    while (initialize.MoveNext()) co_await engine::NextFrame{};
    _sceneSetupProgress = 1.0f;
}

bool ScreenDetail::SetAsActiveScreen() {
    if (!LoadedScene) return false;
    return engine::Scenes::SetActiveScene(*LoadedScene);
}

// A screen is kept only when three things agree: its setting is not UnloadOnExit, the preload time
// is not Disabled, and the user has preloading turned on.
bool ScreenDetail::IsGoingToBeUnloaded(const ScreenManager& screenManager) const {
    if (PreloadSetting == ScreenPreloadType::UnloadOnExit ||
        screenManager.PreloadTime() == ScreensPreloadTime::Disabled)
        return true;
    return !ScreenManager::PreloadUserTurnedOn();
}

// A loaded screen is deactivated whether it is then kept or unloaded. The callback runs inside
// this call when the screen is not loaded or is kept, and from the unload routine otherwise, so
// callers must be ready for both.
void ScreenDetail::DisposeScreen(ScreenManager& screenManager, const Callback& callback, bool forceUnload) {
    if (!_isLoaded) {
        if (callback) callback(this);
        return;
    }
    const bool unload = forceUnload || IsGoingToBeUnloaded(screenManager);
    if (BaseScreenController* controller = ScreenController()) controller->SetActive(false);
    if (!unload) {
        if (callback) callback(this);
        return;
    }
    screenManager.StartRoutine(DoUnloadSceneRoutine(shared_from_this(), callback));
}

std::shared_ptr<ScreenDetail::DetailPromise> ScreenDetail::DisposeScreen(ScreenManager& screenManager,
                                                                         bool forceUnload) {
    auto promise = std::make_shared<DetailPromise>();
    DisposeScreen(
        screenManager, [promise](ScreenDetail* detail) { promise->Dispatch(detail); }, forceUnload);
    return promise;
}

// Decides as DisposeScreen does, but the caller steps the unload itself; for a screen that is kept
// or not loaded it ends in its first step.
engine::Routine ScreenDetail::WaitForScreenDispose(ScreenManager& screenManager, bool forceUnload) {
    const std::shared_ptr<ScreenDetail> self = shared_from_this();
    if (!_isLoaded) co_return;
    const bool unload = forceUnload || IsGoingToBeUnloaded(screenManager);
    if (BaseScreenController* controller = ScreenController()) controller->SetActive(false);
    if (!unload) co_return;
    engine::Routine unloading = DoUnloadSceneRoutine(self, nullptr);
    while (unloading.MoveNext()) co_await engine::NextFrame{};
}

std::shared_ptr<ScreenDetail::DetailPromise> ScreenDetail::DoUnloadScene(ScreenManager& screenManager) {
    auto promise = std::make_shared<DetailPromise>();
    const Callback resolve = [promise](ScreenDetail* detail) { promise->Dispatch(detail); };
    screenManager.StartRoutine(DoUnloadSceneRoutine(shared_from_this(), resolve));
    return promise;
}

// Forgets the scene at once, while the engine may still be unloading it. The caller must clear
// _isUnloading afterwards, or later loads are refused. The scene comes by value, so resetting
// LoadedScene does not disturb the argument.
void ScreenDetail::BeginUnload(engine::Scene scene) {
    _isUnloading = true;
    _unloadOperation = engine::SceneManager::UnloadSceneAsync(scene);
    LoadedScene.reset();
    _isLoaded = false;
    _rootSceneObjects.clear();
    _screenController = {};
}

engine::Routine ScreenDetail::DoUnloadSceneRoutine(std::shared_ptr<ScreenDetail> self, Callback callback) {
    (void)self;
    // The callback also runs when nothing was unloaded, so it marks the end of the routine, not
    // that the scene is gone.
    if (_isLoading || _isUnloading || !LoadedScene) {
        if (callback) callback(this);
        co_return;
    }
    BeginUnload(*LoadedScene);
    while (!Done(_unloadOperation)) co_await engine::NextFrame{};
    _unloadOperation.reset();
    _isUnloading = false;
    if (callback) callback(this);
}

engine::Routine ScreenDetail::ReloadScene(ScreenManager& screenManager, ReloadMode mode) {
    (void)screenManager;
    const std::shared_ptr<ScreenDetail> self = shared_from_this();
    if (_isLoading || _isUnloading || !LoadedScene) co_return;
    const engine::Scene old = *LoadedScene;
    // Both copies share a name, so the handle is what tells them apart in the search below.
    const int oldHash = old.Handle();
    const auto startLoad = [this] {
        _loadError = false;
        _isLoading = true;
        _loadOperation = engine::SceneManager::LoadSceneAsync(ScreenName, engine::LoadSceneMode::Additive);
    };
    // The two load-first modes keep the old scene until its replacement has loaded, with both
    // present for a time; the other two give up the old one before the new one is there.
    switch (mode) {
    case ReloadMode::UnloadFullyBeforeLoad:
        BeginUnload(old);
        while (!Done(_unloadOperation)) co_await engine::NextFrame{};
        _unloadOperation.reset();
        _isUnloading = false;
        startLoad();
        while (!Done(_loadOperation)) co_await engine::NextFrame{};
        _loadOperation.reset();
        break;
    case ReloadMode::UnloadAsyncAndLoadWaitForBoth:
        BeginUnload(old);
        startLoad();
        while (!Done(_unloadOperation) || !Done(_loadOperation)) co_await engine::NextFrame{};
        _unloadOperation.reset();
        _loadOperation.reset();
        _isUnloading = false;
        break;
    case ReloadMode::LoadThenUnloadAsync:
    case ReloadMode::LoadThenWaitForUnloadAsync:
        // The new copy first, then the old one goes.
        startLoad();
        while (!Done(_loadOperation)) co_await engine::NextFrame{};
        _loadOperation.reset();
        BeginUnload(old);
        if (mode == ReloadMode::LoadThenWaitForUnloadAsync) {
            while (!Done(_unloadOperation)) co_await engine::NextFrame{};
            _unloadOperation.reset();
            _isUnloading = false;
        } else {
            // Not waited for: the unload finishes on its own; the detail is free for the setup.
            _unloadOperation.reset();
            _isUnloading = false;
        }
        break;
    }
    engine::Scene copy;
    for (std::size_t i = 0; i < engine::Scenes::SceneCount(); ++i) {
        const engine::Scene candidate = engine::Scenes::GetSceneAt(i);
        // With the old scene at handle 12 and the new one at 15, the old one fails the handle test
        // even if it is still listed, and 15 is taken.
        if (candidate.Name() == ScreenName && candidate.Handle() != oldHash) {
            copy = candidate;
            break;
        }
    }
    // Also the way out for a load that gave no operation, since Done() lets that pass as finished.
    if (!copy.IsValid()) {
        LoadedScene.reset();
        _isLoading = false;
        _isLoaded = false;
        _loadError = true;
        DispatchLoadResult();
        co_return;
    }
    // Must come after BeginUnload, which each mode has called by now and which empties
    // LoadedScene.
    LoadedScene = copy;
    engine::Routine additional = DoTryLoadAdditionalScreens(copy);
    while (additional.MoveNext()) co_await engine::NextFrame{};
    engine::Routine setup = SetupScreen(copy, false);
    while (setup.MoveNext()) co_await engine::NextFrame{};
    _isLoaded = true;
    DispatchLoadResult();
}

// Drops the listeners and the signal only; a loaded scene stays loaded, and
// OnScreenLoadResultSignal() would create a fresh signal.
void ScreenDetail::Destroy() {
    if (_onScreenLoadResultSignal) _onScreenLoadResultSignal->RemoveAllListeners();
    _onScreenLoadResultSignal.reset();
}

void ScreenDetail::SetLoadThreadPriority(engine::ThreadPriority priority) { (void)priority; }

} // namespace quarnis
