/*
 * Turns the offer id saved for a slot and the state of its timer into the view state the player
 * sees. Each refresh runs ReadOffer, which takes the id from the save and resolves it through the
 * manager; UpdateDisplay then lets DetermineState choose the preset. The price and click listeners
 * last from Awake to OnDestroy, while the timer listener is added in OnShow and dropped in OnHide.
 * Until Register has stored the manager no offer can be resolved, so a slot shown earlier appears
 * empty even if the save holds a chest for it.
 */
#include "meta/timedchests/ChestSlotController.h"

#include "meta/timedchests/TimedChestContext.h"
#include "meta/timedchests/TimedChestsManager.h"

#include "economy/records/ICurrencyAmount.h"

#include "meta/records/TimedChestsSO.h"
#include "persistence/audio/SoundModel.h"
#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/SaveData.h"
#include "view/behaviours/ObjectValue.h"
#include "view/windows/IWindowManager.h"

#include "core/data/DateTimeHelper.h"
#include "core/services/AGame.h"
#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/audio/SoundMiddleware.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ChestSlotController, "Quarnis.ChestSlotController", "Quarnis", ParentViewBehaviour);

namespace {
using ManagerCallback = base::runtime::Delegate<void(TimedChestsManager*)>;
} // namespace

void ChestSlotController::Awake() {
    ParentViewBehaviour::Awake();
    AGame::WhenService<TimedChestsManager>()->Then(ManagerCallback::Bind(this, &ChestSlotController::Register));
    // The timer takes the same id as the save record, so Prefix and Position have to be set before
    // Awake: with "Slot" and 2 both are found under "Slot2".
    if (BaseTimerController* timer = chestTimer.Get()) timer->SetTimerID(UniqueID());
    if (TimedChestTimerView* view = timerView.Get()) view->TimeUpdated.AddListener(PriceListener());
    if (engine::Button* button = OpenExchange.Get()) button->OnClick().AddListener(ClickListener());
}

void ChestSlotController::OnDestroy() {
    // The callback may still be waiting for the service; dropping it keeps the manager from being
    // handed to a destroyed slot.
    AGame::WhenService<TimedChestsManager>()->RemoveListener(
        ManagerCallback::Bind(this, &ChestSlotController::Register));
    if (TimedChestsManager* manager = _manager.Get()) manager->UnRegisterController(this);
    _manager = nullptr;
    if (TimedChestTimerView* view = timerView.Get()) view->TimeUpdated.RemoveListener(PriceListener());
    if (engine::Button* button = OpenExchange.Get()) button->OnClick().RemoveListener(ClickListener());
    // Uses the timer that was really subscribed to. OnHide clears this reference, so the branch
    // acts only when the slot is destroyed while shown.
    if (BaseTimerController* timer = _listenedTimer.Get())
        timer->SignalOnTimerStateChange().RemoveListener(TimerStateListener());
    _listenedTimer = nullptr;
    ParentViewBehaviour::OnDestroy();
}

void ChestSlotController::Register(TimedChestsManager* manager) {
    // A repeated delivery of the same manager is ignored, so the slot is not registered twice.
    if (manager == nullptr || manager == _manager.Get()) return;
    _manager = manager;
    manager->RegisterController(this);
}

// Gives an empty id until the save is loaded, so IsEmpty is true till then. An entry in the first
// registry wins outright, and the timed chest state is not consulted after it.
std::string ChestSlotController::SavedOfferID() const {
    if (!SaveData::IsLoaded()) return std::string();
    AppDataSO* app = SaveData::AppData();
    const std::string id = UniqueID();
    if (const std::string* legacy = app->GetChestsOfferConfig(id)) return *legacy;
    const TimedChestReward* record = app->TimedChests().GetChestsOfferConfig(id);
    return record ? record->OfferID() : std::string();
}

// Without a timer controller the answer is NotRunning, so a slot with an offer but no timer counts
// as closed.
TimerState ChestSlotController::TimerStateNow() const {
    const BaseTimerController* timer = chestTimer.Get();
    return timer ? timer->State() : TimerState::NotRunning;
}

bool ChestSlotController::IsRunning() const { return TimerStateNow() == TimerState::Running; }

bool ChestSlotController::IsClosed() const { return !IsEmpty() && TimerStateNow() == TimerState::NotRunning; }

bool ChestSlotController::IsReadyToClaim() const { return !IsEmpty() && TimerStateNow() == TimerState::Expired; }

bool ChestSlotController::RemoveTimer() {
    BaseTimerController* timer = chestTimer.Get();
    return timer != nullptr && timer->RemoveTimer();
}

// The order of the tests matters. If slot 1 is Running and slot 2 has not started, slot 2 gives
// InstantClaim, while slot 1 skips that test and gives Running. The test also comes before
// IsEmpty, so an empty slot gives InstantClaim too; UpdateDisplay avoids this by asking only once
// it has an offer.
TimeChestState ChestSlotController::DetermineState() const {
    const TimedChestsManager* manager = _manager.Get();
    const TimerState state = TimerStateNow();
    if (manager != nullptr && manager->IsAnyChestRunning() && state != TimerState::Running &&
        state != TimerState::Expired)
        return TimeChestState::InstantClaim;
    if (state == TimerState::Running) return TimeChestState::Running;
    if (state == TimerState::Expired) return TimeChestState::ReadyToClaim;
    if (IsEmpty()) return TimeChestState::EmptySlot;
    return TimeChestState::NotRunning;
}

