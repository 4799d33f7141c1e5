/*
 * Drives the follower from the component's lifecycle and decides when a state change is delivered.
 * Until Start has run, changes are queued for the end of the frame; after that they are delivered
 * directly.
 */
#include "economy/timers/BaseTimerController.h"

#include "core/extensions/ComponentExtensions.h"
#include "core/services/AGame.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Ref.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(BaseTimerController, "Vanto.Timers.BaseTimerController", "Vanto", engine::ScriptBehaviour);

void BaseTimerController::SetTimerID(const std::string& timerID) {
    StoreTimerID(timerID);
    UpdateState(true);
}

void BaseTimerController::Awake() {
    TimerManager();
    if (_timerID.empty()) return;
    ForgetEntry();
    UpdateState(true);
}

void BaseTimerController::Start() {
    // With no id, Undefined is signalled directly here, without passing through OnStateChange.
    if (TimerID().empty()) DispatchStateSignal(TimerState::Undefined);
    _initialized = true;
}

void BaseTimerController::OnEnable() {
    if (_initialized) {
        ForgetEntry();
        UpdateState(true);
    }
    UpdateState(true);
}

void BaseTimerController::OnDisable() { ClearFollower(); }

void BaseTimerController::DispatchStateChanged(TimerState oldState, TimerState newState) {
    AGame* game = AGame::Instance();
    // Without a game there is nothing to queue on, so the change is delivered at once even before
    // Start.
    if (_initialized || game == nullptr) {
        DispatchNow(oldState, newState);
        return;
    }
    // The controller may be destroyed before the frame ends.
    engine::Ref<BaseTimerController> self(this);
    ComponentExtensions::InvokeOnEndOfFrame(*game, [self, oldState, newState] {
        if (BaseTimerController* controller = self.Get()) controller->DispatchNow(oldState, newState);
    });
}

void BaseTimerController::DispatchNow(TimerState oldState, TimerState newState) {
    // The subclass hook runs before the signal, so signal listeners find the subclass already
    // updated.
    OnStateChange(oldState, newState);
    DispatchStateSignal(newState);
}

} // namespace quarnis
