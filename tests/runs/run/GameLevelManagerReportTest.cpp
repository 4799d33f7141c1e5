/*
 * Checks what the run service tells other systems when runs start and end. Fakes for chests,
 * interstitial and equipment are registered as services, and handlers for three analytics events
 * listen on the global aggregator. The chest and interstitial fakes and the handlers write to one
 * shared log, so order can be compared across them; the handlers also keep copies of the events.
 * Tests start or finish a run, close the window where one opens, and read the records. Starts end
 * with an error because the flows have no room variants, so finish reports also follow starts.
 */
#include "tests/runs/run/RunServiceFixture.h"

#include "runs/levels/IDailyTask.h"
#include "runs/levels/IDailyTaskBundle.h"
#include "runs/levels/LevelFlowDefinition.h"
#include "runs/run/GameLevelManager.h"
#include "runs/run/IAfterRunInterstitial.h"
#include "runs/run/IEquippedItems.h"
#include "runs/run/ILeveledTalents.h"
#include "runs/run/ITimedChests.h"
#include "runs/worlds/SimpleGameBundle.h"

#include "services/analytics/EventRunFinished.h"
#include "services/records/EventEventFinished.h"
#include "services/records/EventRunStarted.h"
#include "services/records/IEngagementTimeTracker.h"
#include "tests/services/support/FakeEngagementTracker.h"

#include "persistence/worldskins/GameWorldSkin.h"

#include "core/services/AGame.h"
#include "core/services/EventHandler.h"
#include "core/services/IGlobalEventAggregator.h"
#include "core/services/Services.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// Items and prices are opaque to the runs: stand-in addresses that the report only passes on.
unsigned char g_opaque[6];
// Makes a non-null pointer that owns nothing, through the aliasing constructor with an empty
// owner: copying it counts no references and destroying it frees nothing. Distinct indices give
// distinct addresses, which is what the equality checks compare. The index must be 0 to 5, and the
// result must not be dereferenced, as no T lives there.
template <class T>
std::shared_ptr<T> Opaque(int index) {
    return std::shared_ptr<T>(std::shared_ptr<void>(), reinterpret_cast<T*>(&g_opaque[index]));
}

// A daily task whose bundle, prices and start count the tests set freely. Starts are counted and
// price requests recorded, so a test sees whether a price was asked for and with which index.
class FakeDailyTask : public IDailyTask {
public:
    std::shared_ptr<IGameBundle> bundle;
    std::vector<std::shared_ptr<IUniversalPrice>> prices;
    int starts = 0;
    std::vector<int> priceIndices;

    std::shared_ptr<IGameBundle> GenerateGameBundle() override { return bundle; }
    void OnRunStarted() override { ++starts; }
    int CurrentStartCount() const override { return starts; }
    // As the daily task: a negative index is an error.
    std::shared_ptr<IUniversalPrice> GetStartPrice(int index) const override {
        // The index is noted before it is checked, so even a request that throws leaves a trace.
        // The cast is needed because the interface makes this method const.
        const_cast<FakeDailyTask*>(this)->priceIndices.push_back(index);
        if (index < 0) throw std::out_of_range("index");
        // The empty case has to leave before the clamp, whose upper bound would otherwise be -1,
        // below its lower bound. With three prices an index of 5 gives the last one, prices[2].
        if (prices.empty()) return nullptr;
        return prices[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(prices.size()) - 1))];
    }
};

