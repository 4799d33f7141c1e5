/*
 * Keeps one window's record in step with its controller and carries close requests from the
 * controller to the window service. A request enters through the controller's signal, stores its
 * result and goes out on the shared WindowCloseRequest signal; the state changes then notify
 * controller and listeners. Records must be owned by a shared_ptr, because SetState and
 * OnCloseRequest call shared_from_this.
 */
#include "view/windows/WindowDetail.h"

#include "view/windows/BaseWindowController.h"
#include "view/windows/WindowReturnData.h"

#include "engine/core/LoadHooks.h"
#include "engine/core/Statics.h"

#include <optional>

namespace quarnis {

namespace {

struct CloseRequestState {
    std::optional<base::signals::Signal<WindowDetail::Ptr, bool>> signal;
    int lastUniqueID = 0;
};

CloseRequestState& Statics() {
    static CloseRequestState state;
    return state;
}

// The constant exists so that its initialiser registers the reset at start-up. The reset destroys
// the signal, so a reference from WindowCloseRequest must not be kept across it.
[[maybe_unused]] const bool s_registered = [] {
    engine::Statics::Register("quarnis.WindowDetail", [] {
        Statics().signal.reset();
        Statics().lastUniqueID = 0;
    });
    return true;
}();

} // namespace

ENGINE_LOAD_HOOK(WindowDetailLoadHook) {
    // The ids go on counting here; the registered reset is what restarts them.
    if (Statics().signal) Statics().signal->RemoveAllListeners();
}

base::signals::Signal<WindowDetail::Ptr, bool>& WindowDetail::WindowCloseRequest() {
    CloseRequestState& state = Statics();
    if (!state.signal) state.signal.emplace();
    return *state.signal;
}

int WindowDetail::NextUniqueID() { return ++Statics().lastUniqueID; }

// The listener holds a plain pointer to this record, so it has to leave the controller's signal
// first.
WindowDetail::~WindowDetail() { ListenToController(_controller.Get(), false); }

BaseWindowController* WindowDetail::WindowController() const { return _controller.Get(); }

void WindowDetail::SetWindowController(BaseWindowController* controller) {
    // Removing first keeps a single registration when the same controller is set again.
    ListenToController(_controller.Get(), false);
    _controller = controller;
    ListenToController(controller, true);
}

void WindowDetail::ListenToController(BaseWindowController* controller, bool listen) {
    if (controller == nullptr) return;
    BaseWindowController::CloseRequestSignal* signal = controller->OnCloseRequestSignal();
    if (signal == nullptr) return;
    const auto listener =
        BaseWindowController::CloseRequestSignal::Callback::Bind(this, &WindowDetail::HandleCloseRequest);
    if (listen) {
        signal->AddListener(listener);
    } else {
        signal->RemoveListener(listener);
    }
}

void WindowDetail::SetHasFocus(bool hasFocus) {
    _hasFocus = hasFocus;
    if (BaseWindowController* controller = WindowController()) controller->SetHasFocus(hasFocus);
}

void WindowDetail::SetState(WindowState state) {
    if (_state == state) return;
    // Stored before any callback, so that listeners read the new state; the switch below uses the
    // parameter, which a nested SetState cannot change.
    _state = state;
    if (state == WindowState::Closing) ++_closingStarts;
    // The record may lose its last other holder inside a callback.
    const Ptr self = shared_from_this();
    if (BaseWindowController* controller = WindowController()) controller->SetState(state);
    OnStateChange.Invoke(self);
    switch (state) {
    case WindowState::Closed:
    case WindowState::Pooled: OnStateChange.Clear(); break;
    case WindowState::Opened: {
        // Moved out first: a listener added during the call waits for the next opening instead of
        // joining this one.
        auto listeners = std::move(OnOpened);
        OnOpened.Clear();
        listeners.Invoke(self);
        break;
    }
    case WindowState::Closing: {
        auto listeners = std::move(OnClosing);
        OnClosing.Clear();
        listeners.Invoke(self, _returnData);
        break;
    }
    default: break;
    }
}

void WindowDetail::OnCloseRequest(bool immediately, const ObjectValue& result, const ClosedCallback& onClosedCallback) {
    const Ptr self = shared_from_this();
    const WindowState stateBefore = _state;
    // An immediate close may be over before Dispatch returns, so the state alone cannot tell
    // whether it was accepted. A count that went from 2 to 3 shows that a close did start.
    const unsigned closingStartsBefore = _closingStarts;
    ReturnDataPtr previous = _returnData;
    _returnData = std::make_shared<quarnis::WindowReturnData>(_definition, _uniqueID, result);
    if (onClosedCallback) OnClosed.Add(onClosedCallback);
    WindowCloseRequest().Dispatch(self, immediately);
    // Refused while the window was not closing: nothing of this request may reach a later opener.
    if (stateBefore != WindowState::Closing && _closingStarts == closingStartsBefore) {
        _returnData = std::move(previous);
        if (onClosedCallback) OnClosed.Remove(onClosedCallback);
    }
}

void WindowDetail::HandleCloseRequest(bool immediately, ObjectValue result, ClosedCallback onClosedCallback) {
    OnCloseRequest(immediately, result, onClosedCallback);
}

void WindowDetail::ClearAfterDestroy() {
    SetWindowController(nullptr);
    _rootSceneObject.Reset();
    _rootRectTransform.Reset();
    _state = WindowState::Undefined;
}

void WindowDetail::Recycle() {
    ClearAfterDestroy();
    _returnData.reset();
    _definition.reset();
    _uniqueID = 0;
    _hasFocus = false;
    _closingStarts = 0;
    OnOpened.Clear();
    OnClosing.Clear();
    OnClosed.Clear();
    OnStateChange.Clear();
}

} // namespace quarnis
