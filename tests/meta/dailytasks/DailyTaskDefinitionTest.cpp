#include "meta/dailytasks/DailyTaskDefinition.h"

#include "meta/dailytasks/DailyTaskGameBundle.h"
#include "meta/dailytasks/DailyTaskRewardDefinition.h"
#include "meta/dailytasks/DailyTaskState.h"
#include "meta/events/EventsDataSO.h"
#include "meta/offers/AdPrice.h"

#include "runs/levels/LevelFlowDefinition.h"
#include "runs/skills/ISkillDropTable.h"
#include "runs/skills/SkillDefinition.h"
#include "runs/worlds/GameModeManager.h"
#include "runs/worlds/GameWorld.h"
#include "runs/worlds/GameWorldDefinitionsTranslator.h"
#include "runs/worlds/GameWorldsDefinition.h"

#include "tests/persistence/savedata/SaveDataTest.h"

#include "economy/records/IRewardDefinition.h"

#include "persistence/globaldata/GlobalData.h"
#include "persistence/remote/RemoteConfigFetcher.h"
#include "persistence/remote/RemoteConfigGlobalData.h"
#include "persistence/savedata/SaveData.h"
#include "persistence/skins/GameFactoryLocalizedStringReference.h"
#include "persistence/skins/GameFactorySpriteReference.h"
#include "persistence/storage/DirtyFlag.h"

#include "base/signals/Signal.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "platform/localisation/LocalizedString.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// Prices stay opaque to the task: distinct addresses that are never read.
std::array<int, 3> g_priceTokens{};
// The aliasing constructor with an empty owner gives a pointer that owns nothing and deletes
// nothing. Two calls with the same index compare equal because they hold the same address, so
// Price(1) can be used as an expected value. The result must never be dereferenced, and an index
// above 2 throws.
std::shared_ptr<IUniversalPrice> Price(int index) {
    return std::shared_ptr<IUniversalPrice>(std::shared_ptr<void>(),
                                            reinterpret_cast<IUniversalPrice*>(&g_priceTokens.at(index)));
}

class UnrolledReward : public IRewardDefinition {
public:
    // Both ways of rolling throw, so a test fails loudly if choosing a reward also rolls it.
    std::shared_ptr<IRewardInstance> CreateReward(bool) override { throw std::logic_error("not rolled here"); }
    bool TryCreateReward(std::shared_ptr<IRewardInstance>&) override { throw std::logic_error("not rolled here"); }
};

// Gives the skills it holds and records how it was asked.
class RecordingDropTable : public ISkillDropTable {
public:
    struct Call {
        int count;
        bool allowUnavailable;
        bool allowDuplicities;
        bool filtered;
    };
    SkillList skills;
    std::vector<Call> calls;

    // The single draw is not recorded and yields null; the task is expected to use the draw of
    // several skills.
    std::shared_ptr<SkillDefinition> GetRandomSkill(bool, const SkillFilter&) override { return nullptr; }
    SkillList GetRandomSkills(int count, bool allowUnavailable, bool allowDuplicities,
                              const SkillFilter& filter) override {
        // The requested count is recorded but not applied: the table returns its whole list. A
        // test therefore has to fill in as many skills as it lets the task ask for. Of the filter
        // only its presence is kept.
        calls.push_back({count, allowUnavailable, allowDuplicities, static_cast<bool>(filter)});
        return skills;
    }
};