// Joins a plain bundle with the daily-task interface, through which a finished run can find its
// task again. Skills play no part in these tests, so none are offered.
class TaskBundle : public SimpleGameBundle, public IDailyTaskBundle {
public:
    TaskBundle(std::shared_ptr<AGameWorldSkin> skin, std::shared_ptr<ILevelFlow> flow, std::shared_ptr<IDailyTask> task)
        : SimpleGameBundle(std::move(skin), std::move(flow)), _task(std::move(task)) {}
    std::vector<std::shared_ptr<SkillDefinition>> GetRandomSkills() const override { return {}; }
    int SkillSelectCount() const override { return 0; }
    // Gives null once the task is gone, so a test has to hold the task for as long as the run
    // needs it.
    std::shared_ptr<IDailyTask> Definition() const override { return _task.lock(); }

private:
    // The fake task keeps the bundle it hands out: held weakly, so the two do not keep each other.
    std::weak_ptr<IDailyTask> _task;
};

// The later services the run reports to, each recording what it receives into one log.
class FakeChests : public ITimedChests {
public:
    explicit FakeChests(std::vector<std::string>& log) : _log(log) {}
    std::string GetChestIDByCondition() override {
        _log.push_back("choose chest");
        // This id has to come back in GiveChestToSlot, where it shows up in the log as "give
        // Novice".
        return "Novice";
    }
    bool GiveChestToSlot(const std::string& offerID) override {
        _log.push_back("give " + offerID);
        return true;
    }

private:
    std::vector<std::string>& _log;
};

class FakeInterstitial : public IAfterRunInterstitial {
public:
    explicit FakeInterstitial(std::vector<std::string>& log) : _log(log) {}
    bool TryShowInterstitial() override {
        _log.push_back("try interstitial");
        // Answers that no interstitial was shown; the counters are expected to be reset all the
        // same.
        return false;
    }
    void ResetCounters() override { _log.push_back("reset counters"); }

private:
    std::vector<std::string>& _log;
};

// Supplies the equipped slots, or throws to imitate an inventory that fails while the start report
// is being put together.
class FakeEquipment : public IEquippedItems {
public:
    bool throws = false;
    std::vector<SlotItemPair> equipped;
    std::vector<SlotItemPair> GetAllEquipped() const override {
        if (throws) throw std::runtime_error("no inventory");
        return equipped;
    }
};

// Hooks up the fakes and event handlers before the test body runs. A handler logs a name and
// stores a copy, since the event arrives by reference and the test looks at it after the dispatch.
class GameLevelManagerReportTest : public RunServiceFixture {
protected:
    GameLevelManagerReportTest() {
        RegisterService<ITimedChests>(&chests);
        RegisterService<IAfterRunInterstitial>(&interstitial);
        RegisterService<IEquippedItems>(&equipment);
        IGlobalEventAggregator* events = AGame::GlobalEventAggregator();
        events->Register<EventRunStarted>(onStarted);
        events->Register<EventRunFinished>(onFinished);
        events->Register<EventEventFinished>(onEventFinished);
    }

    // A bundle that the worlds service accepts, on a flow of five plain rooms without variants.
    std::shared_ptr<TaskBundle> ValidTaskBundle(std::shared_ptr<IDailyTask> task) {
        auto flow = engine::Asset::CreateInstance<LevelFlowDefinition>();
        // Five default entries give the flow a size but nothing to load. Event reports take their
        // WavesTotal of 5 from it.
        flow->flow.resize(5);
        return std::make_shared<TaskBundle>(engine::Asset::CreateInstance<GameWorldSkin>(), flow, std::move(task));
    }

    // Declared before the fakes that keep a reference to it: members are built in this order and
    // destroyed in reverse, so the log outlives them.
    std::vector<std::string> log;
    FakeChests chests{log};
    FakeInterstitial interstitial{log};
    FakeEquipment equipment;
    std::vector<EventRunStarted> started;
    std::vector<EventRunFinished> runsFinished;
    std::vector<EventEventFinished> eventsFinished;
    EventHandler<EventRunStarted> onStarted = EventHandler<EventRunStarted>::FromLambda([this](EventRunStarted& e) {
        log.push_back("run started");
        started.push_back(e);
    });
    EventHandler<EventRunFinished> onFinished = EventHandler<EventRunFinished>::FromLambda([this](EventRunFinished& e) {
        log.push_back("run finished");
        runsFinished.push_back(e);
    });
    EventHandler<EventEventFinished> onEventFinished =
        EventHandler<EventEventFinished>::FromLambda([this](EventEventFinished& e) {
            log.push_back("event finished");
            eventsFinished.push_back(e);
        });
};

