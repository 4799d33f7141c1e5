/*
 * Keeps a reusable confirm window in step with the chest slot it is bound to. InitializeState
 * drops the previous slot and subscribes to the new one: timer state changes reach UpdateDisplay,
 * which chooses the visible controls, and time updates reach SetCurrentPrice. Clicks start the
 * slot's timer or lead to ClaimFree, called directly for a ready chest and from HandleExchange for
 * a paid opening. The reward comes from the offer set on the button, while price and unlock time
 * come from the slot, so both have to stand for the same chest.
 */
#include "meta/timedchests/QNTimedChestButton.h"

#include "meta/timedchests/TimedChestsManager.h"

#include "meta/battlepass/BattlePassTexts.h"
#include "meta/chests/ChestRewardInstance.h"

#include "economy/currencies/ACurrencyPocketOf.h"
#include "economy/currencies/QuarnisCurrencyManager.h"
#include "economy/records/CurrencyAmountInt.h"
#include "economy/records/IGlobalRewardClaimer.h"
#include "economy/rewards/CurrencyRewardsExtensionMethods.h"

#include "view/windows/CloseWindowEvent.h"
#include "view/windows/IWindowManager.h"

#include "persistence/audio/SoundModel.h"

#include "core/data/DateTimeHelper.h"
#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/audio/SoundMiddleware.h"
#include "engine/core/Log.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(QNTimedChestButton, "Quarnis.QNTimedChestButton", "Quarnis", QNConfirmExchangeChestButton);

namespace {
void PlayClick() {
    if (const SoundModel* sounds = SoundModel::Instance())
        if (!sounds->ButtonClick.empty()) engine::SoundMiddleware::PlaySoundOnce(sounds->ButtonClick);
}
} // namespace

// When a reference leads to the object this component sits on, the request is dropped for showing
// as well as for hiding.
void QNTimedChestButton::SetShown(engine::SceneObject* object, bool shown) {
    if (object != nullptr && object != GetSceneObject()) object->SetActive(shown);
}

void QNTimedChestButton::SetShown(engine::Component* control, bool shown) {
    if (control != nullptr) SetShown(control->GetSceneObject(), shown);
}

// Until a slot is bound only the inherited Button is visible and the timed chest controls are
// hidden; InitializeState reverses this. The click listeners added here stay for the life of the
// object, whichever slot is bound, so the handlers look up _controller when they run.
void QNTimedChestButton::Awake() {
    QNConfirmExchangeChestButton::Awake();
    SetShown(TimedChestGo.Get(), false);
    SetShown(StartOpening.Get(), false);
    SetShown(Claim.Get(), false);
    SetShown(VideoButton.Get(), false);
    SetShown(ExchangeButton.Get(), false);
    SetShown(DoneTime.Get(), false);
    SetShown(AlreadyOpening.Get(), false);
    SetShown(Button.Get(), true);
    if (engine::Button* start = StartOpening.Get())
        start->OnClick().AddListener(Click(&QNTimedChestButton::StartOpeningChest));
    if (quarnis::VideoButton* video = VideoButton.Get()) video->SignalVideoWatched().AddListener(WatchedListener());
    if (engine::Button* claim = Claim.Get()) claim->OnClick().AddListener(Click(&QNTimedChestButton::ClaimClicked));
    if (engine::Button* exchange = ExchangeButton.Get())
        exchange->OnClick().AddListener(Click(&QNTimedChestButton::ExchangeClicked));
    if (engine::Button* info = InfoButton.Get()) info->OnClick().AddListener(Click(&QNTimedChestButton::ShowInfo));
}

void QNTimedChestButton::OnDestroy() {
    if (engine::Button* start = StartOpening.Get())
        start->OnClick().RemoveListener(Click(&QNTimedChestButton::StartOpeningChest));
    if (quarnis::VideoButton* video = VideoButton.Get()) video->SignalVideoWatched().RemoveListener(WatchedListener());
    if (engine::Button* claim = Claim.Get()) claim->OnClick().RemoveListener(Click(&QNTimedChestButton::ClaimClicked));
    if (engine::Button* exchange = ExchangeButton.Get())
        exchange->OnClick().RemoveListener(Click(&QNTimedChestButton::ExchangeClicked));
    if (engine::Button* info = InfoButton.Get()) info->OnClick().RemoveListener(Click(&QNTimedChestButton::ShowInfo));
    // The slot can outlive the window, so its timer and view must not keep delegates to a
    // destroyed button.
    Unbind();
    QNConfirmExchangeChestButton::OnDestroy();
}

