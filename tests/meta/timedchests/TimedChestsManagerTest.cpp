/*
 * Checks which chest the service picks, which slot takes it, what opening it costs and what the
 * save keeps. The tests pick an id with GetChestIDByCondition and place it with GiveChestToSlot as
 * separate steps, then read the result from the save, where the drop count and the day's counters
 * live. Those counters steer the next pick, so tests set them to enter a given phase directly. A
 * second fixture adds a manual clock and a day timer, for the daily reset and for prices that
 * depend on remaining time.
 */
#include "meta/timedchests/TimedChestsManager.h"

#include "tests/meta/timedchests/TimedChestsFixture.h"

#include "runs/run/ITimedChests.h"

#include "economy/timers/BaseTimerController.h"
#include "economy/timers/TimerState.h"

#include "economy/currencies/CurrencyDefinitionInt.h"
#include "economy/records/CurrencyAmountInt.h"

#include "meta/records/TimedChestsSO.h"
#include "persistence/globaldata/GlobalData.h"
#include "persistence/remote/RemoteConfigFetcher.h"
#include "persistence/remote/RemoteConfigGlobalData.h"
#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/SaveData.h"
#include "persistence/savedata/SaveDataStorage.h"

#include "core/services/Services.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

#include "base/runtime/Clock.h"
#include "base/runtime/DateTime.h"
#include "base/runtime/TimeSpan.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using base::runtime::DateTime;
using base::runtime::TimeSpan;

class TimedChestsManagerTest : public TimedChestsFixture {
protected:
    // What each of a run of starts drops, each into a fresh slot.
    std::vector<std::string> Drops(int count) {
        // Each round adds one slot, and the slots of earlier rounds are full by then, so the new
        // slot is the first empty one and must hold the picked id.
        std::vector<std::string> drops;
        for (int i = 0; i < count; ++i) {
            ChestSlotController* slot = AddSlot(nextPosition++);
            const std::string id = chests->GetChestIDByCondition();
            EXPECT_TRUE(chests->GiveChestToSlot(id));
            EXPECT_EQ(InSlot(slot), id);
            drops.push_back(id);
        }
        return drops;
    }

    // Only ever counts up: the position is part of the slot id, and a repeated id would find the
    // chest already recorded under it.
    int nextPosition = 100;
};

