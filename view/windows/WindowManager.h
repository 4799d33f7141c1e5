#pragma once
// The window service: opens windows from definitions over the current screen, stacks them on the main
// UI layer, gives the focus to the top one, lets covering windows occlude those below, runs their open
// and close through each window's controller, hands each opener its window's result, and keeps closed
// windows of pooled definitions for reuse, preloading some at start-up.
//
// It owns three UI layers: the top layer (views above every window), the main layer (the windows) and
// the bottom layer. Game events from windows bubble window -> main layer node -> top layer view ->
// RootViewEventBehaviour.

#include "view/windows/IWindowManager.h"
#include "view/windows/WindowDefinition.h"
#include "view/windows/WindowDetail.h"
#include "view/windows/WindowDetailPool.h"
#include "view/windows/WindowState.h"
#include "view/windows/WindowsStorage.h"

#include "persistence/startup/ALoadableServiceManager.h"

#include "view/behaviours/ObjectValue.h"

#include "base/runtime/Delegate.h"
#include "base/signals/Signal.h"
#include "engine/core/Ref.h"
#include "engine/math/LayerMask.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/routines/Routine.h"

#include <exception>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Camera;
class Canvas;
class RectTransform;
class SceneObject;
class Transform;
} // namespace engine

namespace quarnis {

class BaseParentViewBehaviour;
class BaseWindowController;
class EventBehaviour;
class WindowPositionTranslator;

class WindowManager : public ALoadableServiceManager<WindowManager>, public IWindowManager {
public:
    static constexpr const char* PREFIX = "Vanto_Window_";
    static constexpr const char* PRELOAD_TURNED_ON_NAME = "PreloadTurnedOn";
    static constexpr std::size_t InitialPoolSize = 5;

    // "Vanto_Window_PreloadTurnedOn" is 1 (absent counts as 1).
    static bool PreloadUserTurnedOn();
    // Stores 1 or 0 and saves the preferences at once.
    static void SetPreloadUserTurnedOn(bool value);

    // Designer settings.
    engine::Ref<engine::Camera> MainCamera;
    bool DestroyWindowOnCrash = false;
    bool PreloadEnabled = true;
    bool PreloadWindowsOnStart = true;
    bool PreloadInRoutine = false;
    bool MoveCanvasesToRoot = true;
    engine::Ref<engine::RectTransform> TopUI;
    engine::Ref<engine::RectTransform> MainUI;
    engine::Ref<engine::RectTransform> BottomUI;
    engine::Ref<quarnis::WindowPositionTranslator> WindowPositionTranslator;
    std::vector<std::shared_ptr<WindowDefinition>> WindowDefinitions;
    bool RethrowErrorInWindows = false;
    bool HideBottomUIWhenOccluded = true;
    bool DisableBlurredBackgrounds = false;
    engine::LayerMask BlurredBackgroundIgnoreLayers;

    WindowManager();
    ~WindowManager() override;

    // Signals.
    base::signals::Signal<WindowEventType, RecordPtr>& WindowEventSignal() override { return _windowEventSignal; }
    base::signals::Signal<bool>& ViewOcclusionChangeSignal() { return _viewOcclusionChangeSignal; }
    base::signals::Signal<std::exception_ptr>& WindowErrorSignal() { return _windowErrorSignal; }
    base::signals::Signal<>& WindowsPreloadedSignal() { return _windowsPreloadedSignal; }

    // State.
    const std::vector<RecordPtr>& OpenedWindows() const { return _openedWindows; }
    const RecordPtr& WindowDetailInFocus() const { return _windowDetailInFocus; }
    bool ViewOccluded() const { return _viewOccluded; }
    bool WindowsPreloadDone() const { return _windowsPreloadDone; }
    EventBehaviour* RootViewEventBehaviour() const;
    BaseParentViewBehaviour* TopUIView() const;
    EventBehaviour* MainUINode() const;
    const WindowDetailPool& DetailPool() const { return _pool; }
    const WindowsStorage& Storage() const { return _storage; }

