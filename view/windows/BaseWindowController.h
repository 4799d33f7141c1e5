#pragma once
// The controller on the root of every window template: the root of the window's view tree and the
// window's side of the contract with the window service. It receives the opening context, learns its
// focus, occlusion and state from the service (through the window's record), shows and hides the
// window through its canvas group, drives its animation controller and backdrop, answers the back key
// and asks the service to close it with a result. Game windows derive from it and override its hooks.

#include "view/windows/ACustomReturnValue.h"
#include "view/windows/AWindowAnimationController.h"
#include "view/windows/AWindowBlurredBackground.h"
#include "view/windows/IBackKeyHandler.h"
#include "view/windows/WindowDefinition.h"
#include "view/windows/WindowDetail.h"
#include "view/windows/WindowOcclusion.h"
#include "view/windows/WindowState.h"

#include "view/behaviours/BaseParentViewBehaviour.h"
#include "view/behaviours/IRootParentBehaviour.h"
#include "view/behaviours/ObjectValue.h"

#include "base/signals/Signal.h"
#include "engine/core/Ref.h"

#include <memory>
#include <optional>
#include <string_view>

namespace engine {
class CanvasGroup;
class GraphicRaycaster;
} // namespace engine

namespace quarnis {

class BaseWindowController : public BaseParentViewBehaviour, public IRootParentBehaviour, public IBackKeyHandler {
public:
    using Action = AWindowAnimationController::Action;
    using CloseRequestSignal = base::signals::Signal<bool, ObjectValue, WindowDetail::ClosedCallback>;

    // Designer settings.
    bool CloseWindowOnBackPress = false;
    // The result when the back key closes the window.
    std::shared_ptr<ACustomReturnValue> ReturnValue;
    // When not set, the one on the controller's own object, if any.
    engine::Ref<AWindowAnimationController> AnimationController;
    engine::Ref<AWindowBlurredBackground> BlurredBackground;
    WindowOccludingView WindowOccludesView = WindowOccludingView::SinceOpened;
    WindowOccludedAction ActionOnBeingOccluded = WindowOccludedAction::Hide;

    // Run once when an opening has finished, then cleared.
    Action OpenFinishedCallback;

    BaseWindowController();
    ~BaseWindowController() override;

    bool IsOccluded() const { return _isOccluded; }
    // On a change: ChangeOcclusionState, then OnWindowStateChange.
    void SetIsOccluded(bool occluded);
    bool HasFocus() const { return _hasFocus; }
    // Set by the service through the record: store, OnWindowFocusChange, OnWindowStateChange, ready check.
    void SetHasFocus(bool hasFocus);
    WindowState State() const { return _state; }
    // Set by the service through the record: store, OnWindowStateChange.
    void SetState(WindowState state);
    bool Interactive() const { return _interactive; }
    void SetInteractive(bool interactive);
    int UniqueWindowID() const { return _uniqueWindowID; }
    void SetUniqueWindowID(int id) { _uniqueWindowID = id; }
    // Null once destroyed.
    CloseRequestSignal* OnCloseRequestSignal() { return _closeRequestSignal ? &*_closeRequestSignal : nullptr; }

    // Called by the window service, in the order it gives.
    void WindowWillOpen(WindowHidingBehaviour hidingBehaviour);
    virtual void PrepareToOpenWindow(const ObjectValue& context) { (void)context; }
    void ShowWindowInternal();
    void HideWindowInternal();
    // True when an open animation was started.
    bool WindowOpeningHandler(Action openingFinishedCallback);
    void WindowOpeningImmediatelyHandler(Action openingFinishedCallback);
    void WindowClosingHandler(Action closingFinishedCallback);
    void WindowClosingImmediatelyHandler(Action closingFinishedCallback);
    void EndClosingInProgress();
    void ChangeOcclusionState(bool newState);

    // Hooks, empty here.
    virtual void OnWindowFocusChange(bool hasFocus) { (void)hasFocus; }
    virtual void OnWindowOccludedChange(bool isOccluded) { (void)isOccluded; }
    virtual void OnWindowStateChange() {}
    virtual void OnWindowOpening() {}
    virtual void OnWindowOpened() {}
    virtual void OnWindowReady() {}
    virtual void OnWindowClosed(bool onPreload) { (void)onPreload; }
    virtual void OnWindowClosing() {}
    virtual void OnWindowWillBeDestroyed() {}
    // Only with CloseWindowOnBackPress: closes with ReturnValue's value (or none).
    void HandleBackKeyPress() override;
    virtual void DeactivateWindow();
    virtual void ActivateWindow();
    virtual void HideWindow() {}
    virtual void ShowWindow() {}

    // Called by game code: ask the service to close this window (animated or at once).
    void CloseWindow(const ObjectValue& result = {}, const WindowDetail::ClosedCallback& onCloseCallback = {});
    void CloseWindowImmediately(const ObjectValue& result = {},
                                const WindowDetail::ClosedCallback& onCloseCallback = {});
    // The window service's opened record with this controller's UniqueWindowID, or null.
    std::shared_ptr<WindowDetail> GetOpenedWindowDetail() const;

    template <class V>
    void Fields(V& v) {
        BaseParentViewBehaviour::Fields(v);
        v("CloseWindowOnBackPress", CloseWindowOnBackPress);
        v("ReturnValue", ReturnValue);
        v("AnimationController", AnimationController);
        v("BlurredBackground", BlurredBackground);
        v("WindowOccludesView", WindowOccludesView);
        v("ActionOnBeingOccluded", ActionOnBeingOccluded);
    }

protected:
    void Awake() override;
    void OnDestroy() override;
    void HandleGameEvent(std::string_view eventID, bool& stopPropagation, const ObjectValue& param) override;

private:
    void OpenFinishedStep();
    void CloseFinishedStep();
    void ReadyCheck();
    void UpdateInteractiveState();
    void ListenToAnimationController(bool listen);
    // A hook's exception goes to the service (which may rethrow); without a service it is rethrown.
    void Dispatch(std::exception_ptr exception);
    AWindowAnimationController* Animation() const { return AnimationController.Get(); }

    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::GraphicRaycaster> _graphicRaycaster;
    std::optional<CloseRequestSignal> _closeRequestSignal;
    Action _serviceStep;
    bool _isOccluded = false;
    bool _hasFocus = false;
    bool _interactive = true;
    bool _windowReady = false;
    bool _savedBlocksRaycasts = false;
    WindowState _state = WindowState::Undefined;
    int _uniqueWindowID = 0;
};

} // namespace quarnis
