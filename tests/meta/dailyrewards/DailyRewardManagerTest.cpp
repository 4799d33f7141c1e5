#include "meta/dailyrewards/DailyRewardManager.h"
#include "meta/dailyrewards/DailyRewardsPopup.h"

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

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using base::runtime::DateTime;
using base::runtime::TimeSpan;

// A day reward whose roll is a fixed instance, so the test sees what was claimed.
class FixedDay : public IRewardDefinition {
public:
    explicit FixedDay(std::shared_ptr<IRewardInstance> reward) : _reward(std::move(reward)) {}
    std::shared_ptr<IRewardInstance> CreateReward(bool) override { return _reward; }
    bool TryCreateReward(std::shared_ptr<IRewardInstance>& reward) override {
        reward = _reward;
        return true;
    }

private:
    std::shared_ptr<IRewardInstance> _reward;
};

std::shared_ptr<IRewardInstance> Leaf(const std::string& tag) { return std::make_shared<TestLeaf>(tag); }

// Sets one entry of the window catalogue by its field name.
struct CatalogueEntry {
    std::string name;
    WindowProvider::Definition definition;
    template <class T>
    void operator()(const char* field, T& value) {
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
        RecordingWindows::OpenWindowOnRoot(definition, context, closed, opened);
        return std::make_shared<WindowDetail>();
    }
};

// A loaded first-launch save, the device clock at 2026-03-02 10:00 local (UTC+1), a timer service and
// the manager with three days and its daily timer, created after the save.
class DailyRewardManagerTest : public SaveDataTest {
protected:
    DailyRewardManagerTest()
        : clock(std::make_shared<base::runtime::ManualClock>(
              DateTime(2026, 3, 2, 9, 0, 0, base::runtime::DateTimeKind::Utc), TimeSpan::FromHours(1))) {
        DateTime::SetClock(clock);
        engine::SceneObject::Create("Game")->AddComponent<Game>();
        LoadAll();
        engine::SceneObject* timers = engine::SceneObject::Create("Timers");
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
        definition->dailyRewards = {Day(Leaf("day1")), Day(Leaf("day2")), Day(Leaf("day3"))};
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
        manager->ClaimStateChanged.AddListener(base::signals::Signal<>::Callback::FromLambda([this] { ++changes; }));
        object->SetActive(true);
        driver.Step();
    }
    ~DailyRewardManagerTest() override {
        Game::EventAggregator()->Unregister(onCollected);
        engine::World::Reset();
        DateTime::ResetClock();
    }

    static std::shared_ptr<IRewardDefinition> Day(std::shared_ptr<IRewardInstance> reward) {
        return std::make_shared<FixedDay>(std::move(reward));
    }
    void Pass(TimeSpan by) {
        clock->Advance(by);
        Service<ITimerManager>()->RefreshAll();
        driver.Step();
    }
    // Lets the first day's wait run out.
    void FirstDayReady() { Pass(TimeSpan::FromSeconds(901)); }
    bool Claim() { return manager->TryClaimCurrentReward(currencies, items); }
    int Index() const { return SaveData::AppData()->CurrentDailyRewardIndex(); }

    std::shared_ptr<base::runtime::ManualClock> clock;
    std::shared_ptr<DailyRewardsDefinition> definition;
    std::shared_ptr<WindowProvider> catalogue;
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
    EventHandler<EventRewardCollected> onCollected =
        EventHandler<EventRewardCollected>::FromLambda([this](EventRewardCollected& e) { collected.push_back(e); });
};

TEST_F(DailyRewardManagerTest, TheFirstLaunchStartsAtDayOneAfterTheInitialWait) {
    EXPECT_EQ(Index(), 0);
    EXPECT_GT(changes, 0);
    EXPECT_TRUE(timer->IsRunning());
    EXPECT_NEAR(timer->GetRemainingTime(), 900, 1);
    EXPECT_FALSE(manager->CanClaimReward());
    EXPECT_EQ(badge->OwnNotificationsCount(), 0);
    EXPECT_FALSE(Claim());
    EXPECT_EQ(Service<IDailyRewardTimer>(), manager);
    EXPECT_TRUE(manager->IsDailyTimerRunning());
    EXPECT_NEAR(manager->DailyTimerRemaining().TotalSeconds(), 900, 1);

    Pass(TimeSpan::FromSeconds(899));
    EXPECT_FALSE(manager->CanClaimReward());
    Pass(TimeSpan::FromSeconds(2));
    EXPECT_TRUE(manager->CanClaimReward());
    EXPECT_EQ(badge->OwnNotificationsCount(), 1);
    EXPECT_FALSE(manager->IsDailyTimerRunning());
}

TEST_F(DailyRewardManagerTest, AClaimPaysTheDaySavesAndWaitsForTheNextLocalMidnight) {
    FirstDayReady();
    ASSERT_TRUE(Claim());
    ASSERT_EQ(claimer.claimed.size(), 1u);
    EXPECT_EQ(claimer.claimed[0], "day1");
    EXPECT_EQ(Index(), 1);
    EXPECT_EQ(SaveData::AppData()->DailyRewardOpenedTicks(), Service<ITimerManager>()->GetCurrentLocalTicks());
    EXPECT_FALSE(SaveData::AppData()->IsDirty());
    ASSERT_EQ(collected.size(), 1u);
    EXPECT_EQ(static_cast<int>(collected[0].Type), 0);
    EXPECT_EQ(collected[0].RewardDesc, "Day 1");
    EXPECT_FALSE(collected[0].DoubledCurrency);
    EXPECT_FALSE(collected[0].AdWatched);
    // 10:15:01 local: the next day waits until midnight.
    EXPECT_TRUE(timer->IsRunning());
    EXPECT_NEAR(timer->GetRemainingTime(), TimeSpan::FromHours(24 - 10.25).TotalSeconds() - 1, 1);
    EXPECT_FALSE(Claim());
    EXPECT_EQ(Index(), 1);

    Pass(TimeSpan::FromHours(14));
    ASSERT_TRUE(Claim());
    EXPECT_EQ(collected.back().RewardDesc, "Day 2");
}