    // Opening.
    RecordPtr OpenWindowOnRoot(const DefinitionPtr& windowDefinition, const ObjectValue& context,
                               const WindowDetail::ClosedCallback& onClosedCallback = {},
                               const WindowDetail::RecordCallback& onOpenedCallback = {}) override;
    RecordPtr OpenWindow(const DefinitionPtr& windowDefinition, BaseWindowController* parent,
                         const ObjectValue& context, const WindowDetail::ClosedCallback& onClosedCallback = {},
                         const WindowDetail::RecordCallback& onOpenedCallback = {}) override;
    RecordPtr OpenWindow(const DefinitionPtr& windowDefinition, const RecordPtr& parent, const ObjectValue& context,
                         const WindowDetail::ClosedCallback& onClosedCallback = {},
                         const WindowDetail::RecordCallback& onOpenedCallback = {}) override;

    // Closing.
    bool CloseWindow(const std::string& windowID, const ObjectValue& result) override;
    bool CloseWindow(const DefinitionPtr& windowDefinition, const ObjectValue& result) override;
    bool CloseWindow(const RecordPtr& windowDetail, const ObjectValue& result) override;
    bool CloseWindowImmediately(const std::string& windowID) override;
    bool CloseWindowImmediately(const DefinitionPtr& windowDefinition) override;
    bool CloseWindowImmediately(const RecordPtr& windowDetail) override;
    // Over a copy of the opened list, most recent first, each record still opened.
    void CloseAllWindows();
    void CloseAllWindowsImmediately();

    // Queries.
    RecordPtr GetOpenedWindow(int windowUniqueID) const override;
    RecordPtr GetOpenedWindow(const std::string& windowID) const;
    RecordPtr GetOpenedWindow(const DefinitionPtr& windowDefinition) const;
    bool IsWindowOpened(const RecordPtr& windowDetail) const;
    bool IsWindowOpened(const DefinitionPtr& windowDefinition) const;
    bool IsWindowPreloaded(const DefinitionPtr& windowDefinition) const;
    DefinitionPtr GetWindowDefinitionFromID(const std::string& id) const override;
    // The top of the main layer's stack, skipping windows whose definition id is in the list.
    RecordPtr GetTopWindow(const std::vector<std::string>* windowsToIgnore = nullptr) const;
    // The opened record of the nearest window controller at or above the object, or null.
    static RecordPtr GetParentWindowDetail(const engine::SceneObject* sceneObject);

    // Preloading.
    void PreloadWindows();
    // An existing Pooled record of the definition, or a new preloaded one (null when none loads).
    RecordPtr PreloadWindowOnce(const DefinitionPtr& windowDefinition);
    // One window per frame, with a frame's pause after each; progress is done / count.
    engine::Routine PreloadWindowsAsync(base::runtime::Delegate<void()> onFinished = {},
                                        base::runtime::Delegate<void(float)> onProgress = {});

    // The top layer and coordinates.
    void AddViewToTopUI(engine::Transform* rootTransform, EventBehaviour* rootBehaviour, bool asFirstChild);
    void RemoveViewFromTopUI(EventBehaviour* rootBehaviour);
    engine::Vector3 TransformScreenPositionToWindowSpace(engine::Vector3 screenPosition) const;
    engine::Vector3 TransformScreenPositionToTopUI(engine::Vector3 screenPosition, bool clampToZPlane) const;
    engine::Vector3 TransformWorldPositionToWindowSpace(engine::Vector3 worldPosition,
                                                        const engine::Camera& worldCamera) const;

    // WindowErrorSignal, then a rethrow when RethrowErrorInWindows is set.
    void DispatchException(std::exception_ptr exception);

    void RegisterService() override;
    void UnregisterService() override;

