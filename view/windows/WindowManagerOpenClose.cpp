// The window service's opening, closing, focus and occlusion.

#include "view/windows/WindowManager.h"

#include "view/windows/BaseWindowController.h"
#include "view/windows/WindowReturnData.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace quarnis {

namespace {

using Action = AWindowAnimationController::Action;

bool IsOpeningOrOpened(WindowState state) { return state == WindowState::Opening || state == WindowState::Opened; }

// Whether any game-event child of the controller is a window (its views are children too).
bool HasChildWindow(const BaseWindowController& controller) {
    const EventBehaviour::ChildList* children = controller.ChildEventBehaviors();
    if (children == nullptr) return false;
    return std::any_of(children->begin(), children->end(), [](const engine::Ref<EventBehaviour>& child) {
        return dynamic_cast<BaseWindowController*>(child.Get()) != nullptr;
    });
}

std::invalid_argument BadPooling(WindowHidingBehaviour pooling) {
    return std::invalid_argument("PoolingBehaviour: " + std::to_string(static_cast<int>(pooling)));
}

} // namespace

WindowManager::RecordPtr WindowManager::OpenWindowOnRoot(const DefinitionPtr& windowDefinition,
                                                         const ObjectValue& context,
                                                         const WindowDetail::ClosedCallback& onClosedCallback,
                                                         const WindowDetail::RecordCallback& onOpenedCallback) {
    if (!windowDefinition) return nullptr;
    return OpenWindowInternal(windowDefinition, nullptr, context, onClosedCallback, onOpenedCallback);
}

WindowManager::RecordPtr WindowManager::OpenWindow(const DefinitionPtr& windowDefinition, BaseWindowController* parent,
                                                   const ObjectValue& context,
                                                   const WindowDetail::ClosedCallback& onClosedCallback,
                                                   const WindowDetail::RecordCallback& onOpenedCallback) {
    const RecordPtr parentRecord = engine::IsAlive(parent) ? GetOpenedWindow(parent->UniqueWindowID()) : nullptr;
    return OpenWindow(windowDefinition, parentRecord, context, onClosedCallback, onOpenedCallback);
}

WindowManager::RecordPtr WindowManager::OpenWindow(const DefinitionPtr& windowDefinition, const RecordPtr& parent,
                                                   const ObjectValue& context,
                                                   const WindowDetail::ClosedCallback& onClosedCallback,
                                                   const WindowDetail::RecordCallback& onOpenedCallback) {
    if (!windowDefinition) return nullptr;
    return OpenWindowInternal(windowDefinition, parent, context, onClosedCallback, onOpenedCallback);
}

WindowManager::RecordPtr WindowManager::OpenWindowInternal(const DefinitionPtr& definition, const RecordPtr& parent,
                                                           const ObjectValue& context,
                                                           const WindowDetail::ClosedCallback& onClosed,
                                                           const WindowDetail::RecordCallback& onOpened) {
    // An opened or closing instance is never reused: one definition may be open several times.
    RecordPtr record = _storage.GetWindowDetail(definition.get(), WindowState::Pooled);
    while (record && DropIfDestroyed(record)) record = _storage.GetWindowDetail(definition.get(), WindowState::Pooled);
    if (!record) record = LoadWindow(definition);
    if (!record) return nullptr;
    if (onOpened) record->OnOpened.Add(onOpened);
    if (onClosed) record->OnClosed.Add(onClosed);

    BaseWindowController* controller = record->WindowController();
    controller->WindowWillOpen(definition->PoolingBehaviour);
    AddWindowToParentView(record, parent);
    _openedWindows.push_back(record);

    _preparing.push_back(Preparing{record});
    bool closeRequested = false;
    try {
        controller->PrepareToOpenWindow(context);
        closeRequested = PreparingEntry(record)->closeRequested;
        std::erase_if(_preparing, [&record](const Preparing& p) { return p.record == record; });
    } catch (...) {
        std::erase_if(_preparing, [&record](const Preparing& p) { return p.record == record; });
        const std::exception_ptr error = std::current_exception();
        _windowErrorSignal.Dispatch(error);
        ClearWindow(record);
        if (RethrowErrorInWindows) std::rethrow_exception(error);
        return nullptr;
    }
    if (closeRequested) {
        // Closed during its own preparation: it never shows, and its closers hear of it now.
        CleanupClosedWindow(record);
        return nullptr;
    }

    record->SetState(WindowState::Opening);
    controller->OnWindowOpening();
    _windowEventSignal.Dispatch(WindowEventType::Opening, record);
    UpdateFocus();
    if (controller->WindowOccludesView == WindowOccludingView::SinceOpening) UpdateOcclusionStates();

    OpenBehaviour(record);
    // A deactivated window was skipped by the focus step above; now that it is active it can take it.
    if (definition->PoolingBehaviour == WindowHidingBehaviour::Deactivate) UpdateFocus();

    controller->WindowOpeningHandler(OpenedStep(record));
    return record;
}

