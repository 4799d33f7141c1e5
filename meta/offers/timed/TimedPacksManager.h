#pragma once
// The current daily and limited-time packs: each kind has one saved pack and one timer, the daily
// timer running to the next local midnight and the limited-time one to the Monday 00:00 after the
// next Sunday. Whenever a kind's timer is found not running (expired, paused, stopped, also while the
// app was closed) a new pack of that kind is drawn. Without the game's offer service nothing starts.

#include "meta/offers/timed/TimedOfferPack.h"
#include "meta/offers/timed/TimedPackOfferGenerator.h"

#include "economy/timers/BaseTimerController.h"
#include "economy/timers/TimerState.h"

#include "persistence/startup/ALoadableServiceManager.h"

#include "base/runtime/DateTime.h"
#include "base/runtime/TimeSpan.h"
#include "base/signals/Signal.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"

#include <memory>
#include <string>

namespace quarnis {

class TimedPacksManager : public ALoadableServiceManager<TimedPacksManager> {
public:
    engine::Ref<BaseTimerController> dailyPacksTimer;
    engine::Ref<BaseTimerController> limitedTimePacksTimer;
    std::shared_ptr<TimedPackOfferGenerator> _offerGenerator;
    base::signals::Signal<> DailyPacksChanged;
    base::signals::Signal<> LimitedTimePacksChanged;

    // The saved packs; none before the saves load, before the first draw or for a saved pack that
    // does not read.
    std::shared_ptr<TimedOfferPack> CurrentDailyPackOffer() const;
    void SetCurrentDailyPackOffer(const std::shared_ptr<TimedOfferPack>& pack);
    std::shared_ptr<TimedOfferPack> CurrentLimitedTimePackOffer() const;
    void SetCurrentLimitedTimePackOffer(const std::shared_ptr<TimedOfferPack>& pack);

    // Makes the pack current, restarts its kind's timer and dispatches the kind's change.
    void InitializeDailyPacks(const std::shared_ptr<TimedOfferPack>& pack);
    void InitializeLimitedTimePacks(const std::shared_ptr<TimedOfferPack>& pack);
    // The generator's pack of that id; nothing without one.
    void InitializeDailyPacks(const std::string& packID);
    void InitializeLimitedTimePacks(const std::string& packID);
    void InitializeRandomDailyPacks();
    void InitializeRandomLimitedTimePacks();
    void ResetAllPacks();

    // Until the next midnight after `now` (zero at midnight itself).
    static base::runtime::TimeSpan DailyPackDuration(base::runtime::DateTime now);
    // Until the Sunday 00:00 found from the next midnight on, plus one day.
    static base::runtime::TimeSpan LimitedTimePackDuration(base::runtime::DateTime now);

    template <class V>
    void Fields(V& v) {
        ALoadableServiceManager<TimedPacksManager>::Fields(v);
        v("dailyPacksTimer", dailyPacksTimer);
        v("limitedTimePacksTimer", limitedTimePacksTimer);
    }

protected:
    engine::Routine ServiceLoadingRoutine() override;
    void OnDestroy() override;

private:
    enum class Kind { Daily, LimitedTime };

    void Initialize(Kind kind, const std::shared_ptr<TimedOfferPack>& pack);
    void Check(Kind kind);
    void OnDailyTimerChanged(TimerState) { Check(Kind::Daily); }
    void OnLimitedTimerChanged(TimerState) { Check(Kind::LimitedTime); }
    void StopListening();
    BaseTimerController* TimerOf(Kind kind) const;

    engine::Ref<BaseTimerController> _listenedDaily;
    engine::Ref<BaseTimerController> _listenedLimited;
    // The restart's own timer changes start no second draw.
    bool _initializing = false;
};

} // namespace quarnis
