/*
 * Builds the environment in which a daily reward manager can run under test, with time that moves
 * only when a test says so. The constructor puts the clock, the save, the timers, the window
 * catalogue and the services in place before it activates the manager, which is wired to them
 * beforehand. Tests then call Pass() to let waits run out and Claim() to take a reward. They read
 * the outcome from the saved index, the change counter and the collected events.
 */
#pragma once
// The world of the daily rewards tests: a loaded first-launch save, the device clock at 2026-03-02
// 10:00 local (UTC+1), a timer service, a window service that opens a record per window, a recording
// claimer and the manager with three days, each a fixed reward.

#include "meta/dailyrewards/DailyRewardManager.h"

#include "meta/chests/ChestRewardInstance.h"

#include "tests/economy/offers/OfferWorld.h"
#include "tests/economy/rewards/RewardDoubles.h"
#include "tests/persistence/savedata/SaveDataTest.h"
#include "tests/runs/ui/RecordingRewardClaimer.h"

#include "services/notifications/GlobalNotificationHolder.h"
#include "services/notifications/IDailyRewardTimer.h"
#include "services/records/EventRewardCollected.h"

#include "economy/currencies/CurrencyDefinitionInt.h"
#include "economy/rewards/CurrencyIntRewardDefinition.h"
#include "economy/timers/BaseTimerController.h"
#include "economy/timers/ITimerManager.h"
#include "economy/timers/LocalTimerManager.h"

#include "view/game/WindowProvider.h"

#include "economy/records/IGlobalRewardClaimer.h"
#include "economy/records/MultiRewardInstance.h"
#include "persistence/globaldata/GlobalData.h"
#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/SaveData.h"
#include "persistence/startup/Game.h"

#include "core/services/EventAggregator.h"
#include "core/services/Services.h"

#include "base/runtime/Clock.h"
#include "base/runtime/DateTime.h"
#include "base/runtime/TimeSpan.h"
#include "engine/assets/Asset.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace quarnis::test::dailyrewards {

using base::runtime::DateTime;
using base::runtime::TimeSpan;

// A day reward whose roll is a fixed instance, so the test sees what was claimed.
class FixedDay : public IRewardDefinition {
public:
    explicit FixedDay(std::shared_ptr<IRewardInstance> reward) : _reward(std::move(reward)) {}
    // Each call hands out the same instance and ignores the flag, so a test can compare a claimed
    // reward by pointer.
    std::shared_ptr<IRewardInstance> CreateReward(bool) override { return _reward; }
    bool TryCreateReward(std::shared_ptr<IRewardInstance>& reward) override {
        reward = _reward;
        return true;
    }

private:
    std::shared_ptr<IRewardInstance> _reward;
};

inline std::shared_ptr<IRewardInstance> DayLeaf(const std::string& tag) { return std::make_shared<TestLeaf>(tag); }

// Sets one entry of the window catalogue by its field name.
struct CatalogueEntry {
    std::string name;
    WindowProvider::Definition definition;
    template <class T>
    void operator()(const char* field, T& value) {
        // Fields() visits fields of several types, and the assignment compiles only for window
        // definitions. A name that matches no field changes nothing and reports nothing.
        if constexpr (std::is_same_v<T, WindowProvider::Definition>)
            if (name == field) value = definition;
    }
};

// Records the windows and opens each one (a record per window).
class OpeningWindows : public RecordingWindows {
public:
    RecordPtr OpenWindowOnRoot(const DefinitionPtr& definition, const ObjectValue& context,
                               const WindowDetail::ClosedCallback& closed,
                               const WindowDetail::RecordCallback& opened) override {
        // The base class does the recording and its return value is dropped; the caller gets a
        // fresh, non-null record on every call.
        RecordingWindows::OpenWindowOnRoot(definition, context, closed, opened);
        return std::make_shared<WindowDetail>();
    }
};

