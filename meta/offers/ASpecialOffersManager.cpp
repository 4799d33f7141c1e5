/*
 * Drives one special offer through its life: TryStartOrShowOffer either reopens the running offer
 * or lets TryStartOffer draw a new one, save it as active, start its timer and open its window.
 * The timer's state signal closes the cycle: on expiry the handler counts the expiry, empties the
 * active slot and starts the cooldown. The counts and times kept in the save feed ComputeWeights,
 * so each outcome shapes the next draw. Without a save nothing can be drawn, because
 * ComputeWeights then returns false.
 */
#include "meta/offers/ASpecialOffersManager.h"

#include "meta/offers/SpecialOfferTimerStates.h"

#include "economy/timers/TimerFollower.h"

#include "view/windows/IWindowManager.h"

#include "core/random/RandomHelper.h"
#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ASpecialOffersManager, "Quarnis.ASpecialOffersManager", "Quarnis", engine::ScriptBehaviour)
    .Abstract();

using base::runtime::DateTime;

bool ASpecialOffersManager::IsOfferTimerRunning() const {
    const BaseTimerController* timer = SpecialOfferTimer();
    return timer != nullptr && timer->IsRunning();
}

void ASpecialOffersManager::OnEnable() {
    AServiceManager<ASpecialOffersManager>::OnEnable();
    BaseTimerController* timer = SpecialOfferTimer();
    if (timer == nullptr) return;
    timer->SignalOnTimerStateChange().AddListener(
        TimerFollower::StateSignal::Callback::Bind(this, &ASpecialOffersManager::OnOfferTimerStateChanged));
    // Remembers the timer actually listened to, so OnDisable unsubscribes from that one even if
    // _specialOfferTimer has been pointed elsewhere meanwhile.
    _subscribedTimer = timer;
    // Handles the current state at once, since a change made while this object was disabled raised
    // no call here. Repeating an expiry is harmless to the history: once the active slot is empty,
    // nothing more is counted.
    OnOfferTimerStateChanged(timer->State());
}

void ASpecialOffersManager::OnDisable() {
    if (BaseTimerController* timer = _subscribedTimer.Get())
        timer->SignalOnTimerStateChange().RemoveListener(
            TimerFollower::StateSignal::Callback::Bind(this, &ASpecialOffersManager::OnOfferTimerStateChanged));
    _subscribedTimer.Reset();
    AServiceManager<ASpecialOffersManager>::OnDisable();
}

void ASpecialOffersManager::OnOfferTimerStateChanged(TimerState state) {
    SpecialOfferTimerStates::Check(state);
    if (state == TimerState::Running) {
        BaseTimerController* cooldown = SpecialOfferCooldownTimer();
        // A running offer ends a cooldown that still runs, so the two timers do not overlap.
        if (cooldown != nullptr && cooldown->IsRunning()) {
            Expire(cooldown);
            MarkDirty();
        }
        return;
    }
    if (state != TimerState::Expired) return;
    // The expiry is counted before the slot is emptied, because the offer id comes from the active
    // pack. After a purchase the slot is already empty, so a later expiry adds no count.
    if (const PackPtr active = GetActiveOffer())
        if (ISpecialOffersSO* save = SpecialOffersSO()) save->RegisterSpecialOfferExpired(active->OfferID());
    SetActivePack(nullptr);
    StartCooldown();
    MarkDirty();
}

void ASpecialOffersManager::MarkDirty(DirtyFlag flag) const {
    if (ASaveObjectDirty* root = RootSaveObject()) root->SetDirty(flag);
}

// Does not mark the save dirty itself: the expiry handler calls MarkDirty afterwards, and
// ChooseNewActiveOffer gets it through RegisterSpecialOfferShown.
void ASpecialOffersManager::SetActivePack(PackPtr pack) const {
    if (ISpecialOffersSO* save = SpecialOffersSO()) save->SetActiveRewardPack(std::move(pack));
}

void ASpecialOffersManager::Expire(BaseTimerController* timer) {
    if (timer != nullptr) timer->ExpireTimer(true, false);
}