class DailyTaskDefinitionTest : public SaveDataTest {
protected:
    DailyTaskDefinitionTest() {
        LoadAll();
        definition = engine::Asset::CreateInstance<GameWorldsDefinition>();
        for (int index = 0; index < 3; ++index) {
            auto world = engine::Asset::CreateInstance<GameWorldNormal>();
            world->SetUniqueID("World" + std::to_string(index));
            world->worldIndex = index;
            world->levelFlowDefinition = engine::Asset::CreateInstance<LevelFlowDefinition>();
            world->levelFlowDefinition->flow.resize(20);
            definition->normalWorlds.push_back(world);
        }
        // The copy holds the same world objects, so a change to a normal world is seen through
        // both lists and through the translator.
        definition->allWorlds = definition->normalWorlds;
        GlobalData::RegisterData<GameWorldsDefinition>(definition);
        auto translator = engine::Asset::CreateInstance<GameWorldDefinitionsTranslator>();
        translator->Definitions() = definition->allWorlds;
        GlobalData::RegisterData<GameWorldDefinitionsTranslator>(translator);
        modes = engine::SceneObject::Create("Worlds")->AddComponent<GameModeManager>();
        modes->_DestroyProtectionType = DestroyProtectionType::None;
        modes->StartRoutine(modes->LoadingRoutine());
        task = engine::Asset::CreateInstance<DailyTaskDefinition>();
        // The ID is the key of the start count in the events save, and the task counts as current
        // when the save names the same ID.
        task->SetUniqueID("Task");
    }

    const std::shared_ptr<GameWorld>& World(int index) const { return definition->normalWorlds.at(index); }

    // Either end of the range may be null, which the tests use for presets that are open on one
    // side.
    FlowDefinitionPreset Preset(const std::shared_ptr<GameWorld>& min, const std::shared_ptr<GameWorld>& max) {
        FlowDefinitionPreset preset;
        preset.flow = engine::Asset::CreateInstance<LevelFlowDefinition>();
        preset.worldRange.min = min;
        preset.worldRange.max = max;
        return preset;
    }

    std::shared_ptr<GameWorldsDefinition> definition;
    GameModeManager* modes = nullptr;
    std::shared_ptr<DailyTaskDefinition> task;
};

TEST_F(DailyTaskDefinitionTest, TheBundleTakesThePresetOfTheHighestWorldWithThatWorldsDifficultyAtRoomTen) {
    // Worlds 0 and 1 are unlocked and world 2 is not, which makes world 1 the highest reached one.
    for (const int reached : {0, 1}) World(reached)->ProgressData()->SetUnlocked(true);
    ASSERT_EQ(modes->GetHighestReachedWorld(), World(1));
    // This is a reference to the flow of world 1, so the edits below change the very difficulty
    // the task will read.
    LevelFlowDefinition& own = *World(1)->levelFlowDefinition;
    own.baseHpIncrement = 5;
    own.baseDmgIncrement = 5;
    // Room 10 falls in the entry of room 8, on its segment 0; the entry of room 11 is not reached yet.
    StageDifficultyItem fitting;
    fitting.stage = 8;
    fitting.hpIncrement = 30;
    fitting.dmgIncrement = 12;
    fitting.segments = {{3, 1, 0}, {50, 50, 1}};
    StageDifficultyItem later;
    later.stage = 11;
    later.hpIncrement = 99;
    later.dmgIncrement = 99;
    own.stageDifficultyIncrements = {fitting, later};
    // With world 1 as the highest, the first range ends too early and the third starts too late.
    // Only the middle one, from world 1 to world 2, contains it.
    task->flowPool = {Preset(World(0), World(0)), Preset(World(1), World(2)), Preset(World(2), World(2))};

    const std::shared_ptr<IGameBundle> generated = task->GenerateGameBundle();
    const auto* bundle = dynamic_cast<const DailyTaskGameBundle*>(generated.get());
    ASSERT_NE(bundle, nullptr);
    ASSERT_NE(bundle->LevelFlow(), nullptr);
    EXPECT_EQ(bundle->LevelFlow()->flowTemplate, task->flowPool[1].flow);
    // The base, the entry and segment 0 add up: 5 + 30 + 3 = 38 for health and 5 + 12 + 1 = 18 for
    // damage. Adding segment 1 or the entry of room 11 would give far larger sums.
    EXPECT_EQ(bundle->LevelFlow()->baseHpIncrement, 38);
    EXPECT_EQ(bundle->LevelFlow()->baseDmgIncrement, 18);
    EXPECT_EQ(bundle->Definition(), task);
    EXPECT_EQ(bundle->UniqueID(), "Task");
    EXPECT_EQ(bundle->WorldSkin(), nullptr);
}