TEST_F(GameLevelManagerReportTest, ADailyTaskCountsItsStartAlsoWhenItsBundleIsRefused) {
    GameModeManager* modes = StartWorlds({5});
    StartView();
    runData->SetCurrentGameModeType(GameModeType::Classic);
    const int runStarts = Count(levels->RunStarted());
    auto task = std::make_shared<FakeDailyTask>();
    // Without a skin and a flow the bundle is refused, but by then the task has already counted
    // the start. Mode, current bundle and RunStarted stay untouched, and nothing is reported.
    task->bundle = std::make_shared<TaskBundle>(nullptr, nullptr, task);
    levels->StartDailyTask(task);
    EXPECT_EQ(task->starts, 1);
    EXPECT_NE(modes->CurrentBundle(), task->bundle);
    EXPECT_EQ(runData->CurrentGameModeType(), GameModeType::Classic);
    EXPECT_EQ(*counters[static_cast<std::size_t>(runStarts)], 0);
    EXPECT_TRUE(log.empty());

    engine::LogCapture capture;
    // A null task is logged and otherwise ignored, so the signal count stays at 0.
    levels->StartDailyTask(nullptr);
    EXPECT_TRUE(capture.Contains("without a daily task"));
    EXPECT_EQ(*counters[static_cast<std::size_t>(runStarts)], 0);
}

TEST_F(GameLevelManagerReportTest, ADailyTaskRunIsAnEventRunOnTheTasksBundleWithoutTheClassicReports) {
    GameModeManager* modes = StartWorlds({5});
    StartView();
    // Kept for comparison, because a daily-task run must not add to the count of classic starts.
    const int startCount = runData->RunStartCount();
    const int runStarts = Count(levels->RunStarted());
    auto task = std::make_shared<FakeDailyTask>();
    task->bundle = ValidTaskBundle(task);
    engine::LogCapture capture;
    levels->StartDailyTask(task);
    EXPECT_EQ(modes->CurrentBundle(), task->bundle);
    EXPECT_EQ(runData->CurrentGameModeType(), GameModeType::DailyTask);
    EXPECT_TRUE(levels->DisableExperienceGain());
    EXPECT_EQ(runData->RunStartCount(), startCount);
    // The service's own RunStarted signal is still raised once; it is the EventRunStarted report
    // that is left out.
    EXPECT_EQ(*counters[static_cast<std::size_t>(runStarts)], 1);
    EXPECT_EQ(task->starts, 1);
    // No chest and no run-started report; the flow has no room variants, so the run ends with an error,
    // which the event's own report tells.
    EXPECT_EQ(log, std::vector<std::string>{"event finished"});
    ASSERT_EQ(eventsFinished.size(), 1u);
    EXPECT_EQ(eventsFinished[0].RunResult, RunResultType::Error);
    EXPECT_EQ(eventsFinished[0].EventDefinition, task);
    EXPECT_EQ(eventsFinished[0].WavesTotal, 5);
}

