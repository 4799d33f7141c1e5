/*
 * Runs screen changes, the preload and the tear-down over one shared list of ScreenDetail records.
 * A change sets _changingState, may run the preload first, picks a change controller and steps it
 * frame by frame; its success path or EndFailedChange then clears the state so that the next
 * change is accepted. Window events reach the active screen's controller, but focus and occlusion
 * are held back during a change and settled when it ends. The tear-down counts unloads still open
 * and drops the list before it calls back. Optional signals and the list itself may be null, so
 * code that only reads them tests first.
 */
#include "view/screens/ScreenManager.h"

#include "view/screens/AScreenChangeController.h"
#include "view/screens/BaseScreenController.h"
#include "view/screens/DefaultScreenChangeController.h"
#include "view/screens/IScreenChangeControllerProvider.h"
#include "view/screens/IScreenTransitionManager.h"
#include "view/screens/IWindowManagerUpdateCallback.h"

#include "view/windows/BaseWindowController.h"
#include "view/windows/WindowManager.h"

#include "core/services/AGame.h"

#include "base/runtime/Delegate.h"
#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"

#include <exception>
#include <optional>
#include <string>

namespace quarnis {

ENGINE_REGISTER_TYPE(ScreenManager, "Vanto.Screens.ScreenManager", "Vanto", engine::ScriptBehaviour,
                     IHasLoadingRoutine);

namespace {

using WindowEventHandler = base::runtime::Delegate<void(WindowEventType, std::shared_ptr<WindowDetail>)>;
using OcclusionHandler = base::runtime::Delegate<void(bool)>;
using WindowManagerHandler = base::runtime::Delegate<void(WindowManager*)>;

// Must get a non-null pointer, since rethrowing a null one is undefined; the callers pass
// std::current_exception() from inside a catch block. Rethrowing is the way to reach the text, and
// a thrown value not derived from std::exception gets the fixed wording.
std::string ExceptionText(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

// A null signal pointer means that nobody has asked for the signal yet, which is why several
// senders test the member and skip the dispatch instead of calling the accessor.
template <class S>
S& Lazy(std::unique_ptr<S>& signal) {
    if (!signal) signal = std::make_unique<S>();
    return *signal;
}

// After this a reference handed out earlier by the accessor dangles; the next read creates a new
// signal without the former listeners.
template <class S>
void Drop(std::unique_ptr<S>& signal) {
    if (signal) signal->RemoveAllListeners();
    signal.reset();
}

} // namespace

ScreenManager::ScreenManager() : _screenDetails(std::make_unique<std::vector<std::shared_ptr<ScreenDetail>>>()) {}
// Defined here because the header only forward-declares DefaultScreenChangeController, and
// destroying a unique_ptr needs the complete type.
ScreenManager::~ScreenManager() = default;

bool ScreenManager::PreloadUserTurnedOn() { return engine::Prefs::GetInt(PreloadTurnedOnKey, 1) == 1; }

void ScreenManager::SetPreloadUserTurnedOn(bool value) {
    engine::Prefs::SetInt(PreloadTurnedOnKey, value ? 1 : 0);
    engine::Prefs::Save();
}

// Null has two causes: no screen is active, or the active detail has no controller at present.
// Callers must test the result each time.
BaseScreenController* ScreenManager::ActiveSceneController() const {
    return _activeScreen ? _activeScreen->ScreenController() : nullptr;
}

std::optional<std::string> ScreenManager::CurrentScreenID() const {
    if (!_activeScreen) return std::nullopt;
    return _activeScreen->ScreenName;
}

WindowManager* ScreenManager::GetWindowManager() const { return _windowManager.Get(); }

// Setting true dispatches on each call, even if the flag was already set; setting false only
// clears the flag. The signal is not created just to be sent.
void ScreenManager::SetPreloaded(bool preloaded) {
    _preloaded = preloaded;
    if (preloaded && _onPreloadCompleteSignal) _onPreloadCompleteSignal->Dispatch();
}

// ---- Loading ----

engine::Routine ScreenManager::ServiceLoadingRoutine() {
    // OnLoadedCalledManually() returns true, so this routine makes the call itself, and does so
    // before the preload, which can take many frames.
    OnLoaded();
    if (_PreloadTime == ScreensPreloadTime::InLoadingRoutine) {
        engine::Routine preload = PreloadScreensInternal(nullptr);
        co_await std::move(preload);
    }
    AGame::WhenService<WindowManager>()->Then(WindowManagerHandler::Bind(this, &ScreenManager::AttachWindowManager));
}

// Being handed the service already attached changes nothing, so its listeners are not added twice.
// A different service replaces the old one, whose listeners are removed first.
void ScreenManager::AttachWindowManager(WindowManager* windowManager) {
    if (windowManager == nullptr || windowManager == _windowManager.Get()) return;
    DetachWindowManager();
    _windowManager = windowManager;
    windowManager->WindowEventSignal().AddListener(WindowEventHandler::Bind(this, &ScreenManager::OnWindowEvent));
    windowManager->ViewOcclusionChangeSignal().AddListener(
        OcclusionHandler::Bind(this, &ScreenManager::OnViewOcclusionChange));
}

// The object and method pairs bound here must match those in AttachWindowManager, because the
// listeners are found again by an equal delegate. A handler added there needs its removal here.
void ScreenManager::DetachWindowManager() {
    if (WindowManager* windows = _windowManager.Get()) {
        windows->WindowEventSignal().RemoveListener(WindowEventHandler::Bind(this, &ScreenManager::OnWindowEvent));
        windows->ViewOcclusionChangeSignal().RemoveListener(
            OcclusionHandler::Bind(this, &ScreenManager::OnViewOcclusionChange));
    }
    _windowManager = {};
}

// The preload counts towards loading only if it runs inside the loading routine and the user
// setting allows it; otherwise 1.0 is reported, so that a preload started later does not hold the
// loading progress down.
float ScreenManager::GetLoadingProgress() {
    if (_PreloadTime == ScreensPreloadTime::InLoadingRoutine && PreloadUserTurnedOn()) return _preloadProgress;
    return 1.0f;
}

// ---- Preload ----

void ScreenManager::PreloadScreens(PreloadResult onPreloadResult) {
    if (_PreloadTime != ScreensPreloadTime::Manual) {
        if (onPreloadResult) onPreloadResult(false);
        return;
    }
    StartRoutine(PreloadScreensInternal(std::move(onPreloadResult)));
}

// Reports true when this run finished the preload, even if single screens failed, and false when
// it was turned off or already done. The user setting is read only once the window service is
// registered, because that service's low-memory switch writes the same key.
engine::Routine ScreenManager::PreloadScreensInternal(PreloadResult onPreloadResult) {
    while (!AGame::IsServiceRegistered<WindowManager>()) co_await engine::NextFrame{};
    if (!PreloadUserTurnedOn()) {
        if (onPreloadResult) onPreloadResult(false);
        _preloadProgress = 1.0f;
        co_return;
    }
    if (Preloaded()) {
        if (onPreloadResult) onPreloadResult(false);
        co_return;
    }
    if (_ScreenPreloadSetting.empty()) {
        SetPreloaded(true);
        if (onPreloadResult) onPreloadResult(true);
        co_return;
    }
    const std::size_t settings = _ScreenPreloadSetting.size();
    for (const ScreenPreloadSettings& setting : _ScreenPreloadSetting) {
        // Each setting gets a detail, so that GetScreenDetail later finds it with its configured
        // type, but only the Preload type starts loading here.
        auto detail = std::make_shared<ScreenDetail>(setting.ID, setting.PreloadType);
        Details().push_back(detail);
        if (setting.PreloadType == ScreenPreloadType::Preload) detail->PreloadScene(*this);
    }
    while (true) {
        float sum = 0.0f;
        bool pending = false;
        // By index, reading the size each turn: the list may grow or be dropped meanwhile.
        for (std::size_t i = 0; _screenDetails && i < _screenDetails->size(); ++i) {
            const ScreenDetail& detail = *(*_screenDetails)[i];
            sum += detail.LoadProgress();
            // A preload that failed does not hold the others up.
            if (detail.PreloadSetting == ScreenPreloadType::Preload && !detail.IsLoaded() && !detail.LoadError()) {
                // Stopping at the first unfinished preload leaves later details out of the sum.
                // With four settings and progress values 1.0, 1.0 and 0.5, the third still
                // pending, the result is 2.5 / 4 = 0.625, whatever the fourth has reached.
                pending = true;
                break;
            }
        }
        // The divisor is the number of settings, not of details, and cannot be zero because an
        // empty setting list returned earlier.
        _preloadProgress = sum / static_cast<float>(settings);
        co_await engine::NextFrame{};
        if (pending) continue;
        // A frame has passed since the check above, so the list is tested for null again before
        // failures are logged.
        for (std::size_t i = 0; _screenDetails && i < _screenDetails->size(); ++i) {
            const ScreenDetail& detail = *(*_screenDetails)[i];
            if (detail.PreloadSetting == ScreenPreloadType::Preload && detail.LoadError())
                engine::Log::Error("Screen '" + detail.ScreenName + "' could not be preloaded" +
                                       (detail.MissingFile().empty()
                                            ? std::string()
                                            : ", its scene file " + detail.MissingFile() + " is missing"),
                                   this);
        }
        _preloadProgress = 1.0f;
        SetPreloaded(true);
        if (onPreloadResult) onPreloadResult(true);
        co_return;
    }
}

// ---- Changes ----

bool ScreenManager::ChangeScreen(const char* sceneName, ScreenParams list) {
    // Building a std::string from a null pointer is undefined, so null is turned away before the
    // conversion.
    if (sceneName == nullptr) return false;
    return ChangeScreen(std::string(sceneName), std::move(list));
}

bool ScreenManager::ChangeScreen(const std::string& sceneName, ScreenParams list) {
    if (sceneName.empty() || _changingState) return false;
    // An inactive object runs no routine: the change would never end and refuse every later one.
    if (!GetSceneObject()->ActiveInHierarchy()) {
        engine::Log::Error("Screen change to '" + sceneName + "' refused: the screen service is inactive", this);
        return false;
    }
    // Set before the routine starts, so that a second request is refused even if it comes from the
    // routine's first step.
    _changingState = true;
    StartRoutine(DoChangeScreen(sceneName, std::move(list)));
    return true;
}

// A linear search in which the first match wins. It never returns null: an unknown name gets a new
// record, and Details() recreates the list if a tear-down had dropped it.
std::shared_ptr<ScreenDetail> ScreenManager::GetScreenDetail(const std::string& screenName) {
    for (const auto& detail : Details()) {
        if (detail->ScreenName == screenName) return detail;
    }
    auto detail = std::make_shared<ScreenDetail>(screenName, ScreenPreloadType::UnloadOnExit);
    Details().push_back(detail);
    return detail;
}

// One default controller is kept and reused, so both settings are overwritten on each call.
// _screenChangeController is a plain pointer that owns nothing; _defaultScreenChangeController
// keeps the object alive.
void ScreenManager::UseDefaultScreenChangeController(bool waitForUnloadBeforeLoad, int loadDelay) {
    if (!_defaultScreenChangeController)
        _defaultScreenChangeController = std::make_unique<DefaultScreenChangeController>(*this);
    _defaultScreenChangeController->WaitForUnloadBeforeLoad = waitForUnloadBeforeLoad;
    _defaultScreenChangeController->LoadDelay = loadDelay;
    _screenChangeController = _defaultScreenChangeController.get();
}

// Name and parameters are taken by value because they must live in the routine's frame across its
// waits; the caller's string may be gone by the next frame.
engine::Routine ScreenManager::DoChangeScreen(std::string sceneName, ScreenParams paramList) {
    _nextScreenName = sceneName;
    IScreenTransitionManager* transitions =
        _UseTransitionManager ? AGame::Service<IScreenTransitionManager>() : nullptr;
    // _nextScreenName is already set here, so a listener can read where the change is heading
    // while the old screen is still the active one.
    if (_onScreenWillChangeSignal) _onScreenWillChangeSignal->Dispatch();

    if (!Preloaded() && _PreloadTime == ScreensPreloadTime::OnFirstScreenChange) {
        engine::Routine preload = PreloadScreensInternal(nullptr);
        co_await std::move(preload);
    }

    // The preload can take frames: a transition service gone since is not used.
    if (transitions != nullptr && !AGame::IsServiceRegisteredWith<IScreenTransitionManager>(transitions))
        transitions = nullptr;
    if (transitions != nullptr) {
        // Without a preset the transition service has no say in the controller. With one, a
        // provider's custom controller comes first, and if it gives null the default is used with
        // the preset's own unload and wait settings.
        const std::shared_ptr<ITransitionPreset> preset = transitions->PrepareTransition(CurrentScreenID(), sceneName);
        if (preset) {
            if (auto* provider = dynamic_cast<IScreenChangeControllerProvider*>(transitions))
                _screenChangeController = provider->GetCustomController(*this);
            if (_screenChangeController == nullptr)
                UseDefaultScreenChangeController(preset->WaitForUnloadBeforeLoad(), preset->WaitFramesAfterLoad());
        }
    }
    if (_screenChangeController == nullptr) UseDefaultScreenChangeController(false, _DefaultWaitFramesAfterLoad);
    // Held locally so that the controller that ran is the one checked and cleared, even if the
    // member is pointed elsewhere during the change.
    AScreenChangeController* controller = _screenChangeController;

    // Stepped by hand; a step that throws ends the change as a failed one instead of leaving it open.
    engine::Routine run = controller->Run(sceneName, paramList);
    std::optional<std::string> failure;
    while (true) {
        bool more = false;
        try {
            more = run.MoveNext();
        } catch (...) {
            failure = "a step of the change threw: " + ExceptionText(std::current_exception());
        }
        // A step that throws leaves `more` false, so the loop also ends here and the failure is
        // handled below.
        if (!more) break;
        co_await engine::NextFrame{};
    }
    if (failure || !controller->LoadedOk()) {
        EndFailedChange(sceneName, controller, failure);
        co_return;
    }

    if (BaseScreenController* active = ActiveSceneController()) {
        // The new screen is in place: a hook that throws fails the change, which still ends here.
        try {
            active->OnScreenOpened();
        } catch (...) {
            failure = "the new screen's opening hook threw: " + ExceptionText(std::current_exception());
        }
        WindowManager* windows = GetWindowManager();
        // Window events during the change did not touch the focus, so it is decided now from the
        // windows open at this moment. A window opened halfway through keeps the new screen
        // without focus.
        if (windows == nullptr || windows->OpenedWindows().empty()) active->SetFocus(true);
        active->SetOccluded(_occluded);
    }
    if (failure) engine::Log::Error("Screen change to '" + sceneName + "' failed: " + *failure, this);
    _nextScreenName.reset();
    // The state is closed before OnScreenChangedSignal goes out, so a listener may call
    // ChangeScreen at once and be accepted.
    _changingState = false;
    controller->Clear();
    _screenChangeController = nullptr;
    if (_onScreenChangedSignal && !failure) _onScreenChangedSignal->Dispatch(sceneName);
}

void ScreenManager::EndFailedChange(const std::string& sceneName, AScreenChangeController* controller,
                                    const std::optional<std::string>& failure) {
    if (failure) {
        std::string message = "Screen change to '" + sceneName + "' failed: " + *failure;
        // Halfway through the swap: the old screen goes when the new one has taken its place, and the
        // new one gets the window layers' event link. What throws here is told in the same error.
        try {
            // An old screen that differs from the active one shows that the swap had already taken
            // place, so the old one must still be unloaded. If the old screen is still active it
            // is left in place.
            if (controller->OldScreen && controller->OldScreen != _activeScreen) controller->UnloadOldScreen();
            if (_activeScreen && _activeScreen == controller->NewScreen) controller->ActivateNewScreen();
        } catch (...) {
            message += "; then its clean-up threw: " + ExceptionText(std::current_exception());
        }
        engine::Log::Error(message, this);
    } else {
        // Read from NewScreen while the controller still holds its state, ahead of the Clear()
        // below.
        const std::string missing = controller->NewScreen ? controller->NewScreen->MissingFile() : std::string();
        engine::Log::Error("Screen change to '" + sceneName + "' failed: the screen could not be loaded" +
                               (missing.empty() ? std::string() : ", its scene file " + missing + " is missing"),
                           this);
    }
    controller->Clear();
    _nextScreenName.reset();
    _changingState = false;
    _screenChangeController = nullptr;
    // A failed reload leaves the active detail unloaded: the next change to it loads it afresh.
    if (_activeScreen && !_activeScreen->IsLoaded()) _activeScreen.reset();
    // If the active detail was just dropped there is no controller, and focus and occlusion are
    // left alone.
    if (BaseScreenController* active = ActiveSceneController()) {
        WindowManager* windows = GetWindowManager();
        if (windows == nullptr || windows->OpenedWindows().empty()) active->SetFocus(true);
        active->SetOccluded(_occluded);
    }
}

// ---- Window service ----

void ScreenManager::OnWindowEvent(WindowEventType eventType, std::shared_ptr<WindowDetail> windowDetail) {
    BaseScreenController* controller = ActiveSceneController();
    if (controller == nullptr) return;
    // This callback is passed on even during a change; only the focus handling below waits for the
    // change to end.
    if (auto* callback = dynamic_cast<IWindowManagerUpdateCallback*>(controller))
        callback->OnWindowManagerUpdate(eventType, windowDetail);
    if (_changingState) return;
    if (eventType == WindowEventType::Opening) {
        controller->SetFocus(false);
    } else if (eventType == WindowEventType::AllClosed) {
        controller->SetFocus(true);
    }
}

void ScreenManager::OnViewOcclusionChange(bool occluded) {
    if (occluded == _occluded) return;
    // Recorded even without an active screen or during a change, because the end of a change
    // applies this stored value to whichever screen is then active.
    _occluded = occluded;
    BaseScreenController* controller = ActiveSceneController();
    if (controller != nullptr && !_changingState) controller->SetOccluded(occluded);
}

void ScreenManager::Update() {
    if (!engine::Input::GetKeyUp(engine::KeyCode::Escape)) return;
    BaseScreenController* controller = ActiveSceneController();
    if (controller == nullptr) return;
    // The key goes to one receiver only: the screen while it has the focus, otherwise the window
    // in focus, if there is one with a controller.
    if (controller->HasFocus()) {
        controller->HandleBackKeyPress();
        return;
    }
    WindowManager* windows = GetWindowManager();
    if (windows == nullptr || !windows->WindowDetailInFocus()) return;
    if (BaseWindowController* window = windows->WindowDetailInFocus()->WindowController()) window->HandleBackKeyPress();
}

// ---- Signals ----

void ScreenManager::DispatchScreenStartChangingSignal(const ScreenChangingData& data) {
    OnScreenStartChangingSignal().Dispatch(data);
}
void ScreenManager::DispatchNewScreenShownSignal(ScreenDetail* detail) { OnNewScreenShownSignal().Dispatch(detail); }
void ScreenManager::DispatchOldScreenHiddenSignal(ScreenDetail* detail) { OnOldScreenHiddenSignal().Dispatch(detail); }

base::signals::Signal<>& ScreenManager::OnScreenWillChangeSignal() { return Lazy(_onScreenWillChangeSignal); }
base::signals::Signal<const ScreenChangingData&>& ScreenManager::OnScreenStartChangingSignal() {
    return Lazy(_onScreenStartChangingSignal);
}
base::signals::Signal<ScreenDetail*>& ScreenManager::OnNewScreenShownSignal() { return Lazy(_onNewScreenShownSignal); }
base::signals::Signal<ScreenDetail*>& ScreenManager::OnOldScreenHiddenSignal() {
    return Lazy(_onOldScreenHiddenSignal);
}
base::signals::Signal<const std::string&>& ScreenManager::OnScreenChangedSignal() {
    return Lazy(_onScreenChangedSignal);
}
base::signals::Signal<>& ScreenManager::OnPreloadCompleteSignal() { return Lazy(_onPreloadCompleteSignal); }

// ---- Tear-down ----

std::vector<std::shared_ptr<ScreenDetail>>& ScreenManager::Details() {
    if (!_screenDetails) _screenDetails = std::make_unique<std::vector<std::shared_ptr<ScreenDetail>>>();
    return *_screenDetails;
}

void ScreenManager::UnloadAllScreens(Completion callbackOnComplete) {
    if (!_screenDetails) {
        if (callbackOnComplete) callbackOnComplete();
        return;
    }
    _unloadTasksCallback = std::move(callbackOnComplete);
    // Starts at 1 so that unloads finishing inside the loop cannot bring the count to zero early.
    // With two screens it rises to 3, their callbacks take it to 1, and the closing
    // OnScreenUnloaded(nullptr) takes it to 0.
    _unloadTasksToComplete = 1;
    // A copy, because hooks and callbacks run inside the loop and may change or drop the list; it
    // also keeps the details alive meanwhile.
    const std::vector<std::shared_ptr<ScreenDetail>> details = *_screenDetails;
    for (const auto& detail : details) {
        ++_unloadTasksToComplete;
        if (BaseScreenController* controller = detail->ScreenController()) controller->OnScreenWillDestroy();
        // The callback captures this, so the manager must outlive the last unload. The final
        // argument forces out even screens that would otherwise stay loaded.
        detail->DisposeScreen(
            *this, [this](ScreenDetail* unloaded) { OnScreenUnloaded(unloaded); }, true);
    }
    OnScreenUnloaded(nullptr);
}

void ScreenManager::OnScreenUnloaded(ScreenDetail* detail) {
    if (detail != nullptr) detail->Destroy();
    --_unloadTasksToComplete;
    if (_unloadTasksToComplete > 0 || !_unloadTasksCallback) return;
    // Moved out and cleared before the call, so that the callback can start another tear-down
    // without its own completion being overwritten or run twice.
    Completion callback = std::move(_unloadTasksCallback);
    _unloadTasksCallback = nullptr;
    _screenDetails.reset();
    callback();
}

// Dispose() comes first, so window events and the back key find no active screen while the scenes
// unload. The completion runs after the last unload, or at once if the list is already gone.
void ScreenManager::DestroyManager(Completion callbackOnComplete) {
    Dispose();
    UnloadAllScreens([this, callbackOnComplete] {
        _screenDetails.reset();
        if (callbackOnComplete) callbackOnComplete();
    });
}

void ScreenManager::Dispose() {
    DetachWindowManager();
    _preloaded = false;
    _activeScreen.reset();
    _nextScreenName.reset();
    Drop(_onScreenChangedSignal);
    Drop(_onPreloadCompleteSignal);
    Drop(_onScreenStartChangingSignal);
}

// The window service's signals hold delegates bound to this object, so they are removed before it
// goes, even when DestroyManager was not called.
void ScreenManager::OnDestroy() {
    DetachWindowManager();
    ALoadableServiceManager<ScreenManager>::OnDestroy();
}

} // namespace quarnis