TEST_F(DailyRewardManagerTest, AClaimJustBeforeMidnightMakesTheNextDayClaimableASecondLater) {
    FirstDayReady();
    // To 23:59:59 local.
    Pass(TimeSpan::FromHours(13) + TimeSpan::FromMinutes(44) + TimeSpan::FromSeconds(58));
    ASSERT_EQ(Service<ITimerManager>()->GetCurrentLocalDateTime().Hour(), 23);
    ASSERT_TRUE(Claim());
    EXPECT_NEAR(timer->GetRemainingTime(), 1, 0.01);
    Pass(TimeSpan::FromSeconds(1));
    EXPECT_TRUE(manager->CanClaimReward());
}

TEST_F(DailyRewardManagerTest, ARewardTheClaimerRefusesLeavesTheDay) {
    FirstDayReady();
    claimer.refuse = true;
    EXPECT_FALSE(Claim());
    EXPECT_EQ(Index(), 0);
    EXPECT_TRUE(collected.empty());
    EXPECT_EQ(currencies, nullptr);
    EXPECT_TRUE(manager->CanClaimReward());
}

TEST_F(DailyRewardManagerTest, EachChestOfTheDayOpensAClaimWindowInTreeOrder) {
    auto first = std::make_shared<ChestRewardInstance>(nullptr, Leaf("a"));
    auto second = std::make_shared<ChestRewardInstance>(nullptr, Leaf("b"));
    auto inner = std::make_shared<MultiRewardInstance>(
        std::make_shared<RewardInstanceList>(RewardInstanceList{Leaf("gold"), second}));
    auto day =
        std::make_shared<MultiRewardInstance>(std::make_shared<RewardInstanceList>(RewardInstanceList{first, inner}));
    definition->dailyRewards[0] = Day(day);
    FirstDayReady();
    ASSERT_TRUE(Claim());
    ASSERT_EQ(windows.opened.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(windows.opened[i].definition, claimWindow);
        const auto* shown = windows.opened[i].context.As<std::shared_ptr<IRewardInstance>>();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->get(), i == 0 ? static_cast<IRewardInstance*>(first.get()) : second.get());
    }
    // The whole day was claimed once before the windows opened.
    ASSERT_FALSE(claimer.claimed.empty());
    EXPECT_EQ(claimer.claimed[0], "a, gold, b");
    EXPECT_EQ(Index(), 1);
}

TEST_F(DailyRewardManagerTest, AfterTheLastDayNothingMoreCanBeClaimed) {
    for (int day = 0; day < 3; ++day) {
        Pass(TimeSpan::FromDays(1));
        ASSERT_TRUE(Claim()) << day;
    }
    EXPECT_EQ(Index(), 3);
    EXPECT_FALSE(manager->RewardsAvailable());
    Pass(TimeSpan::FromDays(1));
    EXPECT_FALSE(manager->CanClaimReward());
    EXPECT_FALSE(Claim());
    EXPECT_EQ(Index(), 3);
    EXPECT_EQ(badge->OwnNotificationsCount(), 0);
}

// A manager created before the save loaded: nothing is claimable until the load, which starts day one.
class DailyRewardManagerBeforeLoadTest : public SaveDataTest {};

TEST_F(DailyRewardManagerBeforeLoadTest, TheRewardsStartWhenTheSaveHasLoaded) {
    engine::SceneObject::Create("Game")->AddComponent<Game>();
    auto definition = engine::Asset::CreateInstance<DailyRewardsDefinition>();
    definition->dailyRewards = {std::make_shared<FixedDay>(Leaf("day1"))};
    engine::SceneObject* object = engine::SceneObject::Create("DailyRewards");
    object->SetActive(false);
    DailyRewardManager* manager = object->AddComponent<DailyRewardManager>();
    manager->rewardsDefinition = definition;
    object->SetActive(true);
    EXPECT_EQ(manager->CurrentDailyRewardIndex(), -1);
    EXPECT_FALSE(manager->CanClaimReward());
    std::shared_ptr<IGlobalRewardClaimer::UpdatedCurrencyList> currencies;
    std::shared_ptr<IGlobalRewardClaimer::UpdatedItemList> items;
    EXPECT_FALSE(manager->TryClaimCurrentReward(currencies, items));
    LoadAll();
    EXPECT_EQ(SaveData::AppData()->CurrentDailyRewardIndex(), 0);
    engine::World::Reset();
}

class OpenablePopup : public DailyRewardsPopup {
public:
    using DailyRewardsPopup::TryOpenWindow;
};

TEST_F(DailyRewardManagerTest, ThePopupOpensTheWindowOncePerLaunchWhileADayIsWaiting) {
    OpenablePopup popup;
    EXPECT_FALSE(popup.TryOpenWindow());
    EXPECT_TRUE(windows.opened.empty());
    FirstDayReady();
    EXPECT_TRUE(popup.TryOpenWindow());
    EXPECT_TRUE(manager->DailyRewardsAutoOpened);
    ASSERT_EQ(windows.opened.size(), 1u);
    EXPECT_EQ(windows.opened[0].definition, dailyWindow);
    OpenablePopup again;
    EXPECT_FALSE(again.TryOpenWindow());
    EXPECT_EQ(windows.opened.size(), 1u);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