TEST_F(DailyTaskDefinitionTest, NoBundleWhenNoPresetIsForTheHighestWorld) {
    const struct {
        const char* name;
        std::vector<FlowDefinitionPreset> pool;
    } cases[] = {
        {"empty pool", {}},
        {"other worlds only", {Preset(World(1), World(2))}},
        {"no upper end", {Preset(World(0), nullptr)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // No test code has unlocked a world here, so world 0 is the highest one and each pool
        // fails to cover it for a different reason.
        task->flowPool = c.pool;
        // A new capture for each case keeps the message of an earlier case from satisfying this
        // one.
        engine::LogCapture logs;
        EXPECT_EQ(task->GenerateGameBundle(), nullptr);
        EXPECT_TRUE(logs.Contains("No flow preset of"));
    }
    // The ends are not treated alike: a missing lower end leaves the range open downwards, while a
    // missing upper end matches nothing.
    task->flowPool = {Preset(nullptr, World(0))};
    EXPECT_NE(task->GenerateGameBundle(), nullptr);
}

TEST_F(DailyTaskDefinitionTest, EachStartIsCountedInTheEventsSaveForTheEndOfTheFrame) {
    EventsDataSO& saved = *SaveData::EventsData();
    saved.ClearDirty();
    // The first read of an unknown task already marks the save as changed, although the count is
    // 0. The second read finds the entry and leaves the save unmarked.
    EXPECT_EQ(task->CurrentStartCount(), 0);
    EXPECT_EQ(saved.GetDirtyFlag(), DirtyFlag::OnEndOfFrame);
    saved.ClearDirty();
    EXPECT_EQ(task->CurrentStartCount(), 0);
    EXPECT_EQ(saved.GetDirtyFlag(), DirtyFlag::NoChange);
    task->OnRunStarted();
    task->OnRunStarted();
    EXPECT_EQ(task->CurrentStartCount(), 2);
    EXPECT_EQ(task->CurrentSaveData().startCount, 2);
    EXPECT_EQ(saved.DailyTaskStartCount("Task"), 2);
    EXPECT_EQ(saved.GetDirtyFlag(), DirtyFlag::OnEndOfFrame);
    saved.SetCurrentDailyTaskID("Task");
    // The member names are part of the stored text, so renaming one would break the reading of
    // existing saves.
    const std::string text = SaveData::EventDataDS()->ExternalSaveData(true, false);
    for (const char* member : {"\"_currentDailyTaskID\"", "\"_dailyTasksData\"", "\"startCount\""})
        EXPECT_NE(text.find(member), std::string::npos) << member;
    ASSERT_TRUE(SaveData::EventDataDS()->ExternalLoadData(text, true, true));
    // The events data is fetched again through SaveData after the load, and the reference taken at
    // the start is no longer used.
    EXPECT_EQ(task->CurrentStartCount(), 2);
    EXPECT_EQ(SaveData::EventsData()->CurrentDailyTaskID(), "Task");
    EXPECT_EQ(task->CurrentSaveData().startCount, 2) << "read back from the save";
    // Counts are kept for each ID, so a second task starts at 0 despite the two starts of the
    // first.
    auto other = engine::Asset::CreateInstance<DailyTaskDefinition>();
    other->SetUniqueID("Other");
    EXPECT_EQ(other->CurrentStartCount(), 0);
    EXPECT_EQ(other->CurrentSaveData().startCount, 0);
}

TEST_F(DailyTaskDefinitionTest, TheStartPriceOfAnIndexPastTheEndIsTheLastAndOfAnEmptyListNone) {
    task->startPricing = {Price(0), Price(1)};
    // With two prices the last valid index is 1, so 2 and 7 both give the second price.
    const struct {
        int index;
        std::shared_ptr<IUniversalPrice> price;
    } cases[] = {{0, Price(0)}, {1, Price(1)}, {2, Price(1)}, {7, Price(1)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(task->GetStartPrice(c.index), c.price);
    }
    // A direct lookup rejects a negative index, unlike the current price below, which treats a
    // count of -3 as 0.
    EXPECT_THROW(task->GetStartPrice(-1), std::out_of_range);
    // A count below 0 in a tampered save prices the first start rather than failing the display.
    task->SetCurrentStartCount(-3);
    EXPECT_EQ(task->CurrentStartPrice(), Price(0));
    task->SetCurrentStartCount(1);
    EXPECT_EQ(task->CurrentStartPrice(), Price(1));
    EXPECT_EQ(task->TotalAvailableStarts(), 2);
    // Two starts against two prices means that none is left, which is what makes the task
    // completed.
    task->SetCurrentStartCount(2);
    EXPECT_TRUE(task->Completed());
    task->startPricing.clear();
    EXPECT_EQ(task->GetStartPrice(0), nullptr);
}

TEST_F(DailyTaskDefinitionTest, TheSkillChoiceDrawsEachEntrysCountOfDistinctAvailableSkillsInOrder) {
    auto first = std::make_shared<RecordingDropTable>();
    auto second = std::make_shared<RecordingDropTable>();
    const auto a = engine::Asset::CreateInstance<SkillDefinition>();
    const auto b = engine::Asset::CreateInstance<SkillDefinition>();
    const auto c = engine::Asset::CreateInstance<SkillDefinition>();
    first->skills = {a, b};
    second->skills = {c};
    // The entry without a table is skipped along with its count of 4. The others keep the order of
    // the pack and not that of their creation, hence c before a and b.
    task->skillSelectionPack = {{second, 1}, {nullptr, 4}, {first, 2}};
    task->skillSelectCount = 2;
    // The skill choice is reached through the bundle, and without a preset for world 0 there would
    // be no bundle to ask.
    task->flowPool = {Preset(World(0), World(0))};
    const auto bundle = task->GenerateGameBundle(nullptr);
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->GetRandomSkills(), (ISkillDropTable::SkillList{c, a, b}));
    EXPECT_EQ(bundle->SkillSelectCount(), 2);
    // One call in total shows that building the bundle and asking it once led to a single draw
    // from each table.
    ASSERT_EQ(first->calls.size(), 1U);
    ASSERT_EQ(second->calls.size(), 1U);
    EXPECT_EQ(first->calls[0].count, 2);
    EXPECT_EQ(second->calls[0].count, 1);
    for (const auto* table : {first.get(), second.get()}) {
        EXPECT_FALSE(table->calls[0].allowUnavailable);
        EXPECT_FALSE(table->calls[0].allowDuplicities);
        EXPECT_FALSE(table->calls[0].filtered);
    }
}

TEST_F(DailyTaskDefinitionTest, TheRewardIsTheFirstPairOfTheWorld) {
    // The variable starts out non-null so that the check for null proves a failed lookup clears
    // it. At this point the task has no reward definition at all.
    std::shared_ptr<IRewardDefinition> reward = std::make_shared<UnrolledReward>();
    EXPECT_FALSE(task->TryGetRewardForWorld(World(0).get(), reward));
    EXPECT_EQ(reward, nullptr);
    const auto first = std::make_shared<UnrolledReward>();
    const auto second = std::make_shared<UnrolledReward>();
    task->rewardDefinition = engine::Asset::CreateInstance<DailyTaskRewardDefinition>();
    // World 1 appears twice and the earlier pair wins. The pair of world 0 comes before both, so
    // simply taking the first entry of the list would fail.
    task->rewardDefinition->rewards = {{World(0), second}, {World(1), first}, {World(1), second}};
    EXPECT_TRUE(task->TryGetRewardForWorld(World(1).get(), reward));
    EXPECT_EQ(reward, first);
    // The variable still holds the reward of world 1 here, and a world without a pair must not
    // leave it behind.
    EXPECT_FALSE(task->TryGetRewardForWorld(World(2).get(), reward));
    EXPECT_EQ(reward, nullptr);
}

TEST_F(DailyTaskDefinitionTest, TheStateIsLockedUnlessCurrentThenReadyUntilItsStartsAreUsedThenCompleted) {
    int changes = 0;
    task->StateChanged().AddListener(base::signals::Signal<>::Callback::FromLambda([&] { ++changes; }));
    task->startPricing = {Price(0), Price(1)};
    task->UpdateState();
    EXPECT_EQ(task->CurrentState(), DailyTaskState::Locked);
    // From now on the task is the current one, which is the condition for leaving the locked
    // state.
    SaveData::EventsData()->SetCurrentDailyTaskID("Task");
    // Each row calls one method and gives the state and count after it. The rows build on each
    // other: with two prices, the first start leaves the task ready and the second completes it.
    const struct {
        void (DailyTaskDefinition::*step)();
        DailyTaskState state;
        int starts;
    } steps[] = {{&DailyTaskDefinition::UpdateState, DailyTaskState::Ready, 0},
                 {&DailyTaskDefinition::OnRunStarted, DailyTaskState::Ready, 1},
                 {&DailyTaskDefinition::OnRunStarted, DailyTaskState::Completed, 2},
                 {&DailyTaskDefinition::ClearData, DailyTaskState::Ready, 0}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.starts);
        ((*task).*step.step)();
        EXPECT_EQ(task->CurrentState(), step.state);
        EXPECT_EQ(task->CurrentStartCount(), step.starts);
    }
    // Five calls have been made so far, the first update and the four steps. The signal is thus
    // raised even when the state stays the same, as on the first start, where ready follows ready.
    // Listeners must cope with such repeats.
    EXPECT_EQ(changes, 5);
    // A task without prices is completed as soon as it is current; another task's period locks it.
    task->startPricing.clear();
    task->UpdateState();
    EXPECT_EQ(task->CurrentState(), DailyTaskState::Completed);
    SaveData::EventsData()->SetCurrentDailyTaskID("Other");
    task->UpdateState();
    EXPECT_EQ(task->CurrentState(), DailyTaskState::Locked);
}

TEST_F(DailyTaskDefinitionTest, WithoutASkinValueTheDescriptionAndImageAreTheDefaults) {
    const auto defaultImage =
        engine::Sprite::Create(engine::Texture2D::Create(4, 4), engine::Rect(0, 0, 4, 4), engine::Vector2(0.5f, 0.5f));
    const auto referenced = engine::Asset::CreateInstance<DailyTaskDefinition>();
    referenced->descriptionLocalized = engine::Asset::CreateInstance<GameFactoryLocalizedStringReference>();
    referenced->bigImage = engine::Asset::CreateInstance<GameFactorySpriteReference>();
    // A reference without a value for the current skin, and no reference at all.
    for (const auto& c : {referenced, task}) {
        c->descriptionLocalizedDefault = platform::localisation::LocalizedString("Tasks/Default");
        c->bigImageDefault = defaultImage;
        EXPECT_EQ(c->DescriptionLocalized().Term(), "Tasks/Default");
        EXPECT_EQ(c->BigImage(), defaultImage);
    }
}

class DailyTaskRewardsRemoteTest : public DailyTaskDefinitionTest {
protected:
    // World 0 has one authored reward, which is what the tests expect to find again when a remote
    // value is turned down. The remote ID must equal the key that Fetch() fills in.
    DailyTaskRewardsRemoteTest() {
        rewards = engine::Asset::CreateInstance<DailyTaskRewardDefinition>();
        rewards->rewards = {{World(0), std::make_shared<UnrolledReward>()}};
        rewards->remoteDefinition.RemoteId = "daily_task_rewards";
        table = engine::Asset::CreateInstance<RemoteConfigGlobalData>();
        // Only assets in this list are offered the remote values.
        table->UpdatedAssets = {rewards};
        GlobalData::RegisterData(table);
    }

    void Fetch(std::string value) {
        // The value has to be in the table before the fetcher finishes, because finishing is what
        // applies the defaults to the listed assets. Without a fetch, the default plays the part
        // of the remote value.
        table->DefaultValues = {{"daily_task_rewards", std::move(value)}};
        RemoteConfigFetcher::FinishWithoutFetch();
    }

    std::shared_ptr<DailyTaskRewardDefinition> rewards;
    std::shared_ptr<RemoteConfigGlobalData> table;
};

TEST_F(DailyTaskRewardsRemoteTest, ARemoteObjectReplacesTheRewardsInItsOrderWithUnknownWorldsAsNone) {
    // The keys are in neither alphabetical nor world order, so the result shows that the order of
    // the text is kept. The unknown world in the middle keeps its reward and its place, with a
    // null world.
    Fetch(R"({"World2":{"$type":"crcIRewDef","UID":"Gold","V":4},)"
          R"("Nowhere":{"$type":"crcIRewDef","UID":"Gold","V":5},"World0":{"$type":"crcIRewDef","UID":"Gold","V":6}})");
    ASSERT_EQ(rewards->rewards.size(), 3u);
    EXPECT_EQ(rewards->rewards[0].world, World(2));
    EXPECT_EQ(rewards->rewards[1].world, nullptr);
    EXPECT_EQ(rewards->rewards[2].world, World(0));
    for (const WorldRewardPair& pair : rewards->rewards) EXPECT_NE(pair.reward, nullptr);
    // Writing the rewards back keeps the same order and reward objects. A pair without a world
    // gets an empty name, so "Nowhere" is not restored.
    const DailyTaskRewardDefinition::JsonRewardList json = rewards->JsonRewards();
    ASSERT_EQ(json.size(), 3u);
    EXPECT_EQ(json[0].first, "World2");
    EXPECT_EQ(json[1].first, "");
    EXPECT_EQ(json[2].second, rewards->rewards[2].reward);
}

TEST_F(DailyTaskRewardsRemoteTest, ARemoteValueThatCannotBeReadWholeKeepsTheAuthoredRewards) {
    const std::shared_ptr<IRewardDefinition> authored = rewards->rewards[0].reward;
    engine::LogCapture logs;
    // The first entry is readable and only the second is not. The whole value is still refused, so
    // the list is never left half replaced, and the message names the entry at fault.
    Fetch(R"({"World1":{"$type":"crcIRewDef","UID":"Gold","V":4},"World2":{"$type":"NoSuchReward"}})");
    ASSERT_EQ(rewards->rewards.size(), 1u);
    EXPECT_EQ(rewards->rewards[0].reward, authored);
    EXPECT_TRUE(logs.Contains("'World2' cannot be read"));
}

TEST_F(DailyTaskRewardsRemoteTest, ANonObjectRemoteValueKeepsTheAuthoredRewards) {
    engine::LogCapture logs;
    // This is valid JSON of the wrong kind, so it is turned down for its shape and not for a parse
    // error.
    Fetch(R"(["World1"])");
    ASSERT_EQ(rewards->rewards.size(), 1u);
    EXPECT_EQ(rewards->rewards[0].world, World(0));
    EXPECT_TRUE(logs.Contains("not a JSON object"));
}

TEST_F(DailyTaskRewardsRemoteTest, ARemotePriceListReplacesTheStartPricesOnlyWhenItReadsAndIsNotEmpty) {
    const struct {
        const char* value;
        bool replaced;
    } cases[] = {
        {R"([{"$type":"AdPrice"},{"$type":"AdPrice"},{"$type":"AdPrice"}])", true},
        {"[]", false},
        {R"([{"$type":"crcIRewDef","UID":"Gold","V":4}])", false},
        {"not a list", false},
        {"", false},
    };
    // The prices have a remote ID of their own on the task itself, separate from that of the
    // reward list.
    task->remoteStartPricingDefinition.RemoteId = "daily_task_prices";
    // This replaces the list from the fixture, so only the task is updated in this test.
    table->UpdatedAssets = {task};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // The authored list is set anew for each case, since the first case replaces it. It holds
        // one price against three remote ones, so the size alone tells which list is in place.
        const std::vector<std::shared_ptr<IUniversalPrice>> authored{std::make_shared<AdPrice>()};
        task->startPricing = authored;
        table->DefaultValues = {{"daily_task_prices", c.value}};
        RemoteConfigFetcher::FinishWithoutFetch();
        if (c.replaced) {
            ASSERT_EQ(task->startPricing.size(), 3u);
            EXPECT_NE(dynamic_cast<const AdPrice*>(task->startPricing[2].get()), nullptr);
        } else {
            // The vectors compare their pointers, so the very same price object must still be
            // there; an equal new one would not pass.
            EXPECT_EQ(task->startPricing, authored);
        }
    }
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
