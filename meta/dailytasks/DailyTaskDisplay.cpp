/*
 * Shows one task's price and state and turns a payment into a run. Signals from the buttons, the
 * task and the scene's button pack meet in UpdateState, which derives the picture from the task
 * and one confirmation flag, so callers change the flag or the task and then refresh. A payment
 * leads through StartRun to a routine that spans several frames.
 */
#include "meta/dailytasks/DailyTaskDisplay.h"

#include "runs/run/GameLevelManager.h"

#include "view/hub/ALevelLoadingOverlay.h"
#include "view/hub/WindowExtensions.h"

#include "persistence/audio/VolumeManager.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/routines/Waits.h"

#include <algorithm>
#include <string>

namespace quarnis {

ENGINE_REGISTER_TYPE(DailyTaskDisplay, "Quarnis.DailyTaskDisplay", "Quarnis", ParentViewBehaviour);

namespace {
using Click = base::runtime::Delegate<void()>;
using Pressed = base::signals::Signal<engine::Button*>::Callback;
using Changed = base::signals::Signal<>::Callback;
using Paid = base::signals::Signal<SuccessfulPaymentType>::Callback;

const char* StateName(DailyTaskState state) {
    switch (state) {
    case DailyTaskState::Ready: return "Ready";
    case DailyTaskState::Completed: return "Completed";
    case DailyTaskState::Locked: break;
    }
    // Locked, and a value outside the enum, end here, so the result is never null and can be
    // turned into a string.
    return "Locked";
}
} // namespace

void DailyTaskDisplay::Awake() {
    ParentViewBehaviour::Awake();
    _ownButtons = GetComponentsInChildren<engine::Button>(true);
    if (engine::Button* button = openConfirmButton.Get())
        button->OnClick().AddListener(Click::Bind(this, &DailyTaskDisplay::ToggleConfirm));
    if (SceneButtonPack* pack = screenButtonsPack.Get())
        pack->ButtonPressed.AddListener(Pressed::Bind(this, &DailyTaskDisplay::OnSceneButtonPressed));
    // Subscribing comes before the first refresh, so a state change from here on redraws the
    // display.
    _listenedTask = taskDefinition;
    if (_listenedTask) _listenedTask->StateChanged().AddListener(Changed::Bind(this, &DailyTaskDisplay::UpdateState));
    _listenedButton = priceButton;
    if (UniversalPriceButton* button = _listenedButton.Get())
        button->PaymentSuccessful.AddListener(Paid::Bind(this, &DailyTaskDisplay::OnPaid));
    UpdateState();
}

void DailyTaskDisplay::OnDestroy() {
    if (engine::Button* button = openConfirmButton.Get())
        button->OnClick().RemoveListener(Click::Bind(this, &DailyTaskDisplay::ToggleConfirm));
    if (SceneButtonPack* pack = screenButtonsPack.Get())
        pack->ButtonPressed.RemoveListener(Pressed::Bind(this, &DailyTaskDisplay::OnSceneButtonPressed));
    if (_listenedTask)
        _listenedTask->StateChanged().RemoveListener(Changed::Bind(this, &DailyTaskDisplay::UpdateState));
    if (UniversalPriceButton* button = _listenedButton.Get())
        button->PaymentSuccessful.RemoveListener(Paid::Bind(this, &DailyTaskDisplay::OnPaid));
    _listenedTask = nullptr;
    _listenedButton = {};
    ParentViewBehaviour::OnDestroy();
}

// Closing the confirmation here makes the next showing start from the task's own state.
void DailyTaskDisplay::OnHide() {
    ParentViewBehaviour::OnHide();
    SetConfirmState(false);
}

void DailyTaskDisplay::SetConfirmState(bool opened) {
    _confirmOpened = opened;
    UpdateState();
}

// The prices are set even while the confirmation is open or displayState is missing. For a Ready
// task the first toggle applies "ConfirmStart" and the second "Ready" again; without a task the
// price is null and the state Locked.
void DailyTaskDisplay::UpdateState() {
    const std::shared_ptr<IUniversalPrice> price = taskDefinition ? taskDefinition->CurrentStartPrice() : nullptr;
    if (UniversalPriceButton* button = priceButton.Get()) button->SetPrice(price);
    if (UniversalPriceDisplay* display = priceDisplay.Get()) display->SetPrice(price);
    AMultiStateBehaviour* state = displayState.Get();
    if (state == nullptr) return;
    if (_confirmOpened)
        state->ApplyState(std::string(ConfirmStartState));
    else
        state->ApplyState(
            std::string(StateName(taskDefinition ? taskDefinition->CurrentState() : DailyTaskState::Locked)));
}

void DailyTaskDisplay::OnSceneButtonPressed(engine::Button* button) {
    if (!_confirmOpened) return;
    // Own buttons are left out so that paying, or the opening button when it lies under this
    // display, does not also close the confirmation through this path.
    if (std::find(_ownButtons.begin(), _ownButtons.end(), button) != _ownButtons.end()) return;
    SetConfirmState(false);
}

void DailyTaskDisplay::StartRun() { StartRoutine(StartTaskRoutine()); }

// The run's room is built behind the overlay, so the task starts only once the overlay is opaque.
engine::Routine DailyTaskDisplay::StartTaskRoutine() {
    if (VolumeManager* volume = Service<VolumeManager>()) volume->DisableMenuMusic();
    WindowExtensions* hub = Service<WindowExtensions>();
    // A Ref rather than a plain pointer, because the overlay is used again after the routine has
    // been suspended.
    engine::Ref<ALevelLoadingOverlay> overlay(hub != nullptr ? hub->LevelLoadingOverlay() : nullptr);
    if (ALevelLoadingOverlay* fading = overlay.Get()) fading->FadeIn();
    co_await engine::NextFrame{};
    // The service is looked up afresh, since it may have changed during the frame that passed.
    if (WindowExtensions* now = Service<WindowExtensions>()) {
        now->SetNavigationVisibility(false);
        now->SetRequiredCurrencies(nullptr);
    }
    // The overlay is resolved at each check: one that is missing or gone ends the wait, and the
    // run starts without it.
    co_await engine::While{[overlay] { return overlay.Get() != nullptr && overlay.Get()->IsFading(); }};
    if (GameLevelManager* run = Service<GameLevelManager>()) run->StartDailyTask(taskDefinition);
}

} // namespace quarnis