void WindowManager::AddWindowToParentView(const RecordPtr& record, const RecordPtr& parent) {
    BaseWindowController* controller = record->WindowController();
    engine::Transform* root = record->RootSceneObject()->GetTransform();
    BaseWindowController* parentController = parent ? parent->WindowController() : nullptr;
    if (parentController != nullptr && parent->RootSceneObject() != nullptr) {
        parentController->AddChildBehaviour(controller);
        root->SetSiblingIndex(parent->RootSceneObject()->GetTransform()->GetSiblingIndex() + 1);
        return;
    }
    if (EventBehaviour* mainNode = _mainUINode.Get()) mainNode->AddChildBehaviour(controller);
    root->SetAsLastSibling();
}

void WindowManager::OpenBehaviour(const RecordPtr& record) {
    BaseWindowController* controller = record->WindowController();
    try {
        switch (const WindowHidingBehaviour pooling = record->WindowDefinition()->PoolingBehaviour) {
        case WindowHidingBehaviour::Hide: controller->ShowWindowInternal(); break;
        case WindowHidingBehaviour::Deactivate: controller->ActivateWindow(); break;
        default: throw BadPooling(pooling);
        }
    } catch (...) {
        DispatchException(std::current_exception());
    }
}

void WindowManager::ClosedBehaviour(const RecordPtr& record, bool onPreload) {
    BaseWindowController* controller = record->WindowController();
    switch (const WindowHidingBehaviour pooling = record->WindowDefinition()->PoolingBehaviour) {
    case WindowHidingBehaviour::Hide: controller->HideWindowInternal(); break;
    case WindowHidingBehaviour::Deactivate: controller->DeactivateWindow(); break;
    default: throw BadPooling(pooling);
    }
    controller->OnWindowClosed(onPreload);
}

void WindowManager::OnWindowOpened(const RecordPtr& record) {
    // An immediate close of an opening window ends its open animation too: it never turns Opened.
    if (record->State() != WindowState::Opening) return;
    record->SetState(WindowState::Opened);
    _windowEventSignal.Dispatch(WindowEventType::Open, record);
    const BaseWindowController* controller = record->WindowController();
    if (controller != nullptr && controller->WindowOccludesView == WindowOccludingView::SinceOpened)
        UpdateOcclusionStates();
}

bool WindowManager::DropIfDestroyed(const RecordPtr& record) {
    if (record->WindowController() != nullptr) return false;
    // Destroyed from outside (a scene unload, say): nothing of it is left to open, show or close.
    RemoveFromOpened(record);
    _storage.RemoveWindowDetail(record);
    record->ClearAfterDestroy();
    if (_windowDetailInFocus == record) _windowDetailInFocus = nullptr;
    UpdateFocus();
    UpdateOcclusionStates();
    return true;
}

bool WindowManager::RemoveFromOpened(const RecordPtr& record) {
    auto found = std::find(_openedWindows.begin(), _openedWindows.end(), record);
    if (found == _openedWindows.end()) return false;
    _openedWindows.erase(found);
    return true;
}

WindowManager::Preparing* WindowManager::PreparingEntry(const RecordPtr& record) {
    auto found = std::find_if(_preparing.begin(), _preparing.end(),
                              [&record](const Preparing& p) { return p.record == record; });
    return found == _preparing.end() ? nullptr : &*found;
}

void WindowManager::ClearWindow(const RecordPtr& record) {
    // The window never opened: its openers' closed callbacks run once, with no result, after it is gone.
    auto closed = std::move(record->OnClosed);
    record->OnClosed.Clear();
    const auto noResult =
        std::make_shared<WindowReturnData>(record->WindowDefinition(), record->UniqueID(), ObjectValue{});
    BaseWindowController* controller = record->WindowController();
    engine::SceneObject* root = record->RootSceneObject();
    if (controller != nullptr) controller->RemoveFromParent();
    RemoveFromOpened(record);
    _storage.RemoveWindowDetail(record);
    if (DestroyWindowOnCrash) {
        engine::Object::DestroyImmediate(root);
    } else if (root != nullptr) {
        // Never left drawn or catching input until it goes at the end of the frame.
        if (controller != nullptr) {
            try {
                controller->HideWindowInternal();
            } catch (...) {
                _windowErrorSignal.Dispatch(std::current_exception());
            }
        }
        engine::Object::Destroy(root);
    }
    _pool.AddWindowDetailToPool(record);
    if (!closed.Empty()) closed.Invoke(noResult);
}

