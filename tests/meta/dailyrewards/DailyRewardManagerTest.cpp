/*
 * Checks the daily reward sequence: a first wait, one claim per local day, and nothing after the
 * last day. Time is moved by hand with Pass, and Claim then goes through the manager to a
 * recording claimer, so a test compares the day index, timer, badge, saved data and collected
 * events afterwards. FirstDayReady brings the world to the point where day one can be claimed,
 * which most claim tests need first. Further tests cover chests inside a day, a manager that
 * exists before the save is loaded, the popup that opens by itself, and day lists from remote
 * config.
 */
#include "meta/dailyrewards/DailyRewardManager.h"
#include "meta/dailyrewards/DailyRewardsPopup.h"

#include "tests/meta/dailyrewards/DailyRewardsWorld.h"

#include "economy/records/CurrencyDefinitions.h"
#include "persistence/remote/RemoteConfigFetcher.h"
#include "persistence/remote/RemoteConfigGlobalData.h"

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
using namespace dailyrewards;
using DailyRewardManagerTest = DailyRewardsWorld;

TEST_F(DailyRewardManagerTest, TheFirstLaunchStartsAtDayOneAfterTheInitialWait) {
    EXPECT_EQ(Index(), 0);
    EXPECT_GT(changes, 0);
    EXPECT_TRUE(timer->IsRunning());
    EXPECT_NEAR(timer->GetRemainingTime(), 900, 1);
    EXPECT_FALSE(manager->CanClaimReward());
    EXPECT_EQ(badge->OwnNotificationsCount(), 0);
    EXPECT_FALSE(Claim());
    // The manager registers itself as the timer service. The two lines below ask the same manager
    // for its countdown and must agree with the timer component.
    EXPECT_EQ(Service<IDailyRewardTimer>(), manager);
    EXPECT_TRUE(manager->IsDailyTimerRunning());
    EXPECT_NEAR(manager->DailyTimerRemaining().TotalSeconds(), 900, 1);

    // 899 s is one second short of the wait of 900 s. Two more make 901, past the limit without
    // testing the exact boundary.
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
    // The claim must already have been saved, not merely noted, or quitting right after it would
    // allow a second claim of the same day.
    EXPECT_FALSE(SaveData::AppData()->IsDirty());
    ASSERT_EQ(collected.size(), 1u);
    EXPECT_EQ(static_cast<int>(collected[0].Type), 0);
    EXPECT_EQ(collected[0].RewardDesc, "Day 1");
    EXPECT_FALSE(collected[0].DoubledCurrency);
    EXPECT_FALSE(collected[0].AdWatched);
    // 10:15:01 local: the next day waits until midnight.
    EXPECT_TRUE(timer->IsRunning());
    // From 10:15:01 to midnight is 13.75 h less one second: 49500 - 1 = 49499 s.
    EXPECT_NEAR(timer->GetRemainingTime(), TimeSpan::FromHours(24 - 10.25).TotalSeconds() - 1, 1);
    EXPECT_FALSE(Claim());
    EXPECT_EQ(Index(), 1);

    // 14 hours lead to 00:15:01 of the next day, so the wait ends with the change of date and not
    // 24 hours after the claim.
    Pass(TimeSpan::FromHours(14));
    ASSERT_TRUE(Claim());
    EXPECT_EQ(collected.back().RewardDesc, "Day 2");
}

TEST_F(DailyRewardManagerTest, AClaimJustBeforeMidnightMakesTheNextDayClaimableASecondLater) {
    FirstDayReady();
    // To 23:59:59 local.
    Pass(TimeSpan::FromHours(13) + TimeSpan::FromMinutes(44) + TimeSpan::FromSeconds(58));
    // 10:15:01 plus 13:44:58 gives 23:59:59. One second is left until midnight, which the timer
    // has to show after the claim.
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
    // A refused claim leaves the caller's list unset, raises no event and keeps the day claimable
    // for another try.
    EXPECT_EQ(currencies, nullptr);
    EXPECT_TRUE(manager->CanClaimReward());
}

TEST_F(DailyRewardManagerTest, EachChestOfTheDayOpensAClaimWindowInTreeOrder) {
    auto first = std::make_shared<ChestRewardInstance>(nullptr, DayLeaf("a"));
    auto second = std::make_shared<ChestRewardInstance>(nullptr, DayLeaf("b"));
    // The second chest lies one level deeper, next to a plain reward. A depth-first walk gives a,
    // gold, b, and the two chests among them open windows in that order.
    auto inner = std::make_shared<MultiRewardInstance>(
        std::make_shared<RewardInstanceList>(RewardInstanceList{DayLeaf("gold"), second}));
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
        // Compared by identity: each window receives the chest instance itself, held as a plain
        // reward pointer. The cast gives both branches of the conditional a common type.
        EXPECT_EQ(shown->get(), i == 0 ? static_cast<IRewardInstance*>(first.get()) : second.get());
    }
    // The whole day was claimed once before the windows opened.
    ASSERT_FALSE(claimer.claimed.empty());
    EXPECT_EQ(claimer.claimed[0], "a, gold, b");
    EXPECT_EQ(Index(), 1);
}