void ChestSlotController::ReadOffer() {
    _currentOfferID = SavedOfferID();
    TimedChestsManager* manager = _manager.Get();
    _offerDefinition = manager && !_currentOfferID.empty() ? manager->GetChestOfferByID(_currentOfferID) : nullptr;
}

void ChestSlotController::OnShow() {
    ReadOffer();
    if (_offerDefinition) {
        // Comparing with _listenedTimer prevents a second subscription if the slot is shown again
        // without being hidden.
        if (BaseTimerController* timer = chestTimer.Get(); timer != nullptr && timer != _listenedTimer.Get()) {
            timer->SignalOnTimerStateChange().AddListener(TimerStateListener());
            _listenedTimer = timer;
        }
        UpdateDisplay();
    } else {
        ApplyState(EmptyStateID);
    }
    if (_hasNewChest) {
        if (const SoundModel* sounds = SoundModel::Instance())
            if (!sounds->ChestFlyin.empty()) engine::SoundMiddleware::PlaySoundOnce(sounds->ChestFlyin);
        if (engine::Animator* animator = ChestFlyin.Get()) animator->SetTrigger(FLYIN);
        // Cleared even when the sound or the animator is absent, so a later show does not replay
        // the fly-in.
        _hasNewChest = false;
    }
    ParentViewBehaviour::OnShow();
    // The state was chosen before the base class handled the show; applying it again leaves the
    // switcher in that state whatever the base call did.
    if (MultiStatePresetBehaviour* switcher = StateSwitcher.Get()) switcher->ApplyState(_currentStateID);
}

void ChestSlotController::OnHide() {
    if (BaseTimerController* timer = _listenedTimer.Get())
        timer->SignalOnTimerStateChange().RemoveListener(TimerStateListener());
    _listenedTimer = nullptr;
    ParentViewBehaviour::OnHide();
}

void ChestSlotController::UpdateDisplay() {
    // A chest claimed while the slot is shown leaves its record removed and its timer expired: read
    // again, it shows empty rather than a chest that could be claimed twice.
    ReadOffer();
    if (!_offerDefinition) {
        ApplyState(EmptyStateID);
        return;
    }
    if (engine::SceneObject* chest = Chest.Get()) chest->SetActive(true);
    if (engine::Image* closed = ClosedChest.Get()) closed->SetSprite(_offerDefinition->GetClosedSprite());
    if (engine::Image* opened = OpenedChest.Get()) opened->SetSprite(_offerDefinition->GetOpenedSprite());
    // Running sets no price here, because the ribbon follows TimeUpdated through SetPrice.
    // InstantClaim sets it at once, as this slot's own timer is not running.
    switch (DetermineState()) {
    case TimeChestState::Running: ApplyState(RunningStateID); return;
    case TimeChestState::ReadyToClaim: ApplyState(ReadyToClaimStateID); return;
    case TimeChestState::InstantClaim:
        SetPrice();
        ApplyState(InstantClaimStateID);
        return;
    case TimeChestState::NotRunning:
    case TimeChestState::EmptySlot:
        if (engine::RichTextLabel* label = ChestWholeTime.Get())
            label->SetText(Vanto::Utils::Helpers::DateTimeHelper::TimeToStringRelevantValues(
                static_cast<double>(_offerDefinition->GetUnlockTime())));
        ApplyState(NotRunningStateID);
        return;
    }
}

// The id is remembered even without a switcher, since OnShow applies it again and OnOpenExchange
// compares against it.
void ChestSlotController::ApplyState(const std::string& stateID) {
    _currentStateID = stateID;
    if (MultiStatePresetBehaviour* switcher = StateSwitcher.Get()) switcher->ApplyState(stateID);
}

void ChestSlotController::SetPrice() {
    CurrencyDisplay* ribbon = RibbonPrice.Get();
    const TimedChestsManager* manager = _manager.Get();
    if (ribbon != nullptr && manager != nullptr) ribbon->SetAmount(manager->ComputePrice(this));
}

void ChestSlotController::OnTimerState(TimerState state) {
    if (state == TimerState::Expired) {
        // A listener may destroy the slot.
        engine::Ref<ChestSlotController> self(this);
        // Dispatched before the refresh, so UpdateDisplay sees whatever the listeners changed in
        // the save.
        ChestExpired.Dispatch();
        if (self.Get() != nullptr) UpdateDisplay();
    } else if (state == TimerState::Running) {
        UpdateDisplay();
    }
}

void ChestSlotController::OnOpenExchange() {
    // The save may have changed since the slot was last drawn, so the tap acts on the present
    // record and not on the displayed one.
    ReadOffer();
    if (_currentOfferID.empty() || !_offerDefinition || !ConfirmWindowDefinition) {
        // An emptied slot still showing its chest is put right.
        if (_currentStateID != EmptyStateID && !_offerDefinition) ApplyState(EmptyStateID);
        return;
    }
    IWindowManager* windows = Service<IWindowManager>();
    if (windows == nullptr) return;
    TimedChestContext context{this, reward ? reward : std::make_shared<TimedChestReward>(_currentOfferID)};
    windows->OpenWindowOnRoot(ConfirmWindowDefinition, ObjectValue::Of(std::move(context)));
}

} // namespace quarnis
