/*
 * Prepares the window service while it loads and answers which windows are open, pooled or on top.
 * The loading routine fills the record pool, links the layers' event nodes, listens for close
 * requests and then preloads if asked; the top-layer calls can link behaviours only after it has
 * run. The GetOpenedWindow look-ups walk the shared opened list and return the first match, while
 * GetTopWindow follows the order of the main layer's children.
 */
#include "view/windows/WindowManager.h"

#include "view/windows/BaseWindowController.h"
#include "view/windows/WindowPositionTranslator.h"

#include "core/extensions/SceneObjectExtensions.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <string>

namespace quarnis {

ENGINE_REGISTER_TYPE(WindowManager, "Vanto.Windows.WindowManager", "Vanto", engine::ScriptBehaviour,
                     IHasLoadingRoutine);

namespace {

const std::string& PreloadTurnedOnKey() {
    static const std::string key = std::string(WindowManager::PREFIX) + WindowManager::PRELOAD_TURNED_ON_NAME;
    return key;
}

template <class T>
T* GetOrAdd(engine::Component* component) {
    return component != nullptr ? SceneObjectExtensions::GetOrAddComponent<T>(*component->GetSceneObject()) : nullptr;
}

} // namespace

bool WindowManager::PreloadUserTurnedOn() { return engine::Prefs::GetInt(PreloadTurnedOnKey(), 1) == 1; }

void WindowManager::SetPreloadUserTurnedOn(bool value) {
    engine::Prefs::SetInt(PreloadTurnedOnKey(), value ? 1 : 0);
    engine::Prefs::Save();
}

WindowManager::WindowManager() { _openedWindows.reserve(4); }

WindowManager::~WindowManager() = default;

// Registered under the class and under IWindowManager, so code that knows just the interface, such
// as WindowDefinition::OpenWindow, finds it too. UnregisterService has to undo both.
void WindowManager::RegisterService() {
    ALoadableServiceManager<WindowManager>::RegisterService();
    ABaseServiceOf<WindowManager>::RegisterService<IWindowManager>();
}

void WindowManager::UnregisterService() {
    ALoadableServiceManager<WindowManager>::UnregisterService();
    ABaseServiceOf<WindowManager>::UnregisterService<IWindowManager>();
}

EventBehaviour* WindowManager::RootViewEventBehaviour() const { return _rootViewEventBehaviour.Get(); }
BaseParentViewBehaviour* WindowManager::TopUIView() const { return _topUIView.Get(); }
EventBehaviour* WindowManager::MainUINode() const { return _mainUINode.Get(); }

engine::Routine WindowManager::ServiceLoadingRoutine() {
    _pool.InitWindowDetailsPool(InitialPoolSize);
    _storage.Clear();

    BaseParentViewBehaviour* topView = GetOrAdd<BaseParentViewBehaviour>(TopUI.Get());
    EventBehaviour* mainNode = GetOrAdd<EventBehaviour>(MainUI.Get());
    EventBehaviour* rootNode = SceneObjectExtensions::GetOrAddComponent<EventBehaviour>(*GetSceneObject());
    _topUIView = topView;
    _mainUINode = mainNode;
    _rootViewEventBehaviour = rootNode;
    // A layer that is not set gives a null node. The main node hangs below the top view, so both
    // links depend on the top layer.
    if (topView != nullptr) {
        if (mainNode != nullptr) topView->AddChildBehaviour(mainNode);
        rootNode->AddChildBehaviour(topView);
        topView->OnShowView(nullptr);
    }

    _topCanvas = GetOrAdd<engine::Canvas>(TopUI.Get());
    _mainCanvas = GetOrAdd<engine::Canvas>(MainUI.Get());
    _bottomCanvas = GetOrAdd<engine::Canvas>(BottomUI.Get());
    if (MoveCanvasesToRoot) {
        // Each layer goes to the end in turn, which leaves them in the order top, main, bottom at
        // the root.
        for (engine::RectTransform* layer : {TopUI.Get(), MainUI.Get(), BottomUI.Get()}) {
            if (layer == nullptr) continue;
            layer->SetParent(nullptr);
            layer->SetAsLastSibling();
        }
    }

    // Has to come before the preloading choices, whose early returns would skip it.
    WindowDetail::WindowCloseRequest().AddListener(
        base::signals::Signal<RecordPtr, bool>::Callback::Bind(this, &WindowManager::OnWindowCloseRequest));

    if (!PreloadWindowsOnStart) co_return;
    if (!PreloadInRoutine) {
        PreloadWindows();
        co_return;
    }
    // Awaited below, so loading does not end before the preloading does, and its progress is
    // passed on to ServiceLoadingProgress.
    engine::Routine preloading =
        PreloadWindowsAsync({}, base::runtime::Delegate<void(float)>::Bind(this, &WindowManager::SetLoadingProgress));
    co_await std::move(preloading);
}

WindowManager::RecordPtr WindowManager::GetOpenedWindow(int windowUniqueID) const {
    for (const RecordPtr& record : _openedWindows) {
        if (record->UniqueID() == windowUniqueID) return record;
    }
    return nullptr;
}

WindowManager::RecordPtr WindowManager::GetOpenedWindow(const std::string& windowID) const {
    for (const RecordPtr& record : _openedWindows) {
        if (record->WindowDefinition() && record->WindowDefinition()->ID == windowID) return record;
    }
    return nullptr;
}

WindowManager::RecordPtr WindowManager::GetOpenedWindow(const DefinitionPtr& windowDefinition) const {
    // Without this, a null argument would match a record that has no definition. Definitions are
    // compared by object, so another one with the same ID does not match.
    if (!windowDefinition) return nullptr;
    for (const RecordPtr& record : _openedWindows) {
        if (record->WindowDefinition() == windowDefinition) return record;
    }
    return nullptr;
}

bool WindowManager::IsWindowOpened(const RecordPtr& windowDetail) const {
    return windowDetail &&
           std::find(_openedWindows.begin(), _openedWindows.end(), windowDetail) != _openedWindows.end();
}

bool WindowManager::IsWindowOpened(const DefinitionPtr& windowDefinition) const {
    return GetOpenedWindow(windowDefinition) != nullptr;
}

bool WindowManager::IsWindowPreloaded(const DefinitionPtr& windowDefinition) const {
    // Only a record in the Pooled state counts: a definition whose single preloaded instance is
    // open now gives false.
    return windowDefinition && _storage.GetWindowDetail(windowDefinition.get(), WindowState::Pooled) != nullptr;
}

WindowManager::DefinitionPtr WindowManager::GetWindowDefinitionFromID(const std::string& id) const {
    // Empty entries are skipped, and with duplicate ids the first one wins.
    for (const DefinitionPtr& definition : WindowDefinitions) {
        if (definition && definition->ID == id) return definition;
    }
    return nullptr;
}

// Goes by the controller's unique id, so an object whose window is not in the opened list gives
// null even though it carries a controller.
WindowManager::RecordPtr WindowManager::OpenedRecordOf(const engine::SceneObject& root) const {
    const BaseWindowController* controller = root.GetComponent<BaseWindowController>();
    return controller != nullptr ? GetOpenedWindow(controller->UniqueWindowID()) : nullptr;
}

WindowManager::RecordPtr WindowManager::GetTopWindow(const std::vector<std::string>* windowsToIgnore) const {
    const engine::RectTransform* main = MainUI.Get();
    if (main == nullptr) return nullptr;
    // Counts down without wrapping the unsigned index: three children are visited as 2, 1, 0, and
    // an empty layer ends at once.
    for (std::size_t i = main->ChildCount(); i-- > 0;) {
        const engine::SceneObject* child = main->GetChild(i)->GetSceneObject();
        if (!child->ActiveSelf()) continue;
        RecordPtr record = OpenedRecordOf(*child);
        if (!record) continue;
        // A record without a definition has no id to compare and is never ignored.
        const bool ignored = windowsToIgnore != nullptr && record->WindowDefinition() &&
                             std::find(windowsToIgnore->begin(), windowsToIgnore->end(),
                                       record->WindowDefinition()->ID) != windowsToIgnore->end();
        if (!ignored) return record;
    }
    return nullptr;
}

WindowManager::RecordPtr WindowManager::GetParentWindowDetail(const engine::SceneObject* sceneObject) {
    const BaseWindowController* controller =
        sceneObject != nullptr ? sceneObject->GetComponentInParent<BaseWindowController>(true) : nullptr;
    // The nearest controller decides: when it has no opened record, no search goes on further up.
    return controller != nullptr ? controller->GetOpenedWindowDetail() : nullptr;
}

void WindowManager::AddViewToTopUI(engine::Transform* rootTransform, EventBehaviour* rootBehaviour, bool asFirstChild) {
    if (rootTransform == nullptr) return;
    rootTransform->SetParent(TopUI.Get(), false);
    // With a null behaviour the transform is still moved, but nothing is linked for events.
    if (BaseParentViewBehaviour* topView = _topUIView.Get(); topView != nullptr && rootBehaviour != nullptr)
        topView->AddChildBehaviour(rootBehaviour);
    if (asFirstChild) {
        rootTransform->SetAsFirstSibling();
    } else {
        rootTransform->SetAsLastSibling();
    }
}

// Undoes the event link only; the transform stays under the top layer until the caller moves or
// destroys it.
void WindowManager::RemoveViewFromTopUI(EventBehaviour* rootBehaviour) {
    if (BaseParentViewBehaviour* topView = _topUIView.Get()) topView->RemoveChildBehaviour(rootBehaviour);
}

engine::Vector3 WindowManager::TransformScreenPositionToWindowSpace(engine::Vector3 screenPosition) const {
    return WindowPositionTranslator->ScreenToWorld(screenPosition);
}

engine::Vector3 WindowManager::TransformScreenPositionToTopUI(engine::Vector3 screenPosition,
                                                              bool clampToZPlane) const {
    // The z is replaced, not limited: with the layer at local z 100, (10, 20, 5) goes on as (10,
    // 20, 100).
    if (clampToZPlane && TopUI) screenPosition.z = TopUI->LocalPosition().z;
    return WindowPositionTranslator->ScreenToWorld(screenPosition);
}

engine::Vector3 WindowManager::TransformWorldPositionToWindowSpace(engine::Vector3 worldPosition,
                                                                   const engine::Camera& worldCamera) const {
    // Two steps: worldCamera projects the point to the screen, and the translator takes it from
    // there to window space.
    return WindowPositionTranslator->ScreenToWorld(worldCamera.WorldToScreenPoint(worldPosition));
}

void WindowManager::DispatchException(std::exception_ptr exception) {
    // Listeners hear of the error even when it is rethrown afterwards. The pointer must not be
    // null then, because std::rethrow_exception requires an exception.
    _windowErrorSignal.Dispatch(exception);
    if (RethrowErrorInWindows) std::rethrow_exception(exception);
}

} // namespace quarnis