// Works from the remembered timer and view and not from _controller, so it removes the listeners
// from the objects they were added to even if the slot has since gone or changed its timer. With
// nothing bound it does nothing, so it can be called repeatedly.
void QNTimedChestButton::Unbind() {
    if (BaseTimerController* timer = _listenedTimer.Get())
        timer->SignalOnTimerStateChange().RemoveListener(TimerListener());
    if (TimedChestTimerView* view = _listenedView.Get()) view->TimeUpdated.RemoveListener(PriceListener());
    _listenedTimer = nullptr;
    _listenedView = nullptr;
}

void QNTimedChestButton::InitializeState(ChestSlotController* chestController) {
    // A pooled window binds its button again for every slot it opens for.
    Unbind();
    _controller = chestController;
    // A null slot leaves the button unbound, with its controls as they were.
    if (chestController == nullptr) return;
    if (BaseTimerController* timer = chestController->ChestTimer()) {
        timer->SignalOnTimerStateChange().AddListener(TimerListener());
        _listenedTimer = timer;
    }
    if (TimedChestTimerView* view = chestController->TimerView()) {
        view->TimeUpdated.AddListener(PriceListener());
        _listenedView = view;
    }
    if (TimedChestTimerView* view = timerView.Get()) view->SetBaseTimerController(chestController->ChestTimer());
    SetShown(TimedChestGo.Get(), true);
    SetShown(Button.Get(), false);
    // The location is made from the offer id and not from the slot: an offer "gold" gives
    // "TimedChest_gold" in whichever slot it lies.
    if (quarnis::VideoButton* video = VideoButton.Get())
        video->SetLocationID(VideoLocationPrefix + chestController->SavedOfferID());
    // The offer was set before the slot was known: its price is the offer's, not the open-now one.
    SetCurrentPrice();
    const BaseTimerController* timer = chestController->ChestTimer();
    // The listener reports only later changes, so the present state is applied by hand once. A
    // slot without a timer is drawn as NotRunning.
    UpdateDisplay(timer != nullptr ? timer->State() : TimerState::NotRunning);
}

// Null when no offer is set or when it is of another type; callers have to check.
TimedChestOfferDefinition* QNTimedChestButton::TimedOffer() const {
    return dynamic_cast<TimedChestOfferDefinition*>(OfferDefinition().get());
}

// Resolves the offer from the save record each time, unlike TimedOffer, which returns the one set
// on the button. The result is null once the slot has been emptied, even while the window still
// holds the old offer.
std::shared_ptr<TimedChestOfferDefinition> QNTimedChestButton::SlotOffer() const {
    const ChestSlotController* slot = _controller.Get();
    const TimedChestsManager* manager = Service<TimedChestsManager>();
    if (slot == nullptr || manager == nullptr) return nullptr;
    const std::string id = slot->SavedOfferID();
    return id.empty() ? nullptr : manager->GetChestOfferByID(id);
}

// Stores the price as well as showing it, and the stored price is what HandleExchange spends. It
// runs on each time update, so the sum charged follows the sum displayed. If the manager gives no
// price, the earlier one stays.
void QNTimedChestButton::SetCurrentPrice() {
    const TimedChestsManager* manager = Service<TimedChestsManager>();
    const ChestSlotController* slot = _controller.Get();
    if (manager == nullptr || slot == nullptr) return;
    std::shared_ptr<ICurrencyAmount> price = manager->ComputePrice(slot);
    if (price) SetPrice(price);
    if (CurrencyDisplay* shown = ExchangePrice.Get(); shown != nullptr && Price()) shown->SetAmount(Price());
}

bool QNTimedChestButton::ShowVideoButton() const {
    QuarnisCurrencyManager* currencies = Service<QuarnisCurrencyManager>();
    return currencies != nullptr && currencies->HasEnoughAdWatchedTimeChests(1);
}

