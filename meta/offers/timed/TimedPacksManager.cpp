/*
 * Keeps one current pack of each kind in the offers save and replaces it when that kind's timer
 * has ended. The loading routine fetches the generator, draws packs that are missing, subscribes
 * to the timers and then checks both once. Every new pack passes through Initialize, which saves
 * it, restarts the timer and dispatches the change, in that order. The manager holds no pack in
 * memory: the save is the single source, and readers get a pack parsed from it.
 */
#include "meta/offers/timed/TimedPacksManager.h"

#include "meta/offers/OfferManager.h"
#include "meta/records/OfferDataSO.h"

#include "economy/offers/IOfferManager.h"
#include "economy/timers/TimerUtils.h"

#include "persistence/loading/IHasLoadingRoutine.h"
#include "persistence/savedata/SaveData.h"
#include "persistence/storage/KeptJson.h"
#include "persistence/storage/SharedJsonSerializer.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Log.h"

#include <exception>
#include <optional>

namespace quarnis {

ENGINE_REGISTER_TYPE(TimedPacksManager, "Quarnis.TimedPacksManager", "Quarnis", engine::ScriptBehaviour,
                     IHasLoadingRoutine);

namespace {

constexpr const char* kLog = "[TimedPacksManager] ";

// Null until the saves are loaded. The getters then report no pack, and the setters drop the pack
// without a message.
OfferDataSO* OffersSave() { return SaveData::IsLoaded() ? SaveData::OfferData() : nullptr; }

// Each call parses the saved text into a new object, so two reads never share a pointer, and a
// change to the result reaches the save only through the matching setter.
std::shared_ptr<TimedOfferPack> Read(const std::optional<KeptJson>& saved, const char* kind) {
    if (!saved) return nullptr;
    try {
        const SharedJsonSerializer::Use use;
        return std::make_shared<TimedOfferPack>(use.Serializer().Deserialize<TimedOfferPack>(saved->Json));
    } catch (const std::exception& error) {
        engine::Log::Warning(std::string(kLog) + "The saved " + kind + " pack does not read (" + error.what() +
                             "); a new one is drawn");
        return nullptr;
    }
}

std::optional<KeptJson> Write(const std::shared_ptr<TimedOfferPack>& pack) {
    // No pack is stored as an empty optional, which Read turns back into no pack.
    if (!pack) return std::nullopt;
    const SharedJsonSerializer::Use use;
    return KeptJson{use.Serializer().Serialize(*pack)};
}

} // namespace

std::shared_ptr<TimedOfferPack> TimedPacksManager::CurrentDailyPackOffer() const {
    const OfferDataSO* save = OffersSave();
    return save ? Read(save->CurrentDailyPackOffer(), "daily") : nullptr;
}

void TimedPacksManager::SetCurrentDailyPackOffer(const std::shared_ptr<TimedOfferPack>& pack) {
    if (OfferDataSO* save = OffersSave()) save->SetCurrentDailyPackOffer(Write(pack));
}

std::shared_ptr<TimedOfferPack> TimedPacksManager::CurrentLimitedTimePackOffer() const {
    const OfferDataSO* save = OffersSave();
    return save ? Read(save->CurrentLimitedTimePackOffer(), "limited-time") : nullptr;
}

void TimedPacksManager::SetCurrentLimitedTimePackOffer(const std::shared_ptr<TimedOfferPack>& pack) {
    if (OfferDataSO* save = OffersSave()) save->SetCurrentLimitedTimePackOffer(Write(pack));
}

base::runtime::TimeSpan TimedPacksManager::DailyPackDuration(base::runtime::DateTime now) {
    // At 18:30 this gives 5 hours 30 minutes.
    return TimerUtils::GetExpirationDurationForTimeOfDay(now, 0, 0, 0);
}

base::runtime::TimeSpan TimedPacksManager::LimitedTimePackDuration(base::runtime::DateTime now) {
    // On a Wednesday at 10:00 the next Sunday 00:00 is 3 days 14 hours away; the added day makes
    // it 4 days 14 hours and moves the end to Monday 00:00, so the whole Sunday is included.
    return TimerUtils::GetExpirationDurationForTimeOfDay(now, base::runtime::DayOfWeek::Sunday, 0, 0, 0) +
           base::runtime::TimeSpan::FromDays(1);
}

BaseTimerController* TimedPacksManager::TimerOf(Kind kind) const {
    return kind == Kind::Daily ? dailyPacksTimer.Get() : limitedTimePacksTimer.Get();
}

// The pack is saved before the timer and the signal are touched, so a listener that reads the
// current pack already gets the new one. A null pack takes the same path: the saved pack is
// cleared, the timer still starts and the change is still dispatched.
void TimedPacksManager::Initialize(Kind kind, const std::shared_ptr<TimedOfferPack>& pack) {
    const bool daily = kind == Kind::Daily;
    if (daily)
        SetCurrentDailyPackOffer(pack);
    else
        SetCurrentLimitedTimePackOffer(pack);
    if (BaseTimerController* timer = TimerOf(kind)) {
        // The former value is put back instead of false, so a call nested inside another restart
        // does not lift the outer one's guard.
        const bool was = _initializing;
        _initializing = true;
        // State changes raised by ending and starting the timer come back to Check, which returns
        // while the flag is set. Without it, the expiry here would draw another pack on top of the
        // one being set.
        timer->ExpireTimer(true, false);
        // The duration is measured on the timer's own clock, the one it is started on.
        const base::runtime::DateTime now = timer->GetCurrentLocalDateTime();
        timer->StartTimer((daily ? DailyPackDuration(now) : LimitedTimePackDuration(now)).TotalSeconds());
        _initializing = was;
    }
    (daily ? DailyPacksChanged : LimitedTimePacksChanged).Dispatch();
}

void TimedPacksManager::InitializeDailyPacks(const std::shared_ptr<TimedOfferPack>& pack) {
    Initialize(Kind::Daily, pack);
}

void TimedPacksManager::InitializeLimitedTimePacks(const std::shared_ptr<TimedOfferPack>& pack) {
    Initialize(Kind::LimitedTime, pack);
}

void TimedPacksManager::InitializeDailyPacks(const std::string& packID) {
    std::shared_ptr<TimedOfferPack> pack;
    // An unknown id leaves the saved pack, the timer and the listeners alone.
    if (_offerGenerator && _offerGenerator->GetDailyPack(packID, pack)) Initialize(Kind::Daily, pack);
}

void TimedPacksManager::InitializeLimitedTimePacks(const std::string& packID) {
    std::shared_ptr<TimedOfferPack> pack;
    if (_offerGenerator && _offerGenerator->GetLimitedTimePack(packID, pack)) Initialize(Kind::LimitedTime, pack);
}

void TimedPacksManager::InitializeRandomDailyPacks() {
    // Unlike the lookup by id, a missing generator or an empty list still goes through Initialize,
    // with no pack.
    Initialize(Kind::Daily, _offerGenerator ? _offerGenerator->GenerateRandomDailyPack() : nullptr);
}

void TimedPacksManager::InitializeRandomLimitedTimePacks() {
    Initialize(Kind::LimitedTime, _offerGenerator ? _offerGenerator->GenerateRandomLimitedTimePack() : nullptr);
}

void TimedPacksManager::ResetAllPacks() {
    InitializeRandomDailyPacks();
    InitializeRandomLimitedTimePacks();
}

void TimedPacksManager::Check(Kind kind) {
    BaseTimerController* timer = TimerOf(kind);
    if (_initializing || timer == nullptr) return;
    // An Undefined state does not count as ended, so a pack is not replaced while the timer has no
    // state yet.
    if (timer->IsRunning() || timer->State() == TimerState::Undefined) return;
    if (kind == Kind::Daily)
        InitializeRandomDailyPacks();
    else
        InitializeRandomLimitedTimePacks();
}

engine::Routine TimedPacksManager::ServiceLoadingRoutine() {
    // The cast gives null both for a missing service and for one of another type.
    auto* offers = dynamic_cast<OfferManager*>(Service<IOfferManager>());
    if (offers == nullptr) {
        engine::Log::Warning(std::string(kLog) + "There is no game offer service: the timed packs stay inactive", this);
        co_return;
    }
    _offerGenerator = offers->GetOfferGenerator<TimedPackOfferGenerator>();
    // Saved packs that read well are kept over a restart; a draw happens here only when there is
    // none.
    if (!CurrentDailyPackOffer()) InitializeRandomDailyPacks();
    if (!CurrentLimitedTimePackOffer()) InitializeRandomLimitedTimePacks();
    if (BaseTimerController* timer = dailyPacksTimer.Get()) {
        timer->SignalOnTimerStateChange().AddListener(
            BaseTimerController::StateSignal::Callback::Bind(this, &TimedPacksManager::OnDailyTimerChanged));
        // Remembers which timer was subscribed to, so that StopListening leaves the right one even
        // if the public field is pointed at another timer later.
        _listenedDaily = dailyPacksTimer;
    }
    if (BaseTimerController* timer = limitedTimePacksTimer.Get()) {
        timer->SignalOnTimerStateChange().AddListener(
            BaseTimerController::StateSignal::Callback::Bind(this, &TimedPacksManager::OnLimitedTimerChanged));
        _listenedLimited = limitedTimePacksTimer;
    }
    // The listeners hear only later changes, so a timer that ran out while the app was closed has
    // to be caught here.
    Check(Kind::Daily);
    Check(Kind::LimitedTime);
    co_return;
}

void TimedPacksManager::StopListening() {
    if (BaseTimerController* timer = _listenedDaily.Get(); timer && timer->HasStateSignal())
        timer->SignalOnTimerStateChange().RemoveListener(
            BaseTimerController::StateSignal::Callback::Bind(this, &TimedPacksManager::OnDailyTimerChanged));
    if (BaseTimerController* timer = _listenedLimited.Get(); timer && timer->HasStateSignal())
        timer->SignalOnTimerStateChange().RemoveListener(
            BaseTimerController::StateSignal::Callback::Bind(this, &TimedPacksManager::OnLimitedTimerChanged));
    // With the references cleared, a second call finds no timer and does nothing.
    _listenedDaily = {};
    _listenedLimited = {};
}

void TimedPacksManager::OnDestroy() {
    StopListening();
    ALoadableServiceManager<TimedPacksManager>::OnDestroy();
}

} // namespace quarnis