// A missing save gives the same minimum as no showing yet, which makes StartCooldown return
// without starting a timer.
DateTime ASpecialOffersManager::NextOfferTime() const {
    const ISpecialOffersSO* save = SpecialOffersSO();
    if (save == nullptr || !save->LastShownSpecialOfferTime()) return DateTime::MinValue;
    return save->LastShownSpecialOfferTime()->AddHours(MinDelayHours());
}

// The wait counts from the last showing, not from the moment the offer ended. With a 24 hour
// delay, an offer shown at 10:00 that expires at 14:00 gets a 20 hour cooldown, 72000 seconds; one
// that ran 30 hours gets none.
void ASpecialOffersManager::StartCooldown() {
    const DateTime next = NextOfferTime();
    const DateTime now = DateTime::Now();
    if (next <= now) return;
    if (BaseTimerController* cooldown = SpecialOfferCooldownTimer()) cooldown->StartTimer((next - now).TotalSeconds());
}

WindowDetail::Ptr ASpecialOffersManager::TryStartOrShowOffer() {
    if (!IsOfferTimerRunning()) return TryStartOffer();
    const PackPtr active = GetActiveOffer();
    if (!active) {
        // A running timer with no active pack has nothing to show; expiring it lets a later call
        // start a new offer.
        Expire(SpecialOfferTimer());
        return nullptr;
    }
    DateTime shown;
    // Reopening is held back until MinShowDelayHours after this offer's last recorded showing.
    // ShowActiveOffer records no showing itself.
    if (TryGetSpecialOfferLastShownTime(active->OfferID(), shown) &&
        DateTime::Now() < shown.AddHours(MinShowDelayHours()))
        return nullptr;
    return ShowActiveOffer();
}

// All checks come before the draw, because ChooseNewActiveOffer already writes the active pack and
// the showing to the save. The timer starts after that, so its handlers find the pack in place. A
// null result does not prove that no offer started: DisplayOffer also returns null when the window
// cannot be opened.
WindowDetail::Ptr ASpecialOffersManager::TryStartOffer() {
    if (!IsGlobalConditionMet() || IsOfferTimerRunning()) return nullptr;
    if (DateTime::Now() < NextOfferTime()) return nullptr;
    const PackPtr pack = ChooseNewActiveOffer();
    if (!pack) return nullptr;
    if (BaseTimerController* timer = SpecialOfferTimer())
        timer->StartTimer(pack->HourDuration() * 3600.0, pack->OfferID());
    return DisplayOffer(pack);
}

float ASpecialOffersManager::SuccessRate(const std::string& offerID) const {
    const ISpecialOffersSO* save = SpecialOffersSO();
    if (save == nullptr) return 1.0f;
    const int bought = save->GetNumTimesSpecialOfferBought(offerID);
    const int expired = save->GetNumTimesSpecialOfferExpired(offerID);
    // Also keeps an offer with no history from dividing zero by zero. Three purchases and one
    // expiry give 0.75; no purchase and two expiries give 0.
    if (expired < 1) return 1.0f;
    return static_cast<float>(bought) / static_cast<float>(bought + expired);
}