void QNTimedChestButton::SetHourBoost() {
    const TimedChestsManager* manager = Service<TimedChestsManager>();
    if (manager != nullptr)
        BattlePassTexts::SetParam(HourBoostParam.Get(), "PARAM1", std::to_string(manager->VideoSkipTimeAmount()));
}

// Only displays: unlike SetCurrentPrice it does not store the computed price, and it falls back to
// the stored one when none can be computed. It also swaps the start button for the exchange
// button, so branches that call it need not set those two.
void QNTimedChestButton::ShowPrice() {
    const TimedChestsManager* manager = Service<TimedChestsManager>();
    std::shared_ptr<ICurrencyAmount> price = manager != nullptr ? manager->ComputePrice(_controller.Get()) : nullptr;
    if (!price) price = Price();
    if (CurrencyDisplay* shown = ExchangePrice.Get(); shown != nullptr && price) shown->SetAmount(price);
    SetShown(ExchangeButton.Get(), true);
    SetShown(StartOpening.Get(), false);
}

// Every handled state sets the same eight objects, including those it hides, because a pooled
// window still carries the look of the slot before. A control added here needs a value in the
// early return and in all three cases.
void QNTimedChestButton::UpdateDisplay(TimerState state) {
    const TimedChestsManager* manager = Service<TimedChestsManager>();
    TimedChestTimerView* view = timerView.Get();
    // A pooled window shows another slot's chest next: a ready chest's Claim never stays behind.
    const bool otherRunning = manager != nullptr && manager->IsAnyChestRunning() && state != TimerState::Running &&
                              state != TimerState::Expired;
    // With slot 1 running and the window opened for slot 2, whose timer has not started, slot 2
    // gets the open-now price and the AlreadyOpening notice but no start button, so a second
    // unlock cannot be started from here. A slot that is itself running or expired passes on to
    // the switch.
    if (otherRunning) {
        ShowPrice();
        SetShown(Claim.Get(), false);
        SetShown(VideoButton.Get(), false);
        SetShown(Button.Get(), false);
        SetShown(DoneTime.Get(), false);
        SetShown(view, false);
        SetShown(AlreadyOpening.Get(), true);
        return;
    }
    switch (state) {
    case TimerState::Expired:
        SetShown(ExchangeButton.Get(), false);
        SetShown(StartOpening.Get(), false);
        SetShown(Claim.Get(), true);
        SetShown(VideoButton.Get(), false);
        SetShown(Button.Get(), false);
        SetShown(DoneTime.Get(), true);
        if (view != nullptr) view->UpdateTimerOnShow = true;
        SetShown(view, false);
        SetShown(AlreadyOpening.Get(), false);
        return;
    case TimerState::Running:
        ShowPrice();
        SetShown(Claim.Get(), false);
        SetShown(VideoButton.Get(), ShowVideoButton());
        SetHourBoost();
        if (engine::RichTextLabel* left = RemainingVideoAds.Get()) {
            auto* currencies = Service<QuarnisCurrencyManager>();
            // The currency and the wallet are checked before the pocket is asked for; if either is
            // absent the label reads 0.
            ACurrencyPocketOf<int>* pocket =
                currencies != nullptr && currencies->AdWatchedTimeChestsCD && currencies->GetGlobalWallet() != nullptr
                    ? currencies->GetCurrencyPocket<int>(currencies->AdWatchedTimeChestsCD)
                    : nullptr;
            left->SetText(std::to_string(pocket != nullptr ? pocket->Value() : 0));
        }
        SetShown(Button.Get(), false);
        SetShown(DoneTime.Get(), false);
        if (view != nullptr) view->UpdateTimerOnShow = true;
        SetShown(view, true);
        SetShown(AlreadyOpening.Get(), false);
        return;
    case TimerState::NotRunning: {
        SetShown(ExchangeButton.Get(), false);
        SetShown(StartOpening.Get(), true);
        SetShown(Claim.Get(), false);
        SetShown(VideoButton.Get(), false);
        SetShown(Button.Get(), false);
        SetShown(DoneTime.Get(), false);
        // The flag is set before the view is shown, so it is in place by the time showing takes
        // effect. It is off here because the timer has not started: the text is the offer's full
        // unlock time, written after the view is shown so that this write comes last.
        if (view != nullptr) view->UpdateTimerOnShow = false;
        SetShown(view, true);
        const std::shared_ptr<TimedChestOfferDefinition> offer = SlotOffer();
        if (engine::RichTextLabel* text = view != nullptr ? view->TimeText() : nullptr; text != nullptr && offer)
            text->SetText(Vanto::Utils::Helpers::DateTimeHelper::TimeToStringRelevantValues(
                static_cast<double>(offer->GetUnlockTime())));
        SetShown(AlreadyOpening.Get(), false);
        return;
    }
    default: return;
    }
}