TEST_F(GameLevelManagerReportTest, AFreshClassicStartDropsAChestAndReportsTheLoadoutAResumedOneNeither) {
    StartWorlds({5});
    StartView();
    stats->damage = StatOf(40.0f);
    const auto sword = Opaque<InventorySystem::ItemInstance>(0);
    const auto ring = Opaque<InventorySystem::ItemInstance>(1);
    // Armor is an empty slot. The report must leave it out and list two items, not three with a
    // null among them.
    equipment.equipped = {
        {ItemSlotType::Weapon, sword}, {ItemSlotType::Armor, nullptr}, {ItemSlotType::RingLeft, ring}};
    // A fresh start logs the choice and the gift of the chest before its report; a resumed one
    // logs nothing until the run ends.
    const struct {
        bool resume;
        std::vector<std::string> log;
    } cases[] = {{false, {"choose chest", "give Novice", "run started"}}, {true, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.resume);
        // Both cases share one fixture, so the entries of the previous pass have to go first.
        log.clear();
        started.clear();
        levels->StartNormalRun(c.resume);
        // The room selector then ends the run (no room variants): only the start's entries are compared.
        const auto finish = std::find(log.begin(), log.end(), "run finished");
        // Asserted, because without the entry the range below would silently take in the whole
        // log.
        ASSERT_NE(finish, log.end());
        EXPECT_EQ(std::vector<std::string>(log.begin(), finish), c.log);
        if (c.resume) continue;
        ASSERT_EQ(started.size(), 1u);
        EXPECT_EQ(started[0].EquippedGear, (EventRunStarted::Items{sword, ring}));
        // No talent service is registered in this test, and the report copes with that by listing
        // none.
        EXPECT_TRUE(started[0].LeveledTalents.empty());
        EXPECT_FLOAT_EQ(started[0].TotalHealth, 250.0f);
        EXPECT_FLOAT_EQ(started[0].TotalDamage, 40.0f);
        EXPECT_EQ(started[0].WorldDiff, WorldDifficultySetting::Normal);
    }
}

TEST_F(GameLevelManagerReportTest, AFailingRunStartedReportDoesNotStopTheStart) {
    StartWorlds({5});
    StartView();
    // GetAllEquipped throws while the report is being built, so the event is never sent. The error
    // text ends up in the engine's log, and RunStarted still reaches its listener.
    equipment.throws = true;
    const int runStarts = Count(levels->RunStarted());
    engine::LogCapture capture;
    levels->StartNormalRun(false);
    EXPECT_TRUE(capture.Contains("no inventory"));
    EXPECT_TRUE(started.empty());
    EXPECT_EQ(*counters[static_cast<std::size_t>(runStarts)], 1);
}

TEST_F(GameLevelManagerReportTest, ClosingAClassicFinishReportsTheRunThenAsksTheInterstitial) {
    runData->SetCurrentGameModeType(GameModeType::Classic);
    // The counts set here differ from one another, 2 sacrifices, 40 damage, 1 wheel spin and 3
    // bonus spins, so a report field filled from the wrong source shows up.
    runData->DoubleCoins = true;
    runData->SetSacrificeTaken(2);
    runData->SetReviveOption(RunDataSO::ReviveOpt::AdWatched);
    runData->SetPlayerDamageTaken(40);
    runData->SetWheelSpin(1);
    runData->SetBonusWheelSpin(3);
    runData->LastStageConfig.StageName = "Cave_A_1";
    const auto skill = engine::Asset::CreateInstance<SkillDefinition>();
    skills->ActiveSkills = {skill};
    levels->FinishRun(RunResultType::Died);
    // Opening the window reports nothing yet; the event and the interstitial wait for the close.
    EXPECT_TRUE(log.empty());

    windows.Close({});
    EXPECT_EQ(log, (std::vector<std::string>{"run finished", "try interstitial", "reset counters"}));
    EXPECT_EQ(levels->AfterRunInterestController(), &interstitial);
    ASSERT_EQ(runsFinished.size(), 1u);
    const EventRunFinished& report = runsFinished[0];
    EXPECT_EQ(report.RunResult, RunResultType::Died);
    EXPECT_EQ(report.AbilitiesPicked, EventRunFinished::Skills{skill});
    EXPECT_TRUE(report.DoubleReward);
    EXPECT_EQ(report.SacTaken, 2);
    EXPECT_EQ(report.ReviveCheck, RunDataSO::ReviveOpt::AdWatched);
    EXPECT_EQ(report.DamageTaken, 40);
    EXPECT_EQ(report.WheelSpin, 1);
    EXPECT_EQ(report.BonusWheel, 3);
    EXPECT_EQ(report.Config.StageName, std::optional<std::string>("Cave_A_1"));
    // The skills are cleared after the report.
    EXPECT_TRUE(skills->ActiveSkills.empty());
}