bool WindowManager::CloseWindow(const std::string& windowID, const ObjectValue& result) {
    return CloseWindow(GetOpenedWindow(windowID), result);
}

bool WindowManager::CloseWindow(const DefinitionPtr& windowDefinition, const ObjectValue& result) {
    return CloseWindow(GetOpenedWindow(windowDefinition), result);
}

bool WindowManager::CloseWindow(const RecordPtr& windowDetail, const ObjectValue& result) {
    if (!IsWindowOpened(windowDetail)) return false;
    // Refused while opening: the result must not wait on the record for a later close.
    if (windowDetail->State() == WindowState::Opening) return false;
    if (!result.IsNull()) {
        windowDetail->SetWindowReturnData(
            std::make_shared<WindowReturnData>(windowDetail->WindowDefinition(), windowDetail->UniqueID(), result));
    }
    return CloseWindowInternal(windowDetail);
}

bool WindowManager::CloseWindowImmediately(const std::string& windowID) {
    return CloseWindowImmediately(GetOpenedWindow(windowID));
}

bool WindowManager::CloseWindowImmediately(const DefinitionPtr& windowDefinition) {
    return CloseWindowImmediately(GetOpenedWindow(windowDefinition));
}

bool WindowManager::CloseWindowImmediately(const RecordPtr& windowDetail) {
    if (!IsWindowOpened(windowDetail)) return false;
    return CloseWindowImmediatelyInternal(windowDetail);
}

void WindowManager::CloseAllWindows() {
    const std::vector<RecordPtr> opened = _openedWindows;
    for (auto record = opened.rbegin(); record != opened.rend(); ++record) {
        if (IsWindowOpened(*record)) CloseWindowInternal(*record);
    }
}

void WindowManager::CloseAllWindowsImmediately() {
    const std::vector<RecordPtr> opened = _openedWindows;
    for (auto record = opened.rbegin(); record != opened.rend(); ++record) {
        if (IsWindowOpened(*record)) CloseWindowImmediatelyInternal(*record);
    }
}

void WindowManager::OnWindowCloseRequest(RecordPtr record, bool immediately) {
    if (immediately) {
        CloseWindowImmediately(record);
    } else if (IsWindowOpened(record)) {
        CloseWindowInternal(record);
    }
}

bool WindowManager::CloseWindowInternal(const RecordPtr& record) {
    if (DropIfDestroyed(record)) return false;
    if (Preparing* preparing = PreparingEntry(record)) {
        // Its closing starts now (the record keeps the closer's result) and ends after the preparation.
        preparing->closeRequested = true;
        record->SetState(WindowState::Closing);
        return true;
    }
    // A window still opening cannot be closed with animation.
    if (record->State() == WindowState::Closing || record->State() == WindowState::Opening) return false;
    record->SetState(WindowState::Closing);
    BaseWindowController* controller = record->WindowController();
    controller->OnWindowClosing();
    _windowEventSignal.Dispatch(WindowEventType::Closing, record);
    UpdateOcclusionStates();
    controller->WindowClosingHandler(ClosedStep(record));
    return true;
}

bool WindowManager::CloseWindowImmediatelyInternal(const RecordPtr& record) {
    if (DropIfDestroyed(record)) return false;
    if (Preparing* preparing = PreparingEntry(record)) {
        // Its closing starts now (the record keeps the closer's result) and ends after the preparation.
        preparing->closeRequested = true;
        record->SetState(WindowState::Closing);
        return true;
    }
    BaseWindowController* controller = record->WindowController();
    // Child windows first; each one's cleanup leaves this controller's children, hence the copy.
    if (HasChildWindow(*controller)) {
        const EventBehaviour::ChildList children = *controller->ChildEventBehaviors();
        for (const engine::Ref<EventBehaviour>& child : children) {
            if (auto* childWindow = dynamic_cast<BaseWindowController*>(child.Get()))
                childWindow->CloseWindowImmediately();
        }
    }
    if (record->State() == WindowState::Closing) {
        controller->EndClosingInProgress();
        return true;
    }
    record->SetState(WindowState::Closing);
    controller->OnWindowClosing();
    _windowEventSignal.Dispatch(WindowEventType::Closing, record);
    UpdateOcclusionStates();
    controller->WindowClosingImmediatelyHandler(ClosedStep(record));
    return true;
}

const Action& WindowManager::OpenedStep(const RecordPtr& record) {
    if (!record->OpenedStep) {
        record->OpenedStep = Action::FromLambda([this, weak = std::weak_ptr<WindowDetail>(record)] {
            if (const RecordPtr r = weak.lock()) OnWindowOpened(r);
        });
    }
    return record->OpenedStep;
}