TEST_F(TimedChestsManagerTest, ANewPlayerClimbsTheLadderThenGetsTheDaysSmallChestThenRollsTheTable) {
    // With 2 tutorial chests, drops 1 and 2 are Novice, 3 and 4 Small, 5 Medium, 6 Large; the 7th
    // is the day's Small. With 0 the Novice part falls away and the day's Small comes 5th.
    const struct {
        int tutorialChests;
        std::vector<std::string> drops;
    } cases[] = {
        {2, {"Novice", "Novice", "Small", "Small", "Medium", "Large", "Small"}},
        {0, {"Small", "Small", "Medium", "Large", "Small"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tutorialChests);
        Save().WipeData();
        Save().SetNumTimedChestsDropped(0);
        Save().SetSmallSupplyGiven(false);
        Save().SetLargeSupplyDayCount(0);
        StartChests(c.tutorialChests);
        EXPECT_EQ(Service<ITimedChests>(), static_cast<ITimedChests*>(chests));
        EXPECT_EQ(Drops(static_cast<int>(c.drops.size())), c.drops);
        EXPECT_TRUE(Save().SmallSupplyGiven());
        EXPECT_EQ(Save().NumTimedChestsDropped(), static_cast<int>(c.drops.size()));
        // The ladder's Large chest already counts towards the day's limit.
        EXPECT_EQ(Save().LargeSupplyDayCount(), 1);
        // From now on the table decides: only its chests come.
        for (const std::string& id : Drops(8)) EXPECT_TRUE(id == "Epic" || id == "Large") << id;
        // Destroyed at once, so that the next case's manager finds no other one in its place as
        // the service.
        engine::Object::DestroyImmediate(chests->GetSceneObject());
    }
}

TEST_F(TimedChestsManagerTest, TheChestGoesToTheEmptySlotOfLowestPositionTheFirstRegisteredOfEqualOnes) {
    StartChests();
    // Added out of order, so that filling 0, then 1, then 2 can only come from the positions.
    ChestSlotController* two = AddSlot(2);
    ChestSlotController* zero = AddSlot(0);
    ChestSlotController* one = AddSlot(1);
    // Slot ids are prefix and position: a slot of equal position is another row of slots.
    ChestSlotController* alsoOne = AddSlot(1, "OtherRow");
    EXPECT_EQ(chests->Controllers().size(), 4u);
    EXPECT_EQ(chests->GetFirstEmpty(), zero);
    ASSERT_TRUE(chests->GiveChestToSlot("Novice"));
    EXPECT_EQ(InSlot(zero), "Novice");
    EXPECT_TRUE(zero->HasNewChest());
    EXPECT_FALSE(one->HasNewChest());
    ASSERT_TRUE(chests->GiveChestToSlot("Small"));
    EXPECT_EQ(InSlot(one), "Small");
    EXPECT_EQ(InSlot(alsoOne), "");
    EXPECT_EQ(chests->ChestInSlotsCount(), 2);
    EXPECT_EQ(Save().NumTimedChestsDropped(), 2);
    // A destroyed slot is no longer offered.
    engine::Object::DestroyImmediate(alsoOne->GetSceneObject());
    // With alsoOne still registered, position 1 would come before 2 and take this chest.
    ASSERT_TRUE(chests->GiveChestToSlot("Medium"));
    EXPECT_EQ(InSlot(two), "Medium");
    EXPECT_EQ(chests->Controllers().size(), 3u);
}

TEST_F(TimedChestsManagerTest, WithEverySlotFullNothingIsCountedButTheDaysSmallChestIsUsedUp) {
    // 6 drops are the 2 tutorial chests and the 4 ladder steps, so the day's Small is next.
    Save().SetNumTimedChestsDropped(6);
    StartChests();
    ChestSlotController* slot = AddSlot(0);
    ASSERT_TRUE(chests->GiveChestToSlot("Medium"));
    EXPECT_EQ(chests->GetChestIDByCondition(), "Small");
    EXPECT_FALSE(chests->GiveChestToSlot("Small"));
    EXPECT_EQ(InSlot(slot), "Medium");
    EXPECT_EQ(Save().NumTimedChestsDropped(), 7);
    // The flag stays set although no slot took the chest, so the next pick goes to the table.
    EXPECT_TRUE(Save().SmallSupplyGiven());
    const std::string next = chests->GetChestIDByCondition();
    EXPECT_TRUE(next == "Epic" || next == "Large") << next;
}

TEST_F(TimedChestsManagerTest, AChestTheOffersDoNotHoldLeavesTheSlotAsItWasAndIsLogged) {
    StartChests();
    ChestSlotController* slot = AddSlot(0);
    engine::LogCapture capture;
    EXPECT_FALSE(chests->GiveChestToSlot("Missing"));
    EXPECT_TRUE(capture.Contains("'Missing'"));
    EXPECT_TRUE(slot->IsEmpty());
    EXPECT_FALSE(slot->HasNewChest());
    EXPECT_EQ(Save().NumTimedChestsDropped(), 0);
}

TEST_F(TimedChestsManagerTest, TheRollTakesTheFirstEntryWhoseRunningSumReachesItAndSkipsChancesBelowOne) {
    StartChests();
    // Running sums are 50 for A and 100 for B, with Zero skipped: a roll of 50 still takes A,
    // 50.01 takes B. When no sum reaches the roll, as with A at 10 and a roll of 50, the result is
    // the Small chest.
    const std::vector<TimedChestDef> halves = {{"A", 50}, {"Zero", 0}, {"B", 50}};
    const struct {
        std::vector<TimedChestDef> table;
        float roll;
        const char* chest;
    } cases[] = {
        {halves, 1.0f, "A"},   {halves, 50.0f, "A"},          {halves, 50.01f, "B"},
        {halves, 100.0f, "B"}, {{{"A", 10}}, 50.0f, "Small"}, {{{"A", 0}, {"B", -5}}, 1.0f, "Small"},
        {{}, 1.0f, "Small"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.roll);
        EXPECT_EQ(chests->GetChestByRoll(c.table, c.roll), c.chest);
    }
}

TEST_F(TimedChestsManagerTest, TheThirdLargeChestOfTheDaySwitchesToTheTableWithoutLarge) {
    // Past the ladder and with the day's Small given, picks come from the tables alone.
    Save().SetNumTimedChestsDropped(6);
    Save().SetSmallSupplyGiven(true);
    Save().SetLargeSupplyDayCount(2);
    StartChests();
    AddSlot(0);
    ASSERT_TRUE(chests->GiveChestToSlot("Large"));
    EXPECT_EQ(Save().LargeSupplyDayCount(), 3);
    std::set<std::string> rolled;
    for (int i = 0; i < 40; ++i) rolled.insert(chests->GetChestIDByCondition());
    EXPECT_EQ(rolled, std::set<std::string>{"Epic"});
    Save().SetLargeSupplyDayCount(2);
    // The set still holds Epic from the first loop, so these rolls only have to turn up Large,
    // which with half of the table's weight is all but certain in 40.
    for (int i = 0; i < 40; ++i) rolled.insert(chests->GetChestIDByCondition());
    EXPECT_EQ(rolled, (std::set<std::string>{"Epic", "Large"}));
}

TEST_F(TimedChestsManagerTest, RemoteValuesReplaceTheAuthoredOnesAndAValueThatIsNoNumberKeepsIt) {
    auto table = engine::Asset::CreateInstance<RemoteConfigGlobalData>();
    table->DefaultValues = {{TimedChestsManager::NumTutorialChestsKey, "0"},
                            {TimedChestsManager::GemsPerHourKey, "many"},
                            {TimedChestsManager::VideoSkipHoursKey, "3"}};
    // The defaults are registered before the fetcher finishes; finishing without a fetch is what
    // brings them to the service.
    GlobalData::RegisterData(table);
    StartChests();
    engine::LogCapture capture;
    RemoteConfigFetcher::FinishWithoutFetch();
    EXPECT_EQ(chests->_numOfTutorialChests, 0);
    EXPECT_EQ(chests->GemsPerHour(), 6);
    EXPECT_EQ(chests->VideoSkipTimeAmount(), 3);
    EXPECT_TRUE(capture.Contains(TimedChestsManager::GemsPerHourKey));
    // No tutorial chests and nothing dropped yet: the ladder starts at Small.
    EXPECT_EQ(chests->GetChestIDByCondition(), "Small");
}

class TimedChestsDayTest : public TimedChestsFixture {
protected:
    // The initializer sets the clock before the body creates the day timer, so that timer sees
    // only manual time. 21:00 UTC plus one hour of offset is 22:00 local.
    TimedChestsDayTest()
        : clock(UseManualTimers(DateTime(2026, 3, 2, 21, 0, 0, base::runtime::DateTimeKind::Utc),
                                TimeSpan::FromHours(1))) {
        engine::SceneObject* object = engine::SceneObject::Create("Day");
        object->SetActive(false);
        day = object->AddComponent<BaseTimerController>();
        day->_timerID = "timed_chests_day";
        object->SetActive(true);
        driver.Step();
        Save().SetLargeSupplyDayCount(2);
        Save().SetSmallSupplyGiven(true);
        Save().SetNumRunOfTheDay(1);
    }
    // The world goes first, while its timers still have the manual clock; the clock is global, so
    // leaving it set would carry over into later tests.
    ~TimedChestsDayTest() override {
        engine::World::Reset();
        DateTime::ResetClock();
    }

    // Unlike StartChests this sets the day timer, which the load looks at, and leaves the chest
    // ids and tables unset. The inherited chests pointer stays null, so tests use the returned
    // manager.
    TimedChestsManager* StartChestsWithDay() {
        engine::SceneObject* object = engine::SceneObject::Create("TimedChests");
        object->SetActive(false);
        auto* manager = object->AddComponent<TimedChestsManager>();
        manager->_DestroyProtectionType = DestroyProtectionType::None;
        manager->TimedChestTimer = day;
        object->SetActive(true);
        manager->StartRoutine(manager->LoadingRoutine());
        driver.Step();
        return manager;
    }

    std::shared_ptr<base::runtime::ManualClock> clock;
    BaseTimerController* day = nullptr;
};

TEST_F(TimedChestsDayTest, ALoadAfterTheDayTimerEndedResetsTheDaysCountersAndRunsItToLocalMidnight) {
    StartChestsWithDay();
    EXPECT_EQ(Save().LargeSupplyDayCount(), 0);
    EXPECT_FALSE(Save().SmallSupplyGiven());
    EXPECT_EQ(Save().NumRunOfTheDay(), 0);
    ASSERT_TRUE(day->IsRunning());
    // 22:00 local: two hours to midnight.
    EXPECT_NEAR(day->GetRemainingTime(), 2 * 3600.0, 1.0);
}

TEST_F(TimedChestsDayTest, WhileTheDayTimerRunsALoadKeepsTheDaysCounters) {
    day->StartTimer(600.0f);
    driver.Step();
    StartChestsWithDay();
    EXPECT_EQ(Save().LargeSupplyDayCount(), 2);
    EXPECT_TRUE(Save().SmallSupplyGiven());
    EXPECT_EQ(Save().NumRunOfTheDay(), 1);
    // Still the 600 seconds it was started with, not the two hours to midnight: the load did not
    // restart it.
    EXPECT_NEAR(day->GetRemainingTime(), 600.0, 1.0);
}

TEST_F(TimedChestsDayTest, TheOpenNowPriceIsTheFullPriceUntilTheTimerRunsThenTheRemainingHoursInGems) {
    auto gems = engine::Asset::CreateInstance<CurrencyDefinitionInt>();
    gems->SetUniqueID("Diamond");
    const auto price = std::make_shared<CurrencyAmountInt>(gems, 40);
    // Index 1 is Small in the fixture's order of offers.
    generator->chestOffers[1]->Price = price;
    TimedChestsManager* manager = StartChestsWithDay();
    ChestSlotController* slot = AddSlot(0);
    EXPECT_EQ(manager->ComputePrice(slot), nullptr);
    EXPECT_EQ(manager->ComputePrice(nullptr), nullptr);
    ASSERT_TRUE(manager->GiveChestToSlot("Small"));
    engine::SceneObject* object = engine::SceneObject::Create("SlotTimer");
    object->SetActive(false);
    auto* timer = object->AddComponent<BaseTimerController>();
    timer->_timerID = slot->UniqueID();
    object->SetActive(true);
    slot->chestTimer = timer;
    driver.Step();
    EXPECT_TRUE(manager->AllChestClosed());
    EXPECT_FALSE(manager->IsAnyChestRunning());
    // Compared as pointers: before the timer runs the offer's own price object comes back, not a
    // copy.
    EXPECT_EQ(manager->ComputePrice(slot), price);
    // 6 gems an hour is one per started 10 minutes: 1 second costs 1, 9000 seconds are 2.5 hours
    // and cost 15, and one second more costs 16.
    const struct {
        float seconds;
        int gems;
    } cases[] = {{600.0f, 1}, {1.0f, 1}, {9000.0f, 15}, {9001.0f, 16}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        timer->StartTimer(c.seconds);
        driver.Step();
        ASSERT_TRUE(slot->IsRunning());
        const auto running = std::dynamic_pointer_cast<CurrencyAmountInt>(manager->ComputePrice(slot));
        ASSERT_NE(running, nullptr);
        EXPECT_EQ(running->Value(), c.gems);
        EXPECT_EQ(running->CurrencyDefinition(), gems);
    }
    EXPECT_TRUE(manager->IsAnyChestRunning());
    EXPECT_FALSE(manager->AllChestClosed());
    // An opened chest leaves its slot, also the older registry, and the app save is written at once.
    SaveData::AppData()->RegisterChestOffer(slot->UniqueID(), "Small");
    const int writes = Writes("appdata.dat");
    manager->RemoveChestFromSlot(slot);
    EXPECT_TRUE(slot->IsEmpty());
    EXPECT_EQ(Writes("appdata.dat"), writes + 1);
}

TEST_F(TimedChestsManagerTest, TheChestStateIsWrittenWithTheAppSaveAndReadBack) {
    StartChests();
    AddSlot(0);
    ASSERT_TRUE(chests->GiveChestToSlot("Large"));
    Save().SetSmallSupplyGiven(true);
    Save().SetNumRunOfTheDay(2);
    SaveData::AppData()->Save();
    // A second storage on the same file, so what it holds was read from the disk and not from the
    // save in memory.
    SaveDataStorage<AppDataSO> reread("appdata", SaveData::KeyWordOf(SaveData::Slot::AppData));
    reread.Load(true);
    TimedChestsSO& read = reread.Data()->TimedChests();
    const TimedChestReward* record = read.GetChestsOfferConfig("TimedChest0");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->OfferID(), "Large");
    EXPECT_EQ(read.NumTimedChestsDropped(), 1);
    EXPECT_EQ(read.LargeSupplyDayCount(), 1);
    EXPECT_TRUE(read.SmallSupplyGiven());
    EXPECT_EQ(read.NumRunOfTheDay(), 2);
    // Changes mark the owner: the reread save is dirty for the end of the frame.
    read.UnRegisterChestOffer("TimedChest0");
    EXPECT_EQ(read.GetChestsOfferConfig("TimedChest0"), nullptr);
    EXPECT_EQ(reread.Data()->GetDirtyFlag(), DirtyFlag::OnEndOfFrame);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