// A manager made while a day waits (a later launch) shows the badge at once, with no timer change.
TEST_F(DailyRewardManagerTest, AManagerCreatedWhileADayWaitsLightsItsBadgeAtOnce) {
    FirstDayReady();
    engine::Object::DestroyImmediate(manager->GetSceneObject());
    auto fresh = std::make_shared<GlobalNotificationHolder>();
    engine::SceneObject* object = engine::SceneObject::Create("DailyRewardsAgain");
    // The object stays inactive until its fields are assigned, so the manager's start-up on
    // activation finds the definition, the timer and the badge holder.
    object->SetActive(false);
    auto* again = object->AddComponent<DailyRewardManager>();
    again->rewardsDefinition = definition;
    again->dailyTimer = timer;
    again->notification = fresh;
    object->SetActive(true);
    EXPECT_EQ(Index(), 0);
    // The new holder has seen no earlier change, so its count of 1 has to come from the manager's
    // own start-up.
    EXPECT_EQ(fresh->OwnNotificationsCount(), 1);
}

// Three days are claimed at indices 0 to 2, each after a full day has passed. Index 3 is one past
// the end and stays there as the mark for having finished.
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
    definition->dailyRewards = {std::make_shared<FixedDay>(DayLeaf("day1"))};
    engine::SceneObject* object = engine::SceneObject::Create("DailyRewards");
    object->SetActive(false);
    DailyRewardManager* manager = object->AddComponent<DailyRewardManager>();
    manager->rewardsDefinition = definition;
    object->SetActive(true);
    // -1 stands for not started. It differs from 0, which is day one and is reached when the save
    // has loaded.
    EXPECT_EQ(manager->CurrentDailyRewardIndex(), -1);
    EXPECT_FALSE(manager->CanClaimReward());
    std::shared_ptr<IGlobalRewardClaimer::UpdatedCurrencyList> currencies;
    std::shared_ptr<IGlobalRewardClaimer::UpdatedItemList> items;
    EXPECT_FALSE(manager->TryClaimCurrentReward(currencies, items));
    LoadAll();
    EXPECT_EQ(SaveData::AppData()->CurrentDailyRewardIndex(), 0);
    engine::World::Reset();
}

// The using-declaration makes TryOpenWindow callable from the tests without changing what it does.
class OpenablePopup : public DailyRewardsPopup {
public:
    using DailyRewardsPopup::TryOpenWindow;
};

TEST_F(DailyRewardManagerTest, ThePopupOpensTheWindowOncePerLaunchWhileADayIsWaiting) {
    OpenablePopup popup;
    // A refused attempt does not use up the one opening: the same popup succeeds once the day is
    // ready.
    EXPECT_FALSE(popup.TryOpenWindow());
    EXPECT_TRUE(windows.opened.empty());
    FirstDayReady();
    EXPECT_TRUE(popup.TryOpenWindow());
    EXPECT_TRUE(manager->DailyRewardsAutoOpened);
    ASSERT_EQ(windows.opened.size(), 1u);
    EXPECT_EQ(windows.opened[0].definition, dailyWindow);
    // The mark is kept on the manager, so even a new popup object is refused for the rest of the
    // launch.
    OpenablePopup again;
    EXPECT_FALSE(again.TryOpenWindow());
    EXPECT_EQ(windows.opened.size(), 1u);
}

// After the fetch a readable, non-empty remote day list replaces the days; an empty list, or one with a
// day that cannot be read, keeps them whole.
TEST_F(DailyRewardManagerTest, ARemoteDayListReplacesTheDaysOnlyWhenEveryDayCanBeRead) {
    auto gold = engine::Asset::CreateInstance<CurrencyDefinitionInt>();
    gold->SetUniqueID("Gold");
    auto currencies = engine::Asset::CreateInstance<CurrencyDefinitions>();
    currencies->Definitions() = {gold};
    GlobalData::RegisterData<CurrencyDefinitions>(currencies);
    // This id has to match the key in the table's default values below; it links the day list to
    // its remote text.
    definition->remoteDefinition.RemoteId = "daily_rewards";
    auto table = engine::Asset::CreateInstance<RemoteConfigGlobalData>();
    table->UpdatedAssets = {definition};
    GlobalData::RegisterData(table);
    // The cases run in order on one manager. The first sets the days to 10 and 20, and the other
    // three must leave exactly those, so a 30 in the result would mean that a partly readable list
    // was applied.
    const struct {
        const char* value;
        std::vector<int> golds;
    } cases[] = {
        {R"([{"$type":"crcIRewDef","UID":"Gold","V":10},{"$type":"crcIRewDef","UID":"Gold","V":20}])", {10, 20}},
        {R"([])", {10, 20}},
        {R"([{"$type":"crcIRewDef","UID":"Gold","V":30},{"$type":"NoSuchReward"}])", {10, 20}},
        {R"([{"$type":"crcIRewDef","UID":"Gold","V":30},null])", {10, 20}},
    };
    for (const auto& c : cases) {
        table->DefaultValues = {{"daily_rewards", c.value}};
        // Ends the fetch without a download, so the default values set just above are the ones
        // applied.
        RemoteConfigFetcher::FinishWithoutFetch();
        std::vector<int> golds;
        for (const auto& day : manager->DailyRewards()) {
            const auto* amount = dynamic_cast<const CurrencyIntRewardDefinition*>(day.get());
            // -1 marks a day that is not an int currency reward, so such a day shows up as a
            // mismatch instead of being skipped.
            golds.push_back(amount != nullptr ? amount->Value() : -1);
        }
        EXPECT_EQ(golds, c.golds) << c.value;
    }
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