const Action& WindowManager::ClosedStep(const RecordPtr& record) {
    if (!record->ClosedStep) {
        record->ClosedStep = Action::FromLambda([this, weak = std::weak_ptr<WindowDetail>(record)] {
            if (const RecordPtr r = weak.lock()) CleanupClosedWindow(r);
        });
    }
    return record->ClosedStep;
}

void WindowManager::CleanupClosedWindow(const RecordPtr& record) {
    if (!DropIfDestroyed(record)) CleanupClosedInstance(record);
    _windowEventSignal.Dispatch(WindowEventType::Closed, record);
    if (_openedWindows.empty()) _windowEventSignal.Dispatch(WindowEventType::AllClosed, nullptr);

    // Taken off the record before the callbacks run: one of them may reopen this pooled instance.
    WindowDetail::ReturnDataPtr data = record->WindowReturnData();
    record->SetWindowReturnData(nullptr);
    if (record->OnClosed.Empty()) return;
    auto listeners = std::move(record->OnClosed);
    record->OnClosed.Clear();
    if (!data) data = std::make_shared<WindowReturnData>(record->WindowDefinition(), record->UniqueID(), ObjectValue{});
    listeners.Invoke(data);
}

void WindowManager::CleanupClosedInstance(const RecordPtr& record) {
    ClosedBehaviour(record, false);
    BaseWindowController* controller = record->WindowController();
    controller->RemoveFromParent();
    RemoveFromOpened(record);
    UpdateFocus();

    const WindowPreloadSetting setting = record->WindowDefinition()->PreloadSetting;
    const bool pooled = (setting == WindowPreloadSetting::Preload || setting == WindowPreloadSetting::LoadAndStore) &&
                        PreloadEnabled && PreloadUserTurnedOn();
    record->SetState(pooled ? WindowState::Pooled : WindowState::Closed);
    // A window closed before it opened leaves its opener's opened callback behind: no later opener gets it.
    record->OnOpened.Clear();
    UpdateOcclusionStates();

    if (!pooled) {
        controller->OnWindowWillBeDestroyed();
        _storage.RemoveWindowDetail(record);
        engine::Object::Destroy(record->RootSceneObject());
        record->ClearAfterDestroy();
    }
}

void WindowManager::UpdateFocus() {
    const engine::RectTransform* main = MainUI.Get();
    if (main == nullptr || main->ChildCount() == 0) return;
    RecordPtr focus;
    for (std::size_t i = main->ChildCount(); i-- > 0;) {
        const engine::SceneObject* child = main->GetChild(i)->GetSceneObject();
        if (!child->ActiveSelf()) continue;
        RecordPtr record = OpenedRecordOf(*child);
        if (record && IsOpeningOrOpened(record->State())) {
            focus = std::move(record);
            break;
        }
    }
    if (focus && focus == _windowDetailInFocus && focus->HasFocus()) return;
    // Kept alive across the notifications, which may open or close windows.
    const RecordPtr previous = std::move(_windowDetailInFocus);
    _windowDetailInFocus = focus;
    if (previous && previous != focus) previous->SetHasFocus(false);
    if (focus) focus->SetHasFocus(true);
}

void WindowManager::UpdateOcclusionStates() {
    const engine::RectTransform* main = MainUI.Get();
    if (main == nullptr || main->ChildCount() == 0) return;
    bool covered = false;
    // By index, newest first: the hooks may open or close windows, and the walk goes on over what is left.
    for (std::size_t i = _openedWindows.size(); i-- > 0;) {
        if (i >= _openedWindows.size()) continue;
        const RecordPtr record = _openedWindows[i];
        BaseWindowController* controller = record->WindowController();
        if (controller == nullptr) continue;
        if (covered) {
            controller->SetIsOccluded(true);
            continue;
        }
        if (controller->IsOccluded()) {
            controller->ChangeOcclusionState(false);
            controller->OnWindowStateChange();
        }
        const WindowState state = record->State();
        covered = (controller->WindowOccludesView == WindowOccludingView::SinceOpening && IsOpeningOrOpened(state)) ||
                  (controller->WindowOccludesView == WindowOccludingView::SinceOpened && state == WindowState::Opened);
    }
    if (covered != _viewOccluded) {
        _viewOccluded = covered;
        _viewOcclusionChangeSignal.Dispatch(covered);
    }
    if (HideBottomUIWhenOccluded) {
        if (engine::Canvas* bottom = _bottomCanvas.Get()) bottom->SetEnabled(!covered);
    }
}

} // namespace quarnis