TEST_F(GameLevelManagerReportTest, ASurrenderReportsAtOnceAndATestRunReportsNothing) {
    runData->SetCurrentGameModeType(GameModeType::Classic);
    // With no window in between, a surrender goes through the whole sequence inside this call.
    levels->FinishRun(RunResultType::Surrender);
    EXPECT_EQ(log, (std::vector<std::string>{"run finished", "try interstitial", "reset counters"}));
    ASSERT_EQ(runsFinished.size(), 1u);
    EXPECT_EQ(runsFinished[0].RunResult, RunResultType::Surrender);

    log.clear();
    // In test mode a surrender is as silent as a death, so neither the event nor the interstitial
    // is reached.
    runData->SetCurrentGameModeType(GameModeType::Test);
    levels->FinishRun(RunResultType::Died);
    levels->FinishRun(RunResultType::Surrender);
    EXPECT_TRUE(log.empty());
}

TEST_F(GameLevelManagerReportTest, ADailyTaskDeathReportsTheWavesReachedAndThePriceOfTheStartPlayed) {
    GameModeManager* modes = StartWorlds({5});
    auto task = std::make_shared<FakeDailyTask>();
    task->prices = {Opaque<IUniversalPrice>(0), Opaque<IUniversalPrice>(1), Opaque<IUniversalPrice>(2)};
    // Two starts have been counted, so the run being played is the second one and its price has
    // index 2 - 1 = 1. That is why prices[1] is expected, and why it is asked for just once.
    task->starts = 2;
    const std::shared_ptr<TaskBundle> bundle = ValidTaskBundle(task);
    // The bundle is applied by hand and StartDailyTask is not called, which would count another
    // start and shift the price index.
    modes->ApplyModeBundle(bundle);
    runData->SetCurrentGameModeType(GameModeType::DailyTask);
    // Segments are numbered from 0, so being in segment 2 means that the third wave was reached: 3
    // out of 5.
    runData->CurrentSegmentNumber = 2;
    runData->SetPlayerDamageTaken(15);
    levels->FinishRun(RunResultType::Died);
    EXPECT_TRUE(log.empty());

    windows.Close({});
    EXPECT_EQ(log, std::vector<std::string>{"event finished"});
    ASSERT_EQ(eventsFinished.size(), 1u);
    const EventEventFinished& report = eventsFinished[0];
    EXPECT_EQ(report.RunResult, RunResultType::Died);
    EXPECT_EQ(report.EventDefinition, task);
    EXPECT_EQ(task->priceIndices, std::vector<int>{1});
    EXPECT_EQ(report.EventPrice, task->prices[1]);
    EXPECT_EQ(report.WavesReached, 3);
    EXPECT_EQ(report.WavesTotal, 5);
    EXPECT_EQ(report.DamageTaken, 15);
}

TEST_F(GameLevelManagerReportTest, ADailyTaskFinishedAfterItsCountWasClearedReportsNoPrice) {
    GameModeManager* modes = StartWorlds({5});
    auto task = std::make_shared<FakeDailyTask>();
    task->prices = {Opaque<IUniversalPrice>(0)};
    // The period ended during the run: the new period's count is 0.
    task->starts = 0;
    const std::shared_ptr<TaskBundle> bundle = ValidTaskBundle(task);
    modes->ApplyModeBundle(bundle);
    runData->SetCurrentGameModeType(GameModeType::DailyTask);
    // A count of 0 would lead to index -1, for which GetStartPrice throws. The report therefore
    // goes out without a price, and the empty priceIndices shows that the lookup is not even
    // attempted.
    levels->FinishRun(RunResultType::Surrender);
    ASSERT_EQ(eventsFinished.size(), 1u);
    EXPECT_EQ(eventsFinished[0].EventDefinition, task);
    EXPECT_EQ(eventsFinished[0].EventPrice, nullptr);
    EXPECT_TRUE(task->priceIndices.empty());
}

