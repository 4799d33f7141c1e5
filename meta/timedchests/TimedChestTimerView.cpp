/*
 * Ties the view to its timer controller only while it is shown: OnShow starts listening and OnHide
 * stops, both after the base class has run. Time refreshes are passed on through TimeUpdated.
 */
#include "meta/timedchests/TimedChestTimerView.h"

#include "economy/timers/BaseTimerController.h"
#include "economy/timers/TimerState.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Ref.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(TimedChestTimerView, "Quarnis.TimedChestTimerView", "Quarnis", TimerView);

void TimedChestTimerView::OnShow() {
    TimerDisplayBehaviour::OnShow();
    BaseTimerController* controller = GetBaseTimerController();
    if (controller == nullptr) return;
    Listen(*controller);
    // Listening covers later changes, so the present state is applied by hand.
    if (UpdateTimerOnShow) UpdateState(controller->State());
}

void TimedChestTimerView::OnHide() {
    TimerDisplayBehaviour::OnHide();
    BaseTimerController* controller = GetBaseTimerController();
    if (controller == nullptr) return;
    StopListening(*controller);
    if (UpdateTimerOnShow) UpdateState(TimerState::Undefined);
}

void TimedChestTimerView::DoTimeUpdate() {
    // A listener of the base's event may destroy this view.
    engine::Ref<TimedChestTimerView> self(this);
    TimerView::DoTimeUpdate();
    // The signal is a member, so it may be touched only while the view still exists.
    if (self.Get() != nullptr) TimeUpdated.Dispatch();
}

} // namespace quarnis
