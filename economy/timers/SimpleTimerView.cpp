/*
 * Connects a timer listener to the shared display code: state signals go to UpdateState, and each
 * time update pulls the remaining time from the listener. Awake and UpdateTimerListener subscribe,
 * OnDestroy unsubscribes.
 */
#include "economy/timers/SimpleTimerView.h"

#include "core/extensions/ComponentExtensions.h"
#include "core/services/AGame.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Ref.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(SimpleTimerView, "Vanto.Timers.SimpleTimerView", "Vanto", AViewBehaviour);

SimpleTimerView::SimpleTimerView() : timerListener(std::make_shared<TimerListener>()) {}

void SimpleTimerView::Awake() {
    TimerDisplayBehaviour::Awake();
    if (!timerListener) return;
    timerListener->Enable();
    timerListener->SignalOnTimerStateChange().AddListener(StateListener());
}

void SimpleTimerView::UpdateTimerListener(std::shared_ptr<TimerListener> listener) {
    if (timerListener) {
        timerListener->SignalOnTimerStateChange().RemoveAllListeners();
        timerListener->Disable();
    }
    // A null listener is accepted and leaves the view following nothing.
    timerListener = std::move(listener);
    if (!timerListener) return;
    timerListener->Enable();
    timerListener->SignalOnTimerStateChange().AddListener(StateListener());
}

void SimpleTimerView::OnShow() {
    TimerDisplayBehaviour::OnShow();
    AGame* game = AGame::Instance();
    if (game == nullptr) return;
    // The view may be destroyed before the frame ends, so the callback holds a Ref and resolves it
    // then, reading whichever listener is current.
    engine::Ref<SimpleTimerView> self(this);
    ComponentExtensions::InvokeOnEndOfFrame(*game, [self] {
        SimpleTimerView* view = self.Get();
        if (view != nullptr && view->timerListener) view->UpdateState(view->timerListener->State());
    });
}

void SimpleTimerView::OnHide() {
    TimerDisplayBehaviour::OnHide();
    // The state signal stays connected, so a Running change while hidden starts the refresh again.
    StopRefresh(true);
}

void SimpleTimerView::OnDestroy() {
    if (timerListener) timerListener->SignalOnTimerStateChange().RemoveListener(StateListener());
    TimerDisplayBehaviour::OnDestroy();
}

void SimpleTimerView::DoTimeUpdate() {
    if (timerListener) ShowTimeSpan(timerListener->GetRemainingTimeSpan());
}

} // namespace quarnis
