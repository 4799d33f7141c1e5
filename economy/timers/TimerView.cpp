/*
 * Shows the remaining time of a controller's timer while the view is visible. Showing the view
 * starts listening to the controller and takes over its state; hiding it stops that and sets
 * Undefined. Each time update runs the callbacks first and then draws the span.
 */
#include "economy/timers/TimerView.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Ref.h"

#include <memory>

namespace quarnis {

ENGINE_REGISTER_TYPE(TimerView, "Vanto.Timers.TimerView", "Vanto", AViewBehaviour);

void TimerView::SetBaseTimerController(BaseTimerController* controller) {
    // The old controller is released before the reference is overwritten, as it could not be
    // reached afterwards.
    if (BaseTimerController* old = _baseTimerController.Get()) StopListening(*old);
    _baseTimerController = controller;
    if (controller == nullptr) {
        if (IsVisible()) UpdateState(TimerState::Undefined);
        return;
    }
    // A hidden view only stores the controller; OnShow does the listening and the state update
    // later.
    if (!IsVisible()) return;
    Listen(*controller);
    UpdateState(controller->State());
}

void TimerView::OnShow() {
    TimerDisplayBehaviour::OnShow();
    BaseTimerController* controller = _baseTimerController.Get();
    if (controller == nullptr) return;
    Listen(*controller);
    UpdateState(controller->State());
}

void TimerView::OnHide() {
    TimerDisplayBehaviour::OnHide();
    BaseTimerController* controller = _baseTimerController.Get();
    if (controller == nullptr) return;
    StopListening(*controller);
    UpdateState(TimerState::Undefined);
}

void TimerView::OnDestroy() {
    if (BaseTimerController* controller = _baseTimerController.Get()) StopListening(*controller);
    TimerDisplayBehaviour::OnDestroy();
}

void TimerView::DoTimeUpdate() {
    if (TimeUpdateEvent) {
        // A callback may destroy this view or its controller.
        engine::Ref<TimerView> self(this);
        // This copy keeps the event alive while it runs, even if a callback replaces the member or
        // destroys the view.
        std::shared_ptr<quarnis::TimeUpdateEvent> event = TimeUpdateEvent;
        event->Invoke(_baseTimerController.Get());
        if (self.Get() == nullptr) return;
    }
    // The controller is read again, because a callback may have swapped or destroyed it.
    if (BaseTimerController* controller = _baseTimerController.Get()) ShowTimeSpan(controller->GetRemainingTimeSpan());
}

void TimerView::RefreshTick() {
    if (_baseTimerController.Get() != nullptr) DoTimeUpdate();
}

} // namespace quarnis