// The slot is checked again on the click, since its chest may have been taken while the window was
// open. The controls are not refreshed here; that is left to the timer's state listener.
void QNTimedChestButton::StartOpeningChest() {
    PlayClick();
    ChestSlotController* slot = _controller.Get();
    if (slot == nullptr || slot->IsEmpty()) return;
    const std::shared_ptr<TimedChestOfferDefinition> offer = SlotOffer();
    BaseTimerController* timer = slot->ChestTimer();
    if (!offer || timer == nullptr) return;
    timer->StartTimer(static_cast<float>(offer->GetUnlockTime()));
}

// The time is taken off first, so the price computed next is for the shortened wait.
void QNTimedChestButton::VideoWatched() {
    if (ChestSlotController* slot = _controller.Get())
        if (TimedChestsManager* manager = Service<TimedChestsManager>()) manager->RemoveTimeFromChest(slot);
    SetCurrentPrice();
    SetHourBoost();
}

// Every refusal returns before RemoveChestFromSlot, so a false result means the chest is still in
// its slot. HandleExchange relies on this to decide whether to spend.
bool QNTimedChestButton::ClaimFree() {
    TimedChestOfferDefinition* offer = TimedOffer();
    const TimedChestsManager* manager = Service<TimedChestsManager>();
    IGlobalRewardClaimer* claimer = Service<IGlobalRewardClaimer>();
    if (offer == nullptr || claimer == nullptr) return false;
    // The manager's tier goes first; the tier kept on the offer serves only when there is no
    // manager.
    const std::string tier = manager != nullptr ? manager->GetCurrentTier() : offer->CurrentTier();
    const std::shared_ptr<IRewardDefinition> tierReward = offer->GetRewardByTier(tier);
    // The reward is created once, and that same instance is checked, claimed, displayed and
    // logged. Creating it again for the display could show something other than what was granted.
    const std::shared_ptr<IRewardInstance> roll = tierReward ? tierReward->CreateReward(false) : nullptr;
    if (!roll) {
        engine::Log::Error("[QNTimedChestButton] The chest '" + offer->OfferID() + "' has no reward for the tier '" +
                               tier + "'; it stays in its slot",
                           this);
        return false;
    }
    const auto reward = std::make_shared<ChestRewardInstance>(offer->ChestDefinition, roll);
    // Asked before claiming, so a reward that cannot be granted whole is turned down with nothing
    // handed out.
    if (!claimer->CanBeFullyClaimed(reward)) return false;
    // With a claim window the grant is made silently and DisplayReward then presents it; otherwise
    // TryClaim does the whole job. The flag and the window definition are both needed for the
    // first way.
    if (OpenClaimWindow && ClaimWindowDefinition) {
        if (!claimer->TryClaimSilently(reward, false)) return false;
        DisplayReward(reward);
    } else if (!claimer->TryClaim(reward)) {
        return false;
    }
    if (TimedChestsManager* chests = Service<TimedChestsManager>(); chests != nullptr && _controller)
        chests->RemoveChestFromSlot(_controller.Get());
    LogHandleEvent(CurrencyRewardsExtensionMethods::FlattenAndSimplifyCurrencies(reward));
    return true;
}