// A loaded first-launch save, the device clock at 2026-03-02 10:00 local (UTC+1), a timer service and
// the manager with three days and its daily timer, created after the save.
class DailyRewardsWorld : public SaveDataTest {
protected:
    DailyRewardsWorld()
        : clock(std::make_shared<base::runtime::ManualClock>(
              DateTime(2026, 3, 2, 9, 0, 0, base::runtime::DateTimeKind::Utc), TimeSpan::FromHours(1))) {
        // The clock is replaced before the game, save and timers are created, so whatever they
        // read of the time in this body comes from the manual clock. 09:00 UTC plus the one hour
        // offset is 10:00 local.
        DateTime::SetClock(clock);
        engine::SceneObject::Create("Game")->AddComponent<Game>();
        LoadAll();
        engine::SceneObject* timers = engine::SceneObject::Create("Timers");
        // The timer objects and the manager are configured while inactive and activated
        // afterwards, so their settings are in place when they start.
        timers->SetActive(false);
        timers->AddComponent<LocalTimerManager>()->UpdateInterval = 1;
        timers->SetActive(true);
        engine::SceneObject* timerObject = engine::SceneObject::Create("DailyTimer");
        timerObject->SetActive(false);
        timer = timerObject->AddComponent<BaseTimerController>();
        timer->_timerID = "DailyReward";
        timerObject->SetActive(true);
        driver.Step();

        definition = engine::Asset::CreateInstance<DailyRewardsDefinition>();
        definition->dailyRewards = {Day(DayLeaf("day1")), Day(DayLeaf("day2")), Day(DayLeaf("day3"))};
        catalogue = engine::Asset::CreateInstance<WindowProvider>();
        CatalogueEntry claim{"ClaimWindow", claimWindow};
        catalogue->Fields(claim);
        CatalogueEntry daily{"DailyRewards", dailyWindow};
        catalogue->Fields(daily);
        GlobalData::RegisterData<WindowProvider>(catalogue);
        RegisterService<IWindowManager>(&windows);
        RegisterService<IGlobalRewardClaimer>(&claimer);
        Game::EventAggregator()->Register(onCollected);

        engine::SceneObject* object = engine::SceneObject::Create("DailyRewards");
        object->SetActive(false);
        manager = object->AddComponent<DailyRewardManager>();
        manager->rewardsDefinition = definition;
        manager->dailyTimer = timer;
        manager->notification = badge;
        // The listener is added before activation, so changes raised while the manager starts up
        // are counted too. Tests that need an exact number should compare with an earlier value.
        manager->ClaimStateChanged.AddListener(base::signals::Signal<>::Callback::FromLambda([this] { ++changes; }));
        object->SetActive(true);
        driver.Step();
    }
    ~DailyRewardsWorld() override {
        // The handler's lambda captures this fixture, so it must leave the aggregator before the
        // fixture's members are destroyed.
        Game::EventAggregator()->Unregister(onCollected);
        engine::World::Reset();
        // The clock is set statically for all users of DateTime, so without this reset a later
        // test would inherit the manual one.
        DateTime::ResetClock();
    }

    static std::shared_ptr<IRewardDefinition> Day(std::shared_ptr<IRewardInstance> reward) {
        return std::make_shared<FixedDay>(std::move(reward));
    }
    void Pass(TimeSpan by) {
        // Time has to move before the refresh, since the timers would otherwise be compared with
        // the old moment. The frame at the end lets the components react to what has run out.
        clock->Advance(by);
        Service<ITimerManager>()->RefreshAll();
        driver.Step();
    }
    // Lets the first day's wait run out.
    void FirstDayReady() { Pass(TimeSpan::FromSeconds(901)); }
    bool Claim() { return manager->TryClaimCurrentReward(currencies, items); }
    // Read from the save and not from the manager, so it shows what was stored: 0 before the first
    // claim and 1 after it.
    int Index() const { return SaveData::AppData()->CurrentDailyRewardIndex(); }

    std::shared_ptr<base::runtime::ManualClock> clock;
    std::shared_ptr<DailyRewardsDefinition> definition;
    std::shared_ptr<WindowProvider> catalogue;
    // These initializers run before the constructor body, which copies both definitions into the
    // catalogue.
    WindowProvider::Definition claimWindow = engine::Asset::CreateInstance<WindowDefinition>();
    WindowProvider::Definition dailyWindow = engine::Asset::CreateInstance<WindowDefinition>();
    std::shared_ptr<GlobalNotificationHolder> badge = std::make_shared<GlobalNotificationHolder>();
    BaseTimerController* timer = nullptr;
    DailyRewardManager* manager = nullptr;
    OpeningWindows windows;
    RecordingClaimer claimer;
    std::shared_ptr<IGlobalRewardClaimer::UpdatedCurrencyList> currencies;
    std::shared_ptr<IGlobalRewardClaimer::UpdatedItemList> items;
    int changes = 0;
    std::vector<EventRewardCollected> collected;
    // Declared after the list it fills, so it is destroyed before that list.
    EventHandler<EventRewardCollected> onCollected =
        EventHandler<EventRewardCollected>::FromLambda([this](EventRewardCollected& e) { collected.push_back(e); });
};

} // namespace quarnis::test::dailyrewards