// Both lists get one entry per rung even when this returns false, so an index into them is also an
// index into the ladder. For example, rung 0 was bought once and never expired, rung 1 expired
// twice unbought, and rung 2 is new: rung 2 is closed because rung 1 was never bought, rung 1
// weighs 2 / (2 + 2) = 0.5 and rung 0 weighs 1 * 1 = 1.
bool ASpecialOffersManager::ComputeWeights(std::vector<float>& weights, std::vector<float>& successRates) {
    const Ladder& ladder = SpecialOfferGenerators();
    const int count = static_cast<int>(ladder.size());
    weights.assign(ladder.size(), 0.0f);
    successRates.assign(ladder.size(), 0.0f);
    const ISpecialOffersSO* save = SpecialOffersSO();
    if (save == nullptr) return false;
    // Starting at -1 leaves just rung 0 open to a player with no history, since a rung may lie at
    // most one above the highest shown and the highest bought.
    int highestShown = -1;
    int highestBought = -1;
    for (int i = 0; i < count; ++i) {
        if (!ladder[static_cast<std::size_t>(i)]) continue;
        DateTime time;
        const std::string& id = ladder[static_cast<std::size_t>(i)]->OfferID();
        if (save->TryGetSpecialOfferLastShownTime(id, time)) highestShown = i;
        if (save->TryGetSpecialOfferLastBoughtTime(id, time)) highestBought = i;
    }
    float best = -1.0f;
    bool any = false;
    // Goes from the top rung down, so a lower rung is weighted only if its success rate is
    // strictly better than that of the weighted rungs above it; on a tie the higher rung wins.
    for (int i = count - 1; i >= 0; --i) {
        const auto index = static_cast<std::size_t>(i);
        const std::shared_ptr<ISpecialOfferDefinition>& definition = ladder[index];
        if (!definition) continue;
        const float rate = SuccessRate(definition->OfferID());
        successRates[index] = rate;
        if (!definition->IsAvailable() || i > highestShown + 1 || !(rate > best) || i > highestBought + 1) continue;
        if (rate > 0.0f) {
            // The factor i + 1 favours higher rungs and keeps rung 0 from weighing zero: rung 1 at
            // rate 0.5 weighs 1.
            weights[index] = static_cast<float>(i + 1) * rate;
            best = rate;
        } else {
            // A rung that was never bought but has expired keeps a shrinking chance: 2/3 after one
            // expiry, 1/2 after two. best stays as it was, so lower rungs at rate 0 can be
            // weighted too.
            weights[index] = 2.0f / static_cast<float>(save->GetNumTimesSpecialOfferExpired(definition->OfferID()) + 2);
        }
        any = any || weights[index] > 0.0f;
    }
    LogSpecialOffersData(weights, successRates);
    return any;
}

ASpecialOffersManager::PackPtr ASpecialOffersManager::ChooseNewActiveOffer() {
    const Ladder& ladder = SpecialOfferGenerators();
    std::vector<float> weights;
    std::vector<float> rates;
    if (ladder.empty() || !ComputeWeights(weights, rates)) return nullptr;
    using Vanto::Utils::Helpers::Random::RandomHelper;
    const int index = RandomHelper::RandomWeighted(weights, _random.get());
    // The index must be checked before it is used, as a draw without a result is negative. Nothing
    // is written to the save until the pack exists.
    if (index < 0 || weights[static_cast<std::size_t>(index)] <= 0.0f) return nullptr;
    PackPtr pack = ladder[static_cast<std::size_t>(index)]->CreateSpecialOfferPack();
    if (!pack) return nullptr;
    SetActivePack(pack);
    RegisterSpecialOfferShown(pack->OfferID());
    return pack;
}

WindowDetail::Ptr ASpecialOffersManager::OpenOnRoot(const std::shared_ptr<WindowDefinition>& window,
                                                    const ObjectValue& context) const {
    IWindowManager* windows = Service<IWindowManager>();
    if (windows == nullptr || !window) return nullptr;
    return windows->OpenWindowOnRoot(window, context);
}

WindowDetail::Ptr ASpecialOffersManager::DisplayOffer(const PackPtr& pack) {
    return OpenOnRoot(SpecialOfferWindow, ObjectValue::Of(pack));
}

WindowDetail::Ptr ASpecialOffersManager::ShowActiveOffer() {
    const PackPtr active = GetActiveOffer();
    if (!active) return nullptr;
    return OpenOnRoot(SpecialOfferWindow, ObjectValue::Of(active));
}

bool ASpecialOffersManager::GrantActiveOfferRewards() {
    // Holds the pack before the timer is expired, because the expiry handler empties the active
    // slot.
    const PackPtr active = GetActiveOffer();
    if (!active) return false;
    Expire(SpecialOfferTimer());
    return active->GrantContent();
}

// The slot is emptied first so that no later expiry counts against a bought offer. The purchase is
// also recorded as a showing, before StartCooldown reads the last shown time.
void ASpecialOffersManager::OnSpecialOfferBought(const PackPtr& pack, StoreProduct*) {
    SetActivePack(nullptr);
    ClearPauseData();
    if (pack) {
        RegisterSpecialOfferShown(pack->OfferID());
        RegisterSpecialOfferBought(pack->OfferID());
    }
    StartCooldown();
}

