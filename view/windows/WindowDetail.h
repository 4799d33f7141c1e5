#pragma once
// The service's record of one window instance: its objects, controller, definition, id, state, focus,
// the result it will return and its one-shot events. Records are shared: openers, events and popup
// tasks keep them after the window has closed, and a cleared record stays safe to read.

#include "view/windows/WindowState.h"

#include "view/behaviours/ObjectValue.h"

#include "base/runtime/CallbackList.h"
#include "base/runtime/Delegate.h"
#include "base/signals/Signal.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

#include <memory>

namespace quarnis {

class BaseWindowController;
class WindowDefinition;
class WindowReturnData;

class WindowDetail : public std::enable_shared_from_this<WindowDetail> {
public:
    using WindowState = quarnis::WindowState;
    using Ptr = std::shared_ptr<WindowDetail>;
    using ReturnDataPtr = std::shared_ptr<quarnis::WindowReturnData>;
    using RecordCallback = base::runtime::Delegate<void(const Ptr&)>;
    using ClosingCallback = base::runtime::Delegate<void(const Ptr&, const ReturnDataPtr&)>;
    using ClosedCallback = base::runtime::Delegate<void(const ReturnDataPtr&)>;

    // One-shot: raised once and emptied (OnOpened when Opened, OnClosing when Closing, OnClosed with the
    // result at the end of the close). OnStateChange repeats until the window is Closed or Pooled.
    base::runtime::CallbackList<void(const Ptr&)> OnOpened;
    base::runtime::CallbackList<void(const Ptr&, const ReturnDataPtr&)> OnClosing;
    base::runtime::CallbackList<void(const ReturnDataPtr&)> OnClosed;
    base::runtime::CallbackList<void(const Ptr&)> OnStateChange;

    // The service's own steps for this window (opened; closed), made at its first opening and kept, so
    // that a pooled window opened and closed again makes no new ones. They hold the record weakly.
    base::runtime::Delegate<void()> OpenedStep;
    base::runtime::Delegate<void()> ClosedStep;

    WindowDetail() = default;
    WindowDetail(const WindowDetail&) = delete;
    WindowDetail& operator=(const WindowDetail&) = delete;
    ~WindowDetail();

    engine::SceneObject* RootSceneObject() const { return _rootSceneObject.Get(); }
    void SetRootSceneObject(engine::SceneObject* root) { _rootSceneObject = root; }
    engine::RectTransform* RootRectTransform() const { return _rootRectTransform.Get(); }
    void SetRootRectTransform(engine::RectTransform* rect) { _rootRectTransform = rect; }

    // Null once the controller is destroyed.
    BaseWindowController* WindowController() const;
    // Moves this record's close-request listener from the old controller to the new one.
    void SetWindowController(BaseWindowController* controller);

    const ReturnDataPtr& WindowReturnData() const { return _returnData; }
    void SetWindowReturnData(ReturnDataPtr data) { _returnData = std::move(data); }
    const std::shared_ptr<quarnis::WindowDefinition>& WindowDefinition() const { return _definition; }
    void SetWindowDefinition(std::shared_ptr<quarnis::WindowDefinition> definition) {
        _definition = std::move(definition);
    }
    int UniqueID() const { return _uniqueID; }
    void SetUniqueID(int id) { _uniqueID = id; }

    bool HasFocus() const { return _hasFocus; }
    // Stores the value and runs the controller's focus notification.
    void SetHasFocus(bool hasFocus);

    WindowState State() const { return _state; }
    // Nothing when unchanged; otherwise: store, the controller's copy and OnWindowStateChange,
    // OnStateChange, then by the new state: Closed or Pooled drop the OnStateChange subscribers, Opened
    // raises OnOpened, Closing raises OnClosing (each once).
    void SetState(WindowState state);

    // The close request of the record's controller: stores the result (a null one too) as the return
    // data, adds the callback to OnClosed and asks the service through WindowCloseRequest. When the
    // service refuses and the window was not already closing, the stored result and the callback are
    // taken back, so that they never reach a later opener of this instance. A window that is already
    // closing keeps them and delivers the newer result at the end of that close.
    void OnCloseRequest(bool immediately, const ObjectValue& result, const ClosedCallback& onClosedCallback);

    // The record and whether to close at once; the window service listens. Emptied by World::Reset
    // and by the load hook.
    static base::signals::Signal<Ptr, bool>& WindowCloseRequest();
    // The id of the next instantiated window: 1 after a reset.
    static int NextUniqueID();

    // Root, rectangle and controller dropped, state Undefined without notification; definition,
    // unique id, return data and OnClosed stay.
    void ClearAfterDestroy();
    // Every field cleared, callbacks included, focus off, id 0, state Undefined (the record pool).
    void Recycle();

private:
    friend class BaseWindowController;
    void ListenToController(BaseWindowController* controller, bool listen);
    // The listener of the controller's close-request signal.
    void HandleCloseRequest(bool immediately, ObjectValue result, ClosedCallback onClosedCallback);

    engine::Ref<engine::SceneObject> _rootSceneObject;
    engine::Ref<engine::RectTransform> _rootRectTransform;
    engine::Ref<BaseWindowController> _controller;
    ReturnDataPtr _returnData;
    std::shared_ptr<quarnis::WindowDefinition> _definition;
    int _uniqueID = 0;
    bool _hasFocus = false;
    WindowState _state = WindowState::Undefined;
    // Counts the starts of closes, so a close request can tell whether the service took it.
    unsigned _closingStarts = 0;
};

} // namespace quarnis