    template <class V>
    void Fields(V& v) {
        v("_RegInGlobalManager", _RegInGlobalManager);
        v("_DestroyProtectionType", _DestroyProtectionType);
        v("MainCamera", MainCamera);
        v("DestroyWindowOnCrash", DestroyWindowOnCrash);
        v("PreloadEnabled", PreloadEnabled);
        v("PreloadWindowsOnStart", PreloadWindowsOnStart);
        v("PreloadInRoutine", PreloadInRoutine);
        v("MoveCanvasesToRoot", MoveCanvasesToRoot);
        v("TopUI", TopUI);
        v("MainUI", MainUI);
        v("BottomUI", BottomUI);
        v("WindowPositionTranslator", WindowPositionTranslator);
        v("WindowDefinitions", WindowDefinitions);
        v("RethrowErrorInWindows", RethrowErrorInWindows);
        v("HideBottomUIWhenOccluded", HideBottomUIWhenOccluded);
        v("DisableBlurredBackgrounds", DisableBlurredBackgrounds);
        v("BlurredBackgroundIgnoreLayers", BlurredBackgroundIgnoreLayers.value);
    }

protected:
    engine::Routine ServiceLoadingRoutine() override;

private:
    // Loading.
    RecordPtr LoadWindow(const DefinitionPtr& definition);
    engine::Routine LoadWindowAsync(DefinitionPtr definition, bool isPreload);
    // Root, rectangle, controller, id, definition and the store, from an instantiated template.
    RecordPtr AdoptInstance(RecordPtr record, engine::SceneObject* root, const DefinitionPtr& definition);
    void PoolPreloaded(const RecordPtr& record);

    // Opening and closing.
    RecordPtr OpenWindowInternal(const DefinitionPtr& definition, const RecordPtr& parent, const ObjectValue& context,
                                 const WindowDetail::ClosedCallback& onClosed,
                                 const WindowDetail::RecordCallback& onOpened);
    void AddWindowToParentView(const RecordPtr& record, const RecordPtr& parent);
    void OpenBehaviour(const RecordPtr& record);
    void ClosedBehaviour(const RecordPtr& record, bool onPreload);
    void OnWindowOpened(const RecordPtr& record);
    bool CloseWindowInternal(const RecordPtr& record);
    bool CloseWindowImmediatelyInternal(const RecordPtr& record);
    void CleanupClosedWindow(const RecordPtr& record);
    // The record's steps that end its opening and its closing (made once per record).
    const base::runtime::Delegate<void()>& OpenedStep(const RecordPtr& record);
    const base::runtime::Delegate<void()>& ClosedStep(const RecordPtr& record);
    // Steps 1 to 5 of the cleanup, on an instance that still has its controller.
    void CleanupClosedInstance(const RecordPtr& record);
    // True (and the record dropped from the opened list and the store) when its controller is gone.
    bool DropIfDestroyed(const RecordPtr& record);
    void ClearWindow(const RecordPtr& record);
    void OnWindowCloseRequest(RecordPtr record, bool immediately);
    void SetLoadingProgress(float progress) { ServiceLoadingProgress = progress; }

    void UpdateFocus();
    void UpdateOcclusionStates();
    // The opened record of a scene object's window controller, when the object carries one.
    RecordPtr OpenedRecordOf(const engine::SceneObject& root) const;
    bool RemoveFromOpened(const RecordPtr& record);

    base::signals::Signal<WindowEventType, RecordPtr> _windowEventSignal;
    base::signals::Signal<bool> _viewOcclusionChangeSignal;
    base::signals::Signal<std::exception_ptr> _windowErrorSignal;
    base::signals::Signal<> _windowsPreloadedSignal;

    std::vector<RecordPtr> _openedWindows;
    // Windows in PrepareToOpenWindow, and whether a close was asked for meanwhile: such a close waits
    // for the preparation, and the window then closes instead of showing.
    struct Preparing {
        RecordPtr record;
        bool closeRequested = false;
    };
    std::vector<Preparing> _preparing;
    // The entry of a window in preparation, or none.
    Preparing* PreparingEntry(const RecordPtr& record);
    RecordPtr _windowDetailInFocus;
    bool _viewOccluded = false;
    bool _windowsPreloadDone = false;

    engine::Ref<BaseParentViewBehaviour> _topUIView;
    engine::Ref<EventBehaviour> _mainUINode;
    engine::Ref<EventBehaviour> _rootViewEventBehaviour;
    engine::Ref<engine::Canvas> _topCanvas;
    engine::Ref<engine::Canvas> _mainCanvas;
    engine::Ref<engine::Canvas> _bottomCanvas;
    WindowDetailPool _pool;
    WindowsStorage _storage;
};

} // namespace quarnis
