/*
 * Provides the steps from which a screen change is put together: announce, hide and unload the old
 * screen, load the new one, prepare it and activate it. InitializeController must come first, as
 * the other steps work on the NextScreenName and OldScreen it records. NewScreen is filled by the
 * load or reload step, and OldScreen is emptied once its unloading is done or handed on. The
 * screen manager holds the active screen, which hiding clears and initializing sets.
 */
#include "view/screens/AScreenChangeController.h"

#include "view/screens/BaseScreenController.h"
#include "view/screens/IOnScreenPrepareListener.h"
#include "view/screens/ScreenChangingData.h"
#include "view/screens/ScreenManager.h"

#include "view/windows/WindowManager.h"

#include "engine/core/SceneObject.h"
#include "engine/scenes/SceneManager.h"

#include <algorithm>
#include <vector>

namespace quarnis {

// Forgetting the signalled screen lets the same screen send its hidden signal again in a later
// change.
void AScreenChangeController::Clear() {
    NewScreen.reset();
    NextScreenName.reset();
    OldScreen.reset();
    _hiddenSignalled.reset();
}

void AScreenChangeController::InitializeController(const std::string& nextScreenName) {
    _loadedOk = true;
    NewScreen.reset();
    NextScreenName = nextScreenName;
    // The active screen is captured now, because hiding it later clears the manager's active
    // screen.
    OldScreen = _screenManager.ActiveScreenDetail();
}

void AScreenChangeController::NotifyActiveScreenOfClosing() {
    const std::shared_ptr<ScreenDetail>& active = _screenManager.ActiveScreenDetail();
    if (!active) return;
    BaseScreenController* controller = active->ScreenController();
    if (controller == nullptr) return;
    controller->OnScreenClosing();
    // The destroy notice follows the closing notice, so a controller can rely on that order.
    if (active->IsGoingToBeUnloaded(_screenManager)) controller->OnScreenWillDestroy();
}

engine::Routine AScreenChangeController::LoadNewScreen(OnComplete onComplete) {
    NewScreen = _screenManager.GetScreenDetail(NextScreenName.value_or(""));
    // The local pointer keeps the detail alive over the frames this routine waits, even if Clear
    // empties NewScreen meanwhile.
    const std::shared_ptr<ScreenDetail> detail = NewScreen;
    if (detail->IsLoaded()) {
        if (onComplete) onComplete();
        co_return;
    }
    const engine::ThreadPriority defaultPriority = _screenManager.DefaultLoadThreadPriority();
    // The priority is global to the engine: a screen with its own priority sets it for its load,
    // and any other screen puts the default back if something else is in force.
    if (detail->ChangeLoadPriority) {
        engine::SceneManager::SetBackgroundLoadingPriority(detail->LoadThreadPriority);
    } else if (engine::SceneManager::BackgroundLoadingPriority() != defaultPriority) {
        engine::SceneManager::SetBackgroundLoadingPriority(defaultPriority);
    }
    // The wait ends on success or on a load error, so a failed load cannot hold the routine for
    // good.
    detail->LoadScreen(_screenManager, false);
    while (!detail->IsLoaded() && !detail->LoadError()) co_await engine::NextFrame{};
    if (detail->ChangeLoadPriority) engine::SceneManager::SetBackgroundLoadingPriority(defaultPriority);
    // This also runs after a failed load; CheckNewScreenValid is what tells the two outcomes
    // apart.
    if (onComplete) onComplete();
}

std::shared_ptr<base::signals::Promise<>> AScreenChangeController::WhenLoadNewScreen() {
    auto promise = std::make_shared<base::signals::Promise<>>();
    const OnComplete resolve = [promise] { promise->Dispatch(); };
    // Since the callback does not depend on success, the promise resolves after a failed load too.
    _screenManager.StartRoutine(LoadNewScreen(resolve));
    return promise;
}

// Can be called repeatedly for one old screen: the signal is guarded by _hiddenSignalled, and the
// active screen is cleared only while it is still the old one.
void AScreenChangeController::HideOldScreen() {
    if (!OldScreen) return;
    BaseScreenController* controller = OldScreen->ScreenController();
    if (controller != nullptr) controller->SetFocus(false);
    // Marked first: a listener that throws must not be called again by the clean-up.
    if (_hiddenSignalled != OldScreen) {
        _hiddenSignalled = OldScreen;
        _screenManager.DispatchOldScreenHiddenSignal(OldScreen.get());
    }
    WindowManager* windows = _screenManager.GetWindowManager();
    if (controller != nullptr && windows != nullptr)
        controller->RemoveChildBehaviour(windows->RootViewEventBehaviour());
    // If the new screen has already been made active, it stays so.
    if (_screenManager.ActiveScreenDetail() == OldScreen) _screenManager.SetActiveScreen(nullptr);
}

void AScreenChangeController::UnloadOldScreen() {
    if (!OldScreen) return;
    HideOldScreen();
    // Hiding comes before disposal because it still needs the old screen's controller. This
    // variant does not wait for the disposal to finish.
    OldScreen->DisposeScreen(_screenManager, nullptr, false);
    OldScreen.reset();
}

engine::Routine AScreenChangeController::UnloadOldScreenWait() {
    if (!OldScreen) co_return;
    HideOldScreen();
    // Held locally so the detail outlives the waiting even when OldScreen is reset from outside.
    const std::shared_ptr<ScreenDetail> old = OldScreen;
    engine::Routine dispose = old->WaitForScreenDispose(_screenManager, false);
    while (dispose.MoveNext()) co_await engine::NextFrame{};
    OldScreen.reset();
}

std::shared_ptr<ScreenDetail::DetailPromise> AScreenChangeController::WhenUnloadOldScreen() {
    if (!OldScreen) {
        auto none = std::make_shared<ScreenDetail::DetailPromise>();
        // With nothing to unload, the caller gets a promise already resolved with null and needs
        // no special case.
        none->Dispatch(nullptr);
        return none;
    }
    HideOldScreen();
    auto promise = OldScreen->DisposeScreen(_screenManager, false);
    // OldScreen is dropped as soon as the disposal has begun; the promise is then the way to learn
    // of its end.
    OldScreen.reset();
    return promise;
}

// NewScreen must be loaded and have a controller, as neither is tested here; CheckNewScreenValid
// covers the loading.
void AScreenChangeController::InitializeNewScreen(const ScreenParams& paramList) {
    BaseScreenController* controller = NewScreen->ScreenController();
    controller->SetActive(true);
    if (OldScreen) {
        if (BaseScreenController* old = OldScreen->ScreenController()) old->SetFocus(false);
    }
    // Set before the listeners run, so they already find the new screen as the active one.
    _screenManager.SetActiveScreen(NewScreen);

    std::vector<IOnScreenPrepareListener*> listeners;
    // Only components on the scene's root objects are found, and at most one per root.
    for (engine::SceneObject* root : controller->GetSceneObject()->GetScene().GetRootObjects()) {
        IOnScreenPrepareListener* listener = nullptr;
        if (root->TryGetComponent(listener)) listeners.push_back(listener);
    }
    // Lower numbers run first, so -10 comes before 0; equal priorities keep the order of the root
    // objects.
    std::stable_sort(listeners.begin(), listeners.end(), [](const auto* a, const auto* b) {
        return a->GetScreenPreparePriority() < b->GetScreenPreparePriority();
    });
    // Two passes, so every listener has had OnScreenAwake before the first gets OnScreenStart, and
    // both are over before PrepareScreen.
    for (IOnScreenPrepareListener* listener : listeners) listener->OnScreenAwake(controller);
    for (IOnScreenPrepareListener* listener : listeners) listener->OnScreenStart(controller);

    controller->PrepareScreen(paramList);
    _screenManager.DispatchNewScreenShownSignal(NewScreen.get());
}

void AScreenChangeController::ActivateNewScreen() {
    const std::shared_ptr<ScreenDetail>& active = _screenManager.ActiveScreenDetail();
    if (!active) return;
    active->SetAsActiveScreen();
    BaseScreenController* controller = active->ScreenController();
    WindowManager* windows = _screenManager.GetWindowManager();
    // The counterpart of the removal in HideOldScreen: the window layers' events now hang on the
    // new screen's controller.
    if (controller != nullptr && windows != nullptr) controller->AddChildBehaviour(windows->RootViewEventBehaviour());
}

engine::Routine AScreenChangeController::ReloadScreen(ScreenDetail::ReloadMode mode) {
    NewScreen = _screenManager.GetScreenDetail(NextScreenName.value_or(""));
    // In a reload the old and the new screen are the same detail, so OldScreen is emptied;
    // otherwise a later unload step would dispose of the screen just reloaded.
    OldScreen.reset();
    const std::shared_ptr<ScreenDetail> detail = NewScreen;
    engine::Routine reload = detail->ReloadScene(_screenManager, mode);
    while (reload.MoveNext()) co_await engine::NextFrame{};
}

bool AScreenChangeController::IsReloadOf(const std::string& nextScreenName) {
    const std::shared_ptr<ScreenDetail>& active = _screenManager.ActiveScreenDetail();
    return active && active->ScreenName == nextScreenName;
}

engine::Routine AScreenChangeController::ReloadOrLoadNewScreen(const std::string& nextScreenName) {
    // Decided before any unloading, since hiding the old screen clears the active screen this test
    // looks at.
    if (IsReloadOf(nextScreenName)) {
        const ScreenDetail::ReloadMode mode = WaitForUnloadBeforeLoad
                                                  ? ScreenDetail::ReloadMode::UnloadFullyBeforeLoad
                                                  : ScreenDetail::ReloadMode::UnloadAsyncAndLoadWaitForBoth;
        engine::Routine reload = ReloadScreen(mode);
        while (reload.MoveNext()) co_await engine::NextFrame{};
        co_return;
    }
    // Without this flag the old screen stays loaded beside the new one, and OldScreen remains set
    // for the caller to unload afterwards.
    if (WaitForUnloadBeforeLoad) {
        engine::Routine unload = UnloadOldScreenWait();
        while (unload.MoveNext()) co_await engine::NextFrame{};
    }
    engine::Routine load = LoadNewScreen(nullptr);
    while (load.MoveNext()) co_await engine::NextFrame{};
}

void AScreenChangeController::DispatchScreenChangingSignal() {
    std::optional<std::string> oldName;
    // The old name can be given only while OldScreen is set, so this has to run before an unload
    // or reload step; without an old screen it stays empty.
    if (OldScreen) oldName = OldScreen->ScreenName;
    _screenManager.DispatchScreenStartChangingSignal(ScreenChangingData(NextScreenName.value_or(""), oldName));
}

bool AScreenChangeController::CheckNewScreenValid() {
    if (NewScreen && NewScreen->IsLoaded()) return true;
    // The failure is remembered for LoadedOk until InitializeController starts the next change.
    _loadedOk = false;
    return false;
}

} // namespace quarnis
