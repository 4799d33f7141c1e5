/*
 * Carries a window through opening, hiding, showing and closing as the window service calls it. An
 * animated opening or closing ends through the animation controller's signals, while one without
 * an animation controller runs the same finishing step directly. Close requests from game code,
 * the back key or a close event leave through one signal, so the controller does not carry out the
 * closing itself. Awake has to come before these calls, since it fetches the components and starts
 * listening to the animation.
 */
#include "view/windows/BaseWindowController.h"

#include "view/windows/ACustomReturnValue.h"
#include "view/windows/CloseWindowEvent.h"
#include "view/windows/WindowManager.h"
#include "view/windows/backdrop/WindowBlurredBackground.h"

#include "core/extensions/ComponentExtensions.h"
#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/assets/InvalidCastException.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"

#include <utility>

namespace quarnis {

ENGINE_REGISTER_TYPE(BaseWindowController, "Vanto.Windows.BaseWindowController", "Vanto", BaseParentViewBehaviour);

namespace {

// Runs a one-shot action after taking it out of its slot, so that it may set a new one.
void RunOnce(AWindowAnimationController::Action& slot) {
    AWindowAnimationController::Action action = std::move(slot);
    // The move alone is not relied on to leave the slot empty; a leftover action would run again
    // at the next finish.
    slot = {};
    if (action) action();
}

} // namespace

// The signal exists from construction, so a listener can be added before Awake has run.
BaseWindowController::BaseWindowController() { _closeRequestSignal.emplace(); }

BaseWindowController::~BaseWindowController() = default;

void BaseWindowController::Awake() {
    BaseParentViewBehaviour::Awake();
    engine::CanvasGroup* group = ComponentExtensions::GetOrAddComponent<engine::CanvasGroup>(*this);
    group->SetAlpha(1.0f);
    _canvasGroup = group;
    _graphicRaycaster = ComponentExtensions::GetOrAddComponent<engine::GraphicRaycaster>(*this);
    // An assigned controller wins over one found on the object. The search comes before listening,
    // so a controller found here gets its listeners too.
    if (!AnimationController) AnimationController = GetComponent<AWindowAnimationController>();
    ListenToAnimationController(true);
}

void BaseWindowController::OnDestroy() {
    BaseParentViewBehaviour::OnDestroy();
    _canvasGroup.Reset();
    _graphicRaycaster.Reset();
    // Needs AnimationController still set, as the listeners are taken off the controller they were
    // added to.
    ListenToAnimationController(false);
    OpenFinishedCallback = {};
    _serviceStep = {};
    _uniqueWindowID = -1;
    if (AWindowBlurredBackground* backdrop = BlurredBackground.Get()) backdrop->ReleaseBackground();
    BlurredBackground.Reset();
    if (_closeRequestSignal) _closeRequestSignal->RemoveAllListeners();
    _closeRequestSignal.reset();
}

void BaseWindowController::ListenToAnimationController(bool listen) {
    AWindowAnimationController* animation = Animation();
    if (animation == nullptr) return;
    // Removal builds new callbacks from the same object and method, and relies on them comparing
    // equal to those added earlier.
    const auto opened = base::signals::Signal<>::Callback::Bind(this, &BaseWindowController::OpenFinishedStep);
    const auto closed = base::signals::Signal<>::Callback::Bind(this, &BaseWindowController::CloseFinishedStep);
    if (listen) {
        animation->OnOpenAnimationFinishedSignal.AddListener(opened);
        animation->OnCloseAnimationFinishedSignal.AddListener(closed);
    } else {
        animation->OnOpenAnimationFinishedSignal.RemoveListener(opened);
        animation->OnCloseAnimationFinishedSignal.RemoveListener(closed);
    }
}

void BaseWindowController::Dispatch(std::exception_ptr exception) {
    if (WindowManager* service = Service<WindowManager>()) {
        service->DispatchException(std::move(exception));
        return;
    }
    std::rethrow_exception(exception);
}

void BaseWindowController::SetIsOccluded(bool occluded) {
    // A repeated value stops here. A second hide would save the already cleared BlocksRaycasts
    // flag, and the next show would then restore false.
    if (occluded == _isOccluded) return;
    ChangeOcclusionState(occluded);
    OnWindowStateChange();
}

// Runs its hooks even when the value is unchanged, unlike SetIsOccluded. The ready check is last,
// so OnWindowReady follows the focus and state hooks.
void BaseWindowController::SetHasFocus(bool hasFocus) {
    _hasFocus = hasFocus;
    OnWindowFocusChange(hasFocus);
    OnWindowStateChange();
    ReadyCheck();
}

// Does not run the ready check: a window that becomes Opened while it has focus turns ready at the
// next SetHasFocus or at the end of its opening.
void BaseWindowController::SetState(WindowState state) {
    _state = state;
    OnWindowStateChange();
}

void BaseWindowController::SetInteractive(bool interactive) {
    _interactive = interactive;
    UpdateInteractiveState();
}

void BaseWindowController::UpdateInteractiveState() {
    engine::CanvasGroup* group = _canvasGroup.Get();
    if (group == nullptr) return;
    const AWindowAnimationController* animation = Animation();
    // With SetInteractive(true) during an opening animation the group stays non-interactable,
    // until OpenFinishedStep computes this again.
    group->SetInteractable(IsViewVisible() && _interactive && (animation == nullptr || !animation->IsAnimating()));
}

void BaseWindowController::WindowWillOpen(WindowHidingBehaviour hidingBehaviour) {
    // Clearing both flags lets OnWindowReady run again for a window that is reopened.
    _hasFocus = false;
    _windowReady = false;
    const WindowManager* service = Service<WindowManager>();
    AWindowBlurredBackground* backdrop = BlurredBackground.Get();
    if ((service != nullptr && service->DisableBlurredBackgrounds) || backdrop == nullptr) return;
    float alpha = 0.0f;
    engine::CanvasGroup* group = _canvasGroup.Get();
    // A window pooled by hiding must not be captured in its own backdrop.
    if (hidingBehaviour == WindowHidingBehaviour::Hide && group != nullptr) {
        alpha = group->Alpha();
        group->SetAlpha(0.0f);
    }
    backdrop->SetEnabled(true);
    if (auto* blurred = dynamic_cast<WindowBlurredBackground*>(backdrop); blurred != nullptr && service != nullptr) {
        // The mask is the complement of the ignored layers: an ignore value of 4, bit 2, leaves
        // every bit set except bit 2.
        blurred->LayerMask = engine::LayerMask(~service->BlurredBackgroundIgnoreLayers.value);
    }
    backdrop->CreateBackground();
    // An alpha of 1 goes to 0 for the capture and back to 1 here, while a window already at 0
    // stays at 0.
    if (alpha > 0.0f && group != nullptr) group->SetAlpha(alpha);
}

void BaseWindowController::HideWindowInternal() {
    HideWindow();
    if (AWindowBlurredBackground* backdrop = BlurredBackground.Get()) backdrop->SetEnabled(false);
    if (engine::CanvasGroup* group = _canvasGroup.Get()) {
        // Read before it is cleared below, so that ShowWindowInternal can put the earlier value
        // back.
        _savedBlocksRaycasts = group->BlocksRaycasts();
        group->SetAlpha(0.0f);
        group->SetBlocksRaycasts(false);
    }
    if (engine::GraphicRaycaster* raycaster = _graphicRaycaster.Get()) raycaster->SetEnabled(false);
    // The window is the root of its view tree and so passes itself as the parent. The interactive
    // update reads IsViewVisible and therefore follows this call.
    OnHideView(this);
    UpdateInteractiveState();
}

void BaseWindowController::ShowWindowInternal() {
    if (engine::CanvasGroup* group = _canvasGroup.Get()) {
        group->SetAlpha(1.0f);
        group->SetBlocksRaycasts(_savedBlocksRaycasts);
    }
    if (engine::GraphicRaycaster* raycaster = _graphicRaycaster.Get()) raycaster->SetEnabled(true);
    ShowWindow();
    OnShowView(this);
    UpdateInteractiveState();
    if (AWindowBlurredBackground* backdrop = BlurredBackground.Get()) backdrop->SetEnabled(true);
}

void BaseWindowController::DeactivateWindow() { GetSceneObject()->SetActive(false); }

void BaseWindowController::ActivateWindow() { GetSceneObject()->SetActive(true); }

bool BaseWindowController::WindowOpeningHandler(Action openingFinishedCallback) {
    // Stored before anything starts, because OpenFinishedStep takes it from this slot and the
    // finished signal may arrive before StartOpenAnimation returns.
    _serviceStep = std::move(openingFinishedCallback);
    AWindowAnimationController* animation = Animation();
    if (animation == nullptr) {
        OpenFinishedStep();
        return false;
    }
    if (engine::CanvasGroup* group = _canvasGroup.Get()) group->SetBlocksRaycasts(true);
    // The callback is left empty because the finished signal already leads to OpenFinishedStep,
    // which runs the stored action.
    animation->StartOpenAnimation({});
    UpdateInteractiveState();
    return true;
}

void BaseWindowController::WindowOpeningImmediatelyHandler(Action openingFinishedCallback) {
    _serviceStep = std::move(openingFinishedCallback);
    // Jumping to the opened look raises no signal, so the finishing step has to be called
    // directly.
    if (AWindowAnimationController* animation = Animation()) animation->SetToOpenedState();
    OpenFinishedStep();
}

// The common end of animated and immediate openings. If OnWindowOpened throws and Dispatch
// returns, the remaining steps still run. The service's action goes before the window's own
// callback, and the ready check is last so that it sees any state or focus they have set.
void BaseWindowController::OpenFinishedStep() {
    if (engine::CanvasGroup* group = _canvasGroup.Get()) group->SetBlocksRaycasts(true);
    UpdateInteractiveState();
    try {
        OnWindowOpened();
    } catch (...) {
        Dispatch(std::current_exception());
    }
    RunOnce(_serviceStep);
    RunOnce(OpenFinishedCallback);
    ReadyCheck();
}

void BaseWindowController::ReadyCheck() {
    if (_windowReady || _state != WindowState::Opened || !_hasFocus) return;
    // Set before the hook, so a SetHasFocus(true) made inside OnWindowReady does not run it a
    // second time.
    _windowReady = true;
    try {
        OnWindowReady();
    } catch (...) {
        Dispatch(std::current_exception());
    }
}

void BaseWindowController::ChangeOcclusionState(bool newState) {
    _isOccluded = newState;
    // The hook sees the new occlusion value while the window has not yet been hidden, shown or
    // switched.
    OnWindowOccludedChange(newState);
    switch (ActionOnBeingOccluded) {
    case WindowOccludedAction::Hide:
        if (newState) {
            HideWindowInternal();
        } else {
            ShowWindowInternal();
        }
        break;
    case WindowOccludedAction::Deactivate:
        if (newState) {
            DeactivateWindow();
        } else {
            ActivateWindow();
        }
        break;
    case WindowOccludedAction::None: break;
    }
}

// Without an animation controller the callback runs first and CloseFinishedStep after it.
// Otherwise the callback goes to the animation, and CloseFinishedStep is reached through the close
// signal.
void BaseWindowController::WindowClosingHandler(Action closingFinishedCallback) {
    AWindowAnimationController* animation = Animation();
    if (animation == nullptr) {
        if (closingFinishedCallback) closingFinishedCallback();
        CloseFinishedStep();
        return;
    }
    if (engine::CanvasGroup* group = _canvasGroup.Get()) group->SetInteractable(false);
    animation->StartCloseAnimation(std::move(closingFinishedCallback));
}

void BaseWindowController::WindowClosingImmediatelyHandler(Action closingFinishedCallback) {
    if (engine::CanvasGroup* group = _canvasGroup.Get()) group->SetInteractable(false);
    if (AWindowAnimationController* animation = Animation()) animation->FinishAnimation();
    if (closingFinishedCallback) closingFinishedCallback();
    CloseFinishedStep();
}

// Only cuts the animation short; the closing then completes through the animation's own reports,
// including the callback given to WindowClosingHandler.
void BaseWindowController::EndClosingInProgress() {
    if (AWindowAnimationController* animation = Animation()) animation->FinishAnimation();
}

void BaseWindowController::CloseFinishedStep() {
    if (engine::CanvasGroup* group = _canvasGroup.Get()) group->SetBlocksRaycasts(false);
    if (AWindowBlurredBackground* backdrop = BlurredBackground.Get()) backdrop->ReleaseBackground();
}

void BaseWindowController::HandleBackKeyPress() {
    if (!CloseWindowOnBackPress) return;
    if (ReturnValue) {
        CloseWindow(ReturnValue->GetValue());
    } else {
        CloseWindow();
    }
}

// Only raises the request, with false meaning an animated close. After OnDestroy there is no
// signal, so nothing happens and the callback is not called.
void BaseWindowController::CloseWindow(const ObjectValue& result, const WindowDetail::ClosedCallback& onCloseCallback) {
    if (_closeRequestSignal) _closeRequestSignal->Dispatch(false, result, onCloseCallback);
}

void BaseWindowController::CloseWindowImmediately(const ObjectValue& result,
                                                  const WindowDetail::ClosedCallback& onCloseCallback) {
    if (_closeRequestSignal) _closeRequestSignal->Dispatch(true, result, onCloseCallback);
}

std::shared_ptr<WindowDetail> BaseWindowController::GetOpenedWindowDetail() const {
    const WindowManager* service = Service<WindowManager>();
    return service != nullptr ? service->GetOpenedWindow(_uniqueWindowID) : nullptr;
}

void BaseWindowController::HandleGameEvent(std::string_view eventID, bool& stopPropagation, const ObjectValue& param) {
    if (eventID != CloseWindowEvent::EventName) {
        stopPropagation = false;
        return;
    }
    // A close event stops here even when its parameter is not a CloseWindowEvent, in which case no
    // close is requested. Other events travel on.
    stopPropagation = true;
    const CloseWindowEvent* request = param.Cast<CloseWindowEvent>();
    if (request == nullptr) return;
    if (request->Immediately()) {
        CloseWindowImmediately(request->Result());
    } else {
        CloseWindow(request->Result());
    }
}

} // namespace quarnis