bool QNTimedChestButton::HandleExchange(const std::shared_ptr<AVirtualCurrencyOfferDefinition>&,
                                        const std::shared_ptr<VirtualCurrencyOfferInstance>&) {
    // Held from before the claim, so a SetPrice set off by the claim does not change which amount
    // is spent.
    const std::shared_ptr<ICurrencyAmount> price = Price();
    // A price of -5 is refused before anything is claimed, while 0 passes. Only integer amounts
    // are tested.
    if (const auto* amount = dynamic_cast<const CurrencyAmountInt*>(price.get()); amount && amount->Value() < 0) {
        engine::Log::Error("[QNTimedChestButton] The open-now price of '" + ExchangeOfferID() +
                               "' is below 0; the chest is not opened",
                           this);
        return false;
    }
    // The claim may refuse and keep the chest: nothing is spent before it is granted.
    if (!ClaimFree()) return false;
    if (ICurrencyManager* currencies = Service<ICurrencyManager>(); currencies != nullptr && price)
        currencies->SpendCurrency(price.get(), DirtyFlag::OnApplicationPause);
    if (ChestSlotController* slot = _controller.Get()) {
        // The listener goes before the timer is expired: the Expired branch of UpdateDisplay would
        // otherwise offer Claim for a chest that has just been taken.
        if (BaseTimerController* timer = _listenedTimer.Get())
            timer->SignalOnTimerStateChange().RemoveListener(TimerListener());
        _listenedTimer = nullptr;
        // ClaimFree has already removed the chest from the slot, so a slot that hears this expiry
        // reads no record and turns empty instead of ready to claim.
        if (BaseTimerController* timer = slot->ChestTimer()) timer->ExpireTimer(true, true);
    }
    return true;
}

// The tier is kept on the offer itself, where ClaimFree and ShowInfo find it if the manager is
// absent later. The final price call changes nothing until a slot is bound, which is why
// InitializeState makes it again.
void QNTimedChestButton::UpdateOffer() {
    if (TimedChestOfferDefinition* offer = TimedOffer())
        if (const TimedChestsManager* manager = Service<TimedChestsManager>())
            offer->SetCurrentTier(manager->GetCurrentTier());
    QNConfirmExchangeChestButton::UpdateOffer();
    SetCurrentPrice();
}

// Name, icon and description are taken from the chest offer, not from the reward passed in, which
// only goes on to the base class at the end. Without a reward the not-found text is shown, the
// icon is cleared and the base class is not called.
void QNTimedChestButton::ShowRewardDefinitionGraphic(const std::shared_ptr<IRewardDefinition>& rewardDefinition) {
    platform::localisation::LabelLocalizer* description = DefDescription.Get();
    if (!rewardDefinition) {
        if (engine::RichTextLabel* name = DefName.Get()) name->SetText(NotFoundText);
        if (description != nullptr) description->SetTerm(NotFoundText);
        if (engine::Image* icon = DefIcon.Get()) icon->SetSprite(nullptr);
        return;
    }
    const TimedChestOfferDefinition* offer = TimedOffer();
    // An offer of another type leaves the graphic untouched.
    if (offer == nullptr) return;
    SetShown(DefParent.Get(), true);
    if (engine::RichTextLabel* name = DefName.Get())
        name->SetText(offer->ChestDefinition ? offer->ChestDefinition->ChestNameLocalized().ToString() : std::string());
    if (engine::Image* icon = DefIcon.Get()) icon->SetSprite(offer->GetClosedSprite());
    if (description != nullptr) description->SetTerm(offer->GetDescriptionTerm());
    AQNConfirmOfferExchangeButton::ShowRewardDefinitionGraphic(rewardDefinition);
}

void QNTimedChestButton::ShowInfo() {
    PlayClick();
    if (!InfoWindowDefinition) return;
    const TimedChestOfferDefinition* offer = TimedOffer();
    IWindowManager* windows = Service<IWindowManager>();
    if (offer == nullptr || windows == nullptr) return;
    const TimedChestsManager* manager = Service<TimedChestsManager>();
    // Picks the tier in the same way as ClaimFree, so the info window describes the reward
    // definition a claim would use at that moment.
    windows->OpenWindowOnRoot(
        InfoWindowDefinition,
        ObjectValue::Of(offer->GetRewardByTier(manager != nullptr ? manager->GetCurrentTier() : offer->CurrentTier())));
}

// Closes nothing itself: it sends the close event and ignores the data returned by the claim
// window.
void QNTimedChestButton::ClaimWindowCallback(const WindowDetail::ReturnDataPtr&) {
    SendGameEvent(CloseWindowEvent::EventName, ObjectValue::Of(CloseWindowEvent(false)));
}

} // namespace quarnis