TEST_F(GameLevelManagerReportTest, ADailyTaskRunOnAnotherBundleReportsNoTaskPriceOrWaves) {
    GameModeManager* modes = StartWorlds({5});
    // An ordinary world's bundle leads to no daily task, so task, price and total are missing
    // although the mode is DailyTask. The event is still sent, and its receivers must accept a
    // null definition.
    modes->ApplyModeBundle(worldsDefinition->normalWorlds[0]);
    runData->SetCurrentGameModeType(GameModeType::DailyTask);
    levels->FinishRun(RunResultType::Surrender);
    ASSERT_EQ(eventsFinished.size(), 1u);
    EXPECT_EQ(eventsFinished[0].EventDefinition, nullptr);
    EXPECT_EQ(eventsFinished[0].EventPrice, nullptr);
    EXPECT_EQ(eventsFinished[0].WavesTotal, 0);
    // The wave reached is the segment number plus one, here 0 + 1, and does not need a task
    // bundle.
    EXPECT_EQ(eventsFinished[0].WavesReached, 1);
}

TEST_F(GameLevelManagerReportTest, TheTutorialTakesItsTimeFromTheEngagementTrackerWhenItCanTell) {
    StartWorlds({5});
    StartView();
    FakeEngagementTracker tracker;
    RegisterService<IEngagementTimeTracker>(&tracker);
    // The tracker's 93 is taken only when it is eligible and has a total. Otherwise the 7 already
    // in the run data stays.
    const struct {
        bool eligible;
        std::optional<std::int64_t> total;
        std::int64_t time;
    } cases[] = {{true, 93, 93}, {false, 93, 7}, {true, std::nullopt, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time);
        // Put back on each pass, or the 93 from the first case would still be there in the second.
        runData->TutorialTime = 7;
        tracker.eligible = c.eligible;
        tracker.total = c.total;
        levels->StartTutorial();
        EXPECT_EQ(runData->TutorialTime, c.time);
    }
    // The tutorial's start reports nothing.
    EXPECT_TRUE(started.empty());
    EXPECT_EQ(std::count(log.begin(), log.end(), "choose chest"), 0);
}

// The talent service as the runs see it, recording the levels asked for.
class FakeTalents : public ILeveledTalents {
public:
    Talents leveled;
    std::vector<int> asked;
    // Returns the prepared talents whatever level is asked for, so the tests check the level
    // requested and not the filtering.
    Talents GetTalentsWithMinLevel(int minLevel) override {
        asked.push_back(minLevel);
        return leveled;
    }
};

TEST_F(GameLevelManagerReportTest, BothClassicReportsListTheTalentsOfLevelOneOrMore) {
    StartWorlds({5});
    StartView();
    FakeTalents talents;
    talents.leveled = {Opaque<TalentDefinition>(4), Opaque<TalentDefinition>(5)};
    RegisterService<ILeveledTalents>(&talents);
    levels->StartNormalRun(false);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].LeveledTalents, talents.leveled);
    // The start ended with an error (no room variants), which the finished report tells.
    ASSERT_EQ(runsFinished.size(), 1u);
    EXPECT_EQ(runsFinished[0].LeveledTalents, talents.leveled);
    // One request per report, both for level 1: the finish report asks again and does not reuse
    // the list from the start.
    EXPECT_EQ(talents.asked, (std::vector<int>{1, 1}));
    // The fake lives on this test's stack, so it leaves the registry before it is destroyed.
    UnregisterService<ILeveledTalents>(&talents);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