ASpecialOffersManager::PackPtr ASpecialOffersManager::GetActiveOffer() const {
    const ISpecialOffersSO* save = SpecialOffersSO();
    return save != nullptr ? save->ActiveRewardPack() : nullptr;
}

bool ASpecialOffersManager::TryGetOfferByID(const std::string& id,
                                            std::shared_ptr<ISpecialOfferDefinition>& definition) const {
    for (const std::shared_ptr<ISpecialOfferDefinition>& entry : SpecialOfferGenerators()) {
        if (entry && entry->OfferID() == id) {
            definition = entry;
            return true;
        }
    }
    // Clears whatever the caller passed in, so a failed search cannot leave an older definition
    // behind.
    definition.reset();
    return false;
}

void ASpecialOffersManager::PauseTimer() {
    if (BaseTimerController* timer = SpecialOfferTimer(); timer != nullptr && timer->IsRunning())
        timer->PauseIfRunning();
}

void ASpecialOffersManager::ResumeTimer() {
    if (BaseTimerController* timer = SpecialOfferTimer(); timer != nullptr && timer->IsPaused()) timer->Unpause();
}

// Removes only a paused timer; a running one is left alone.
void ASpecialOffersManager::ClearPauseData() {
    if (BaseTimerController* timer = SpecialOfferTimer(); timer != nullptr && timer->IsPaused()) timer->RemoveTimer();
}

void ASpecialOffersManager::RegisterSpecialOfferShown(const std::string& id) {
    if (ISpecialOffersSO* save = SpecialOffersSO()) save->RegisterSpecialOfferShown(id);
    MarkDirty();
}

void ASpecialOffersManager::RegisterSpecialOfferBought(const std::string& id) {
    if (ISpecialOffersSO* save = SpecialOffersSO()) save->RegisterSpecialOfferBought(id);
    MarkDirty();
}

bool ASpecialOffersManager::TryGetSpecialOfferLastBoughtTime(const std::string& id, DateTime& time) const {
    const ISpecialOffersSO* save = SpecialOffersSO();
    return save != nullptr && save->TryGetSpecialOfferLastBoughtTime(id, time);
}

bool ASpecialOffersManager::TryGetSpecialOfferLastShownTime(const std::string& id, DateTime& time) const {
    const ISpecialOffersSO* save = SpecialOffersSO();
    return save != nullptr && save->TryGetSpecialOfferLastShownTime(id, time);
}

int ASpecialOffersManager::GetNumTimesSpecialOfferBought(const std::string& id) const {
    const ISpecialOffersSO* save = SpecialOffersSO();
    return save != nullptr ? save->GetNumTimesSpecialOfferBought(id) : 0;
}

int ASpecialOffersManager::GetTotalTimesSpecialOfferBought() const {
    const ISpecialOffersSO* save = SpecialOffersSO();
    return save != nullptr ? save->GetTotalTimesSpecialOfferBought() : 0;
}

WindowDetail::Ptr ASpecialOffersManager::ShowClaimRewardWindow(const std::shared_ptr<IRewardInstance>& reward) {
    return OpenOnRoot(ClaimRewardWindow, ObjectValue::Of(reward));
}

WindowDetail::Ptr
ASpecialOffersManager::ShowClaimRewardWindow(const std::shared_ptr<const CurrencyHandles>& currencies) {
    return OpenOnRoot(ClaimRewardWindow, ObjectValue::Of(currencies));
}

// The save is wiped before the timers end, so the expiry handler reads the wiped history. The
// cooldown timer comes last, which also ends a cooldown that handler may have started.
void ASpecialOffersManager::ResetAll() {
    if (ISpecialOffersSO* save = SpecialOffersSO()) save->WipeData();
    MarkDirty(DirtyFlag::Immediate);
    Expire(SpecialOfferTimer());
    Expire(SpecialOfferCooldownTimer());
}

} // namespace quarnis
