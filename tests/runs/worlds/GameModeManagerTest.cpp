/*
 * Checks the worlds service together with the save data, world definitions and assets it works on.
 * The WorldsTest fixture registers six worlds, and Start then loads the saves and runs the
 * service's loading routine. Tests write progress through each world's adapter and look at what
 * the service selects, unlocks and announces; some effects come at once, while others wait for the
 * driver to finish a frame. Asset tests write JSON files under the test folder and load them
 * through the resource system. The last tests need no worlds and run on the plain save data
 * fixture.
 */
#include "runs/worlds/GameModeManager.h"
#include "runs/levels/LevelFlowInstance.h"
#include "runs/levels/LevelTypeSO.h"
#include "runs/levels/LevelVariantSO.h"
#include "runs/rundata/RunDataManager.h"
#include "runs/ui/LoadingOverlay.h"
#include "runs/worlds/GameWorldDefinitionsTranslator.h"
#include "runs/worlds/SimpleGameBundle.h"
#include "runs/worlds/WorldProgressionSO.h"

#include "persistence/globaldata/GlobalData.h"
#include "persistence/remote/RemoteConfigFetcher.h"
#include "persistence/remote/RemoteConfigGlobalData.h"
#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/IGameModeService.h"
#include "persistence/savedata/SaveData.h"
#include "persistence/worldskins/GameWorldSkin.h"

#include "tests/persistence/savedata/SaveDataTest.h"

#include "core/data/JsonTypeNameAttribute.h"
#include "core/services/Services.h"

#include "base/json/JsonTypeRegistration.h"
#include "engine/assets/AssetFormatError.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "platform/sdk/appservices/AppServices.h"

#include "tests/runs/worlds/TestWheelPack.h"

#include "engine/assets/DescribedTypeOf.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace worlds_test {

using namespace quarnis;

// Carries an amount so that a test can tell which definition a world holds. It makes no reward:
// one method returns null and the other reports failure.
class WorldTestReward : public IRewardDefinition {
public:
    int amount = 0;
    std::shared_ptr<IRewardInstance> CreateReward(bool) override { return nullptr; }
    bool TryCreateReward(std::shared_ptr<IRewardInstance>&) override { return false; }
    template <class V>
    void JsonMembers(V& v) {
        v("amount", amount);
    }
};
// Registered for JSON, but no reward definition: remote text must never build one.
class WorldForeignRecord {
public:
    WorldForeignRecord() { ++constructed; }
    virtual ~WorldForeignRecord() = default;
    // Counts constructions over the whole program run, not for one test. The remote reward test
    // expects it to be still 0 after its last case.
    static inline int constructed = 0;
    template <class V>
    void JsonMembers(V&) {}
};
// The attribute value is the name that remote text gives as "$type". This registration also names
// IRewardDefinition as a base, and the next one does not; the remote reward test rests on that
// difference.
PLATFORM_REGISTER_JSON_TYPE(WorldTestReward, "Tests.Worlds.WorldTestReward", "Tests", IRewardDefinition)
    .Attribute(Vanto::Serialization::JsonTypeNameAttribute::Key, "WorldTestRew");
PLATFORM_REGISTER_JSON_TYPE(WorldForeignRecord, "Tests.Worlds.WorldForeignRecord", "Tests")
    .Attribute(Vanto::Serialization::JsonTypeNameAttribute::Key, "WorldForeignRec");

} // namespace worlds_test

namespace quarnis::test {

// Lets the wheel files of the asset test name this type as "Test.WheelPack" and be loaded through
// the pack interface.
ENGINE_REGISTER_TYPE(TestWheelPack, "Test.WheelPack", "Test", IInGameLuckyWheelDefinitionPack);
namespace QUARNIS_FILE_SCOPE {

using worlds_test::WorldForeignRecord;
using worlds_test::WorldTestReward;

using engine::Asset;

// A badge node that records its own count.
class Badge : public AGlobalNotificationHolder {
public:
    base::signals::Signal<>& StateUpdated() override { return updated; }
    int TotalNotificationsCount() const override { return count; }
    int OwnNotificationsCount() const override { return count; }
    void SetOwnNotificationsCount(int value) override { count = value; }
    // Makes the base's on/off state readable from a test. It is asked separately from the count,
    // which the two count getters return unchanged.
    bool Enabled() const { return OwnNotificationEnabled(); }
    base::signals::Signal<> updated;
    int count = 0;
};

// Answers with whatever the test last stored, so a changed value shows at the next evaluation and
// announces nothing by itself.
class FlagCondition : public ICondition {
public:
    bool Evaluate() override { return value; }
    bool value = false;
};

// Three normal and three hard worlds (indices 0 to 2, flows of 21 rooms), their translator, and the
// worlds service loaded on loaded save data.
class WorldsTest : public SaveDataTest {
protected:
    WorldsTest() { Build(); }

    void Build() {
        // Build can run more than once in a test. Without clearing, a second call would leave six
        // worlds in each list instead of three.
        normal.clear();
        hard.clear();
        auto flow = Asset::CreateInstance<LevelFlowDefinition>();
        // All six worlds share this flow, and its 21 entries are the room count that finishing a
        // world later records.
        flow->flow.resize(21);
        worlds = Asset::CreateInstance<GameWorldsDefinition>();
        auto translator = Asset::CreateInstance<GameWorldDefinitionsTranslator>();
        for (int i = 0; i < 3; ++i) {
            // Worlds with the same index in the two lists are twins: N1 and H1 both have world
            // index 1.
            normal.push_back(World<GameWorldNormal>("N" + std::to_string(i), i, flow));
            hard.push_back(World<GameWorldHard>("H" + std::to_string(i), i, flow));
        }
        worlds->normalWorlds = normal;
        worlds->hardWorlds = hard;
        // Normal worlds come first, then hard ones, and the translator gets this same joined list.
        worlds->allWorlds = normal;
        worlds->allWorlds.insert(worlds->allWorlds.end(), hard.begin(), hard.end());
        translator->Definitions() = worlds->allWorlds;
        GlobalData::RegisterData<GameWorldsDefinition>(worlds);
        GlobalData::RegisterData<GameWorldDefinitionsTranslator>(translator);
        // Each Build makes a new condition, so a test has to set its value after the last Build.
        condition = std::make_shared<FlagCondition>();
    }

    template <class T>
    static std::shared_ptr<GameWorld> World(const std::string& id, int index,
                                            std::shared_ptr<LevelFlowDefinition> flow) {
        auto world = Asset::CreateInstance<T>();
        // Tests rely on this id as the key of the world's save record and as the bundle's own id.
        world->SetUniqueID(id);
        world->worldIndex = index;
        world->levelFlowDefinition = std::move(flow);
        return world;
    }

    // Loads the saves, then the service (with the hard-mode condition and a badge).
    void Start(bool loadSaves = true) {
        // With false the service starts on saves that are not loaded yet, and the test may call
        // LoadAll later.
        if (loadSaves) LoadAll();
        badge = Asset::CreateInstance<Badge>();
        // A mark that is neither 0 nor 1, so that a count written by the service can be told from
        // the starting one.
        badge->count = 7;
        modes = engine::SceneObject::Create("Worlds")->AddComponent<GameModeManager>();
        modes->_DestroyProtectionType = DestroyProtectionType::None;
        // The condition and the badge are in place before the loading routine runs, because that
        // routine may already evaluate the condition and switch on the badge.
        modes->_hardModeUnlockCondition = condition;
        modes->hardModeNotification = badge;
        modes->StartRoutine(modes->LoadingRoutine());
        // The service is registered by the time StartRoutine returns, without a driver step. A
        // failed assertion here leaves Start, not the calling test.
        ASSERT_EQ(Service<GameModeManager>(), modes);
    }

    // Gives the adapter through which tests both read and write a world's progress. A write can
    // set off work in the service, such as finishing the world or announcing changed data.
    GameWorldProgressDataAdapter& Progress(const std::shared_ptr<GameWorld>& world) {
        GameWorldProgressDataAdapter* progress = world->ProgressData();
        EXPECT_NE(progress, nullptr);
        return *progress;
    }

    // Counts the dispatches of a signal without arguments.
    struct Counter {
        int count = 0;
        void Hit() { ++count; }
    };
    // Binds the counter's address, so the counter has to live as long as the signal may still
    // fire.
    base::signals::Signal<>::Callback Count(Counter& counter) {
        return base::signals::Signal<>::Callback::Bind(&counter, &Counter::Hit);
    }

    std::shared_ptr<GameWorldsDefinition> worlds;
    std::vector<std::shared_ptr<GameWorld>> normal, hard;
    std::shared_ptr<FlagCondition> condition;
    GameModeManager* modes = nullptr;
    std::shared_ptr<Badge> badge;
};

TEST_F(WorldsTest, ComparisonsCountANullRightSideAsLower) {
    const GameWorld& w = *normal[1];
    EXPECT_TRUE(w >= nullptr);
    EXPECT_TRUE(w > nullptr);
    EXPECT_FALSE(w <= nullptr);
    EXPECT_FALSE(w < nullptr);
    // Against itself the inclusive comparisons hold and the strict ones do not.
    EXPECT_TRUE(w <= &w);
    EXPECT_TRUE(w >= &w);
    EXPECT_FALSE(w < &w);
    EXPECT_FALSE(w > &w);
    EXPECT_TRUE(w < normal[2].get());
    EXPECT_TRUE(w > normal[0].get());
    // H1 has the same index as N1, so both inclusive comparisons hold: difficulty plays no part in
    // the order.
    EXPECT_TRUE(w <= hard[1].get());
    EXPECT_TRUE(w >= hard[1].get());
    EXPECT_EQ(w.CompareTo(&w), 0);
    EXPECT_EQ(w.CompareTo(nullptr), 1);
    EXPECT_EQ(w.CompareTo(normal[0].get()), 1);
    EXPECT_EQ(w.CompareTo(normal[2].get()), -1);
    // The tier name is built from the world index, here 2.
    EXPECT_EQ(normal[2]->WorldTierId(), "Tier2");
}

TEST_F(WorldsTest, ComparisonsWithAnotherWorldFollowTheWorldIndex) {
    const GameWorld& w = *normal[1];
    const GameWorld* earlier = normal[0].get();
    const GameWorld* later = normal[2].get();
    // Each result is computed while the table is filled, and the text beside it names the failing
    // comparison. With w at index 1, earlier is 0 and later is 2.
    const struct {
        const char* what;
        bool result, expected;
    } cases[] = {
        {"w >= later", w >= later, false},   {"w <= earlier", w <= earlier, false}, {"w > later", w > later, false},
        {"w < earlier", w < earlier, false}, {"w >= earlier", w >= earlier, true},  {"w <= later", w <= later, true},
    };
    for (const auto& c : cases) EXPECT_EQ(c.result, c.expected) << c.what;
}

TEST_F(WorldsTest, DefinitionListsAndTheirErrors) {
    // The indices no longer follow the list positions. The range of 4, 2 and 7 is 2 to 7, and
    // index 5 lies inside it but belongs to no world, so its lookup gives null.
    normal[0]->worldIndex = 4;
    normal[1]->worldIndex = 2;
    normal[2]->worldIndex = 7;
    EXPECT_EQ(worlds->GetWorldsIndexRange(WorldDifficultySetting::Normal), std::make_pair(2, 7));
    EXPECT_EQ(worlds->GetWorldByIndex(7, WorldDifficultySetting::Normal), normal[2]);
    EXPECT_EQ(worlds->GetWorldByIndex(5, WorldDifficultySetting::Normal), nullptr);
    // Matches no difficulty. Both calls have to throw, and the error text has to name the
    // parameter.
    const auto bad = static_cast<WorldDifficultySetting>(5);
    for (const auto& call :
         std::vector<std::function<void()>>{[&] { worlds->GetWorlds(bad); }, [&] { worlds->GetDefaultWorld(bad); }}) {
        try {
            call();
            // Reached only when the call returned without throwing.
            ADD_FAILURE() << "no error";
        } catch (const std::out_of_range& error) {
            EXPECT_NE(std::string(error.what()).find("difficultySetting"), std::string::npos);
        }
    }
    worlds->hardWorlds.clear();
    // With an empty list, asking for the default world throws instead of returning null.
    EXPECT_THROW(worlds->DefaultHardWorld(), std::out_of_range);
}

TEST_F(WorldsTest, AHardWorldIsVisiblyUnlockedOnlyWithItsNormalTwin) {
    Start();
    // The world's own flag is not enough while N1 is still locked.
    Progress(hard[1]).SetUnlocked(true);
    EXPECT_FALSE(hard[1]->VisiblyUnlocked());
    Progress(normal[1]).SetUnlocked(true);
    EXPECT_TRUE(hard[1]->VisiblyUnlocked());
    // The reverse case: the normal twin is unlocked but the hard world's own flag is not. A normal
    // world needs just its own flag, as the last check shows.
    Progress(hard[1]).SetUnlocked(false);
    EXPECT_FALSE(hard[1]->VisiblyUnlocked());
    EXPECT_TRUE(normal[1]->VisiblyUnlocked());
}

TEST_F(WorldsTest, ANewSaveUnlocksExactlyTheFirstNormalWorld) {
    Start();
    // The comparison with N0 is the expected value, so the other five worlds have to be locked.
    for (const auto& world : worlds->allWorlds)
        EXPECT_EQ(Progress(world).Unlocked(), world == normal[0]) << world->UniqueID();
    EXPECT_EQ(modes->HighestReachedNormalWorld(), normal[0]);
    // H0 is reported even though it is locked, so this getter is no proof that a hard world is
    // open.
    EXPECT_EQ(modes->HighestReachedHardWorld(), hard[0]);
    EXPECT_FALSE(modes->HardModeUnlocked());
    EXPECT_EQ(modes->CurrentNormalWorld(), normal[0]);
    EXPECT_EQ(modes->CurrentHardWorld(), hard[0]);
    EXPECT_EQ(modes->CurrentBundle(), normal[0]);
    // N2 is unlocked while N1 before it stays locked, and the highest reached world remains N0.
    Progress(normal[2]).SetUnlocked(true);
    EXPECT_EQ(modes->HighestReachedNormalWorld(), normal[0]);
}

TEST_F(WorldsTest, SetWorldSwitchesTheDifficultyOnceAndLeavesTheBundle) {
    Start();
    std::vector<WorldDifficultySetting> changes;
    struct Recorder {
        std::vector<WorldDifficultySetting>* log;
        void Record(WorldDifficultySetting s) { log->push_back(s); }
    } recorder{&changes};
    modes->GameModeDifficultyChanged().AddListener(
        base::signals::Signal<WorldDifficultySetting>::Callback::Bind(&recorder, &Recorder::Record));
    // Kept from before the switch, to show that selecting a world does not replace the bundle in
    // use.
    const std::shared_ptr<IGameBundle> bundle = modes->CurrentBundle();
    modes->SetWorld(hard[1]);
    // The repeated call changes no difficulty, so the log holds a single entry.
    modes->SetWorld(hard[1]);
    EXPECT_EQ(changes, std::vector<WorldDifficultySetting>{WorldDifficultySetting::Hard});
    EXPECT_EQ(modes->CurrentHardWorld(), hard[1]);
    EXPECT_EQ(modes->GetCurrentWorld(), hard[1]);
    EXPECT_EQ(modes->CurrentBundle(), bundle);
    EXPECT_TRUE(SaveData::WorldProgress()->HaveSeenHardMode());
    // Going back to normal does not take back the record that hard mode has been seen.
    modes->SwitchDifficulty();
    EXPECT_EQ(modes->CurrentWorldDifficultySetting(), WorldDifficultySetting::Normal);
    EXPECT_TRUE(SaveData::WorldProgress()->HaveSeenHardMode());
}

TEST_F(WorldsTest, EveryBundleWriteDispatchesAtOnce) {
    Start();
    std::vector<IGameBundle*> seen;
    struct Recorder {
        std::vector<IGameBundle*>* log;
        void Record(IGameBundle* b) { log->push_back(b); }
    } recorder{&seen};
    modes->CurrentModeBundleChanged().AddListener(
        base::signals::Signal<IGameBundle*>::Callback::Bind(&recorder, &Recorder::Record));
    modes->SetCurrentBundle(normal[1]);
    // Writing the same bundle again is announced again, and both entries arrive without a driver
    // step. This differs from the difficulty signal, which stays silent when nothing changes.
    modes->SetCurrentBundle(normal[1]);
    EXPECT_EQ(seen, (std::vector<IGameBundle*>{normal[1].get(), normal[1].get()}));
    EXPECT_EQ(modes->CurrentFlow(), normal[1]->LevelFlow());
    // A world gives false here, just as null does; the simple bundle in the next test is one that
    // gives true.
    EXPECT_FALSE(GameModeManager::CheckBundleValidity(normal[1].get()));
    EXPECT_FALSE(GameModeManager::CheckBundleValidity(nullptr));
}

// A bundle that is not a world: its own id, name, skin and an event flow around a flow asset.
TEST_F(WorldsTest, ASimpleBundleServesTheRunLikeAWorld) {
    Start();
    auto skin = Asset::CreateInstance<GameWorldSkin>();
    auto preset = Asset::CreateInstance<LevelFlowDefinition>();
    preset->flow.resize(5);
    auto flow = std::make_shared<EventLevelFlowInstance>(preset);
    const auto bundle =
        std::make_shared<SimpleGameBundle>("Event", platform::localisation::LocalizedString("Events/Name"), skin, flow);
    modes->ApplyModeBundle(bundle);
    EXPECT_EQ(modes->CurrentBundle()->UniqueID(), "Event");
    EXPECT_EQ(bundle->NameLocalized().Term(), "Events/Name");
    EXPECT_EQ(modes->CurrentFlow(), flow.get());
    // The flow asset has five entries, yet the event flow counts four levels, so the count is not
    // simply the size of the list.
    EXPECT_EQ(modes->CurrentFlow()->LevelCount(), 4);
    EXPECT_EQ(modes->CurrentGameSkin(), skin);
    EXPECT_TRUE(GameModeManager::CheckBundleValidity(bundle.get()));
    // Built from a null id, this bundle reports an empty id and fails the validity check, although
    // it has a flow.
    const SimpleGameBundle bare(nullptr, flow);
    EXPECT_EQ(bare.UniqueID(), "");
    EXPECT_FALSE(GameModeManager::CheckBundleValidity(&bare));
    // A world is a bundle named by its save id.
    modes->ApplyCurrentWorld();
    EXPECT_EQ(modes->CurrentBundle()->UniqueID(), "N0");
}

TEST_F(WorldsTest, FinishingAWorldUnlocksAndSelectsTheNextOnce) {
    Start();
    auto* runData = engine::SceneObject::Create("RunData")->AddComponent<RunDataManager>();
    // Finishing a world resets the next room number held by this service, so it has to be
    // registered before the boss is killed.
    RegisterService<RunDataManager>(runData);
    // A number other than 0, so that the reset to 0 can be seen.
    runData->SetNextRoomNumber(9);
    Counter finished;
    // Adapts the signal, which passes the finished world, to a counter that takes no argument.
    struct Finished {
        Counter* counter;
        void Hit(GameWorld*) { counter->Hit(); }
    } onFinished{&finished};
    modes->WorldFinished().AddListener(base::signals::Signal<GameWorld*>::Callback::Bind(&onFinished, &Finished::Hit));

    // One write sets off the whole chain: the world is announced as finished, its highest room
    // becomes the flow's 21, N1 is unlocked and selected, and the next room number returns to 0.
    Progress(normal[0]).SetFinalBossKilled(true);
    EXPECT_EQ(finished.count, 1);
    EXPECT_EQ(Progress(normal[0]).MaxRoomReached(), 21);
    EXPECT_TRUE(Progress(normal[1]).Unlocked());
    EXPECT_EQ(runData->NextRoomNumber(), 0);
    EXPECT_EQ(modes->CurrentNormalWorld(), normal[1]);

    // A fresh mark for the repeated kill. The flag is already true, so nothing is announced and
    // the 4 stays; a second run of the chain would set it to 0.
    runData->SetNextRoomNumber(4);
    Progress(normal[0]).SetFinalBossKilled(true);
    EXPECT_EQ(finished.count, 1);
    EXPECT_EQ(Progress(normal[0]).MaxRoomReached(), 21);
    EXPECT_EQ(runData->NextRoomNumber(), 4);

    // The last world has no next world.
    Progress(normal[2]).SetFinalBossKilled(true);
    EXPECT_EQ(finished.count, 2);
    // N2 was finished without ever being unlocked, and finishing a world does not unlock that
    // world itself.
    EXPECT_FALSE(Progress(normal[2]).Unlocked());
}

TEST_F(WorldsTest, AHardWorldWhoseNormalTwinIsLockedIsUnlockedButNotSelected) {
    Start();
    modes->SetWorld(normal[0]);
    // H1 gets its own flag when H0 is finished, but N1 is locked, so H1 is not visibly unlocked.
    // The selection stays on H0 and the difficulty stays normal.
    Progress(hard[0]).SetUnlocked(true);
    Progress(hard[0]).SetFinalBossKilled(true);
    EXPECT_TRUE(Progress(hard[1]).Unlocked());
    EXPECT_EQ(modes->CurrentHardWorld(), hard[0]);
    EXPECT_EQ(modes->CurrentWorldDifficultySetting(), WorldDifficultySetting::Normal);
}

TEST_F(WorldsTest, HardModeUnlocksWhenTheConditionHolds) {
    // Set before Start, because the service evaluates the condition while it loads.
    condition->value = true;
    Start();
    EXPECT_TRUE(modes->HardModeUnlocked());
    // Switched on from an own count of 7: the count is 1.
    EXPECT_EQ(badge->count, 1);
}

TEST_F(WorldsTest, HardModeUnlocksAfterTheNextWorldDataChangeAndTheBadgeGoesWhenHardIsChosen) {
    Start();
    EXPECT_FALSE(modes->HardModeUnlocked());
    // The badge is enabled even before hard mode is unlocked, so its state does not tell whether
    // hard mode is open.
    EXPECT_TRUE(badge->Enabled());
    condition->value = true;
    // Changing the condition alone tells the service nothing. This progress write brings about the
    // next evaluation, and that waits for the end of the frame.
    Progress(normal[0]).SetMaxRoomReached(3);
    EXPECT_FALSE(modes->HardModeUnlocked());
    driver.Step();
    EXPECT_TRUE(modes->HardModeUnlocked());
    modes->SetCurrentWorldDifficultySetting(WorldDifficultySetting::Hard);
    // The badge is also updated at the end of the frame: still on right after the choice, off
    // after one step.
    EXPECT_TRUE(badge->Enabled());
    driver.Step();
    EXPECT_FALSE(badge->Enabled());
}

TEST_F(WorldsTest, EndOfFrameSignalsMergeWithinAFrame) {
    Start();
    // Lets announcements left over from loading go out before the counters are attached, so both
    // start from a clean zero.
    driver.Step();
    Counter unlocked, data;
    modes->UnlockedWorldsChanged().AddListener(Count(unlocked));
    modes->WorldDataChanged().AddListener(Count(data));
    // Two unlocks in one frame lead to one dispatch of each signal, and to none before the frame
    // has ended.
    Progress(normal[1]).SetUnlocked(true);
    Progress(normal[2]).SetUnlocked(true);
    EXPECT_EQ(unlocked.count, 0);
    driver.Step();
    EXPECT_EQ(unlocked.count, 1);
    EXPECT_EQ(data.count, 1);
    // A write that changes nothing still announces the data, not the unlocks.
    Progress(normal[1]).SetUnlocked(true);
    driver.Step();
    EXPECT_EQ(unlocked.count, 1);
    EXPECT_EQ(data.count, 2);
    // Clearing announces the unlocks at once: the count goes from 1 to 2 without a step.
    modes->ClearAllWorldData();
    EXPECT_EQ(unlocked.count, 2);
}

TEST_F(WorldsTest, ClearingLeavesOnlyTheDefaultNormalWorldUnlocked) {
    Start();
    // Gives the clearing something to undo: all worlds unlocked, and a hard one selected.
    modes->UnlockAllWorldsPermanently();
    modes->SetWorld(hard[2]);
    modes->ClearAllWorldData();
    for (const auto& world : worlds->allWorlds) {
        // The order is highest room reached, highest reward claimed, final boss killed, unlocked.
        // Only the last value differs between N0 and the others.
        const WorldProgressData expected{0, 0, false, world == normal[0]};
        EXPECT_EQ(Progress(world).GetProgress(), expected) << world->UniqueID();
    }
    EXPECT_FALSE(SaveData::WorldProgress()->HaveSeenHardMode());
    EXPECT_EQ(modes->CurrentWorldDifficultySetting(), WorldDifficultySetting::Normal);
}

TEST_F(WorldsTest, BeforeSaveDataIsLoadedReadsFallBackAndWorldWritesAreIgnored) {
    Start(false);
    EXPECT_EQ(modes->CurrentWorldDifficultySetting(), WorldDifficultySetting::Normal);
    // With no saves there is no current world, so callers have to expect null this early.
    EXPECT_EQ(modes->GetCurrentWorld(), nullptr);
    EXPECT_EQ(modes->HighestReachedNormalWorld(), nullptr);
    EXPECT_EQ(modes->CurrentGameModeType(), GameModeType::None);
    EXPECT_EQ(Progress(normal[0]).GetProgress(), WorldProgressData{});
    // This write and the next are dropped, not queued: after loading, N0 is still the current
    // world and N2 is locked.
    modes->SetCurrentNormalWorld(normal[2]);
    Progress(normal[2]).SetUnlocked(true);
    LoadAll();
    EXPECT_EQ(modes->CurrentNormalWorld(), normal[0]);
    EXPECT_FALSE(Progress(normal[2]).Unlocked());
}

TEST_F(WorldsTest, TheSaveWritesExactlyItsMembersAndReadsBackTheSame) {
    Start();
    // These writes move the save away from its defaults; otherwise a load that restored nothing
    // could pass for a correct one.
    Progress(normal[1]).SetUnlocked(true);
    Progress(normal[1]).SetMaxRoomRewardClaimed(5);
    modes->SetWorld(hard[0]);
    const std::string text = SaveData::WorldProgressDS()->ExternalSaveData(true, false);
    for (const char* member : {"\"_currentNormalWorldId\"", "\"_currentHardWorldId\"", "\"_worldDifficultySetting\"",
                               "\"_worldProgressData\"", "\"_haveSeenHardMode\"", "\"MaxRoomReached\"",
                               "\"MaxRoomRewardClaimed\"", "\"FinalBossKilled\"", "\"Unlocked\""})
        EXPECT_NE(text.find(member), std::string::npos) << member;
    WorldProgressionSO& saved = *SaveData::WorldProgress();
    // Held by value, so the comparison still has the old records after the load has replaced the
    // saved data.
    const auto records = saved.WorldRecords();
    ASSERT_TRUE(SaveData::WorldProgressDS()->ExternalLoadData(text, true, true));
    // Fetched again after the load instead of reusing the earlier reference.
    WorldProgressionSO& read = *SaveData::WorldProgress();
    EXPECT_EQ(read.WorldRecords(), records);
    EXPECT_EQ(read.CurrentNormalWorld(), normal[0]);
    EXPECT_EQ(read.CurrentHardWorld(), hard[0]);
    EXPECT_EQ(read.GetWorldDifficultySetting(), WorldDifficultySetting::Hard);
    EXPECT_TRUE(read.HaveSeenHardMode());
    // Writing the loaded data again gives the identical text, so member order and number format
    // have to be stable.
    EXPECT_EQ(SaveData::WorldProgressDS()->ExternalSaveData(true, false), text);
}

TEST_F(WorldsTest, AMalformedRecordOrMemberIsSkippedAndTheRestLoads) {
    Start();
    // Damage at three depths: the difficulty is no known value, one member of N0 has the wrong
    // type, and the whole record of N1 is a number. N2 is intact.
    const std::string text =
        R"({"_currentNormalWorldId":"N1","_currentHardWorldId":"","_worldDifficultySetting":"oops",)"
        R"("_worldProgressData":{"N0":{"MaxRoomReached":"x","Unlocked":true},"N1":7,)"
        R"("N2":{"MaxRoomReached":4,"MaxRoomRewardClaimed":1,"FinalBossKilled":false,"Unlocked":true}},)"
        R"("_haveSeenHardMode":true})";
    ASSERT_TRUE(SaveData::WorldProgressDS()->ExternalLoadData(text, true, true));
    const WorldProgressionSO& read = *SaveData::WorldProgress();
    // The current world is found by its id, so N1 can be selected although its record is dropped.
    EXPECT_EQ(read.CurrentNormalWorld(), normal[1]);
    EXPECT_EQ(read.CurrentHardWorld(), nullptr);
    EXPECT_EQ(read.GetWorldDifficultySetting(), WorldDifficultySetting::Normal);
    EXPECT_TRUE(read.HaveSeenHardMode());
    // Only the bad member falls back to 0. The record itself stays, and so does its Unlocked flag.
    EXPECT_EQ(read.GetProgressForWorld(*normal[0]), (WorldProgressData{0, 0, false, true}));
    EXPECT_EQ(read.GetProgressForWorld(*normal[2]), (WorldProgressData{4, 1, false, true}));
    // A record that is no object is left out entirely instead of being kept with default values.
    EXPECT_EQ(read.WorldRecords().count("N1"), 0u);
}

TEST_F(WorldsTest, RemoteRewardDefinitionsReplaceTheWorldsOnlyWhenTheyAreRewardDefinitions) {
    // The map goes from remote id to the JSON text served for it. The flag says whether both
    // definitions are expected to be replaced.
    struct Case {
        std::map<std::string, std::string> server;
        bool replaced;
    };
    // The first case serves two valid definitions. The second names a registered type that is no
    // reward definition, and "multiRew" without further members. The third is not JSON and serves
    // nothing for the boss.
    for (const Case& c : std::vector<Case>{
             {{{"drop", R"({"$type":"WorldTestRew","amount":3})"}, {"boss", R"({"$type":"WorldTestRew","amount":5})"}},
              true},
             {{{"drop", R"({"$type":"WorldForeignRec"})"}, {"boss", R"({"$type":"multiRew"})"}}, false},
             {{{"drop", "not json"}}, false},
         }) {
        const std::shared_ptr<GameWorld>& world = normal[0];
        // Both own definitions have amount 0, so a 3 or a 5 can come only from the remote text.
        const auto ownDrop = std::make_shared<WorldTestReward>();
        const auto ownBoss = std::make_shared<WorldTestReward>();
        world->SetRunRewardsDefinition(ownDrop);
        world->SetBossRunRewardsDefinition(ownBoss);
        // These ids match the keys of the served map.
        world->remoteDropDefinition.RemoteId = "drop";
        world->remoteBossDropDefinition.RemoteId = "boss";
        auto remote = Asset::CreateInstance<RemoteConfigGlobalData>();
        remote->UpdatedAssets = {world};
        GlobalData::RegisterData(remote);
        // Has to exist before the fetch, so that the refusal is captured.
        engine::LogCapture log;
        platform::sdk::appservices::AppServices::SetServerValues(c.server);
        platform::sdk::appservices::AppServices::SetFetchOutcome(
            platform::sdk::appservices::TaskStatus::RanToCompletion);
        RemoteConfigFetcher::Fetch();
        // The fetch completes over driver steps, and the assertion after this stops the test if it
        // has not.
        driver.Run(2);
        ASSERT_TRUE(RemoteConfigFetcher::IsFetchFinished());
        auto* drop = dynamic_cast<WorldTestReward*>(world->RunRewardsDefinition().get());
        auto* boss = dynamic_cast<WorldTestReward*>(world->BossRunRewardsDefinition().get());
        ASSERT_NE(drop, nullptr);
        ASSERT_NE(boss, nullptr);
        if (c.replaced) {
            EXPECT_EQ(drop->amount, 3);
            EXPECT_EQ(boss->amount, 5);
        } else {
            // Compares addresses: the world still holds the very object it was given, not an equal
            // copy.
            EXPECT_EQ(drop, ownDrop.get());
            EXPECT_EQ(boss, ownBoss.get());
            EXPECT_TRUE(log.Contains("[GameWorld] Remote reward definition 'drop' not applied"));
        }
        // The next case needs a fresh engine world, so the scene, the game object and the
        // definitions are made again in this order. The reference named world points into the list
        // that Build clears and must not be used after that.
        engine::World::Reset();
        scene = engine::Scenes::CreateScene("Test");
        game = engine::SceneObject::Create("Game")->AddComponent<DefaultGame>();
        Build();
    }
    EXPECT_EQ(WorldForeignRecord::constructed, 0);
}

// A world made current has its rooms read beforehand: each variant of its flow once, a broken one
// left for the room's own load to report.
TEST_F(WorldsTest, ANewCurrentFlowHasItsRoomTemplatesReadAndHeld) {
    // The path may contain folders, which have to exist before the stream can create the file.
    const auto write = [this](const std::string& path, const std::string& text) {
        const std::filesystem::path file = folder / "assets" / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    };
    write("LevelPrefabs/Warm", R"({"$type": "Template", "root": {"name": "Warm"}})");
    write("VariantPrefabs/Warm_1", R"({"$type": "Template", "root": {"name": "Warm_1"}})");
    write("VariantPrefabs/Warm_2", R"({"$type": "Template", "root": {"name": "Warm_2"}})");
    // The text breaks off in the middle of a value, so the file exists but cannot be parsed.
    write("VariantPrefabs/Broken_1", R"({"$type": "Template", "root": {"name": )");
    engine::Resources::SetAssetsRoot((folder / "assets").string());
    const auto layout = Asset::CreateInstance<LevelTypeSO>();
    // The layout and variant names match the file names under LevelPrefabs and VariantPrefabs,
    // which is how their templates are found.
    layout->SetName("Warm");
    const auto variant = [&layout](const std::string& name) {
        auto made = Asset::CreateInstance<LevelVariantSO>();
        made->SetName(name);
        made->variantType = layout;
        return made;
    };
    const auto pooled = variant("Warm_1"), boss = variant("Warm_2"), broken = variant("Broken_1");
    auto flow = Asset::CreateInstance<LevelFlowDefinition>();
    flow->flow.resize(3);
    // The same variant is listed twice here and once more among the wave rooms, to check that
    // repeats are dropped.
    flow->levelVariants = {LevelDefinition(5, pooled), LevelDefinition(5, pooled)};
    flow->bossVariants = {StageVariantLink{}};
    // The second entry has no variant and has to be skipped.
    flow->bossVariants[0].variants = {StageProbability{boss}, StageProbability{}};
    flow->waveVariants = {WaveRoomDefinition{}};
    flow->waveVariants[0].variants = {StageProbability{broken}, StageProbability{pooled}};
    // Level variants come first, then boss, then wave variants, each kept at its first appearance:
    // pooled, pooled, boss, none, broken, pooled becomes pooled, boss, broken.
    EXPECT_EQ(flow->RoomVariants(), (std::vector<std::shared_ptr<LevelVariantSO>>{pooled, boss, broken}));

    Start();
    modes->SetCurrentBundle(World<GameWorldNormal>("Warm", 5, flow));
    // With the files gone, a later load can succeed only from templates that were read and held
    // when the bundle was set.
    std::filesystem::remove_all(folder / "assets");
    for (const char* path : {"LevelPrefabs/Warm", "VariantPrefabs/Warm_1", "VariantPrefabs/Warm_2"})
        EXPECT_NE(engine::Resources::Load(path), nullptr) << path << " was not read beforehand";
    EXPECT_EQ(engine::Resources::Load("VariantPrefabs/Broken_1"), nullptr);
}

TEST_F(WorldsTest, ADefinitionWithoutNormalOrHardWorldsIsRefusedAtLoad) {
    std::filesystem::create_directories(folder / "assets" / "Worlds");
    const auto write = [this](const std::string& name, const std::string& text) {
        std::ofstream(folder / "assets" / "Worlds" / (name + ".json")) << text;
    };
    // Both worlds are valid, so a refusal below can come only from the missing list.
    write("A", R"({"$type": "Quarnis.GameWorldNormal", "_UniqueID": "A", "worldIndex": 0})");
    write("B", R"({"$type": "Quarnis.GameWorldHard", "_UniqueID": "B", "worldIndex": 0})");
    write("Good",
          R"({"$type": "Quarnis.GameWorldsDefinition", "normalWorlds": ["Worlds/A"], "hardWorlds": ["Worlds/B"]})");
    // One file gives an empty list and the next leaves the member out; both have to be refused.
    write("NoHard", R"({"$type": "Quarnis.GameWorldsDefinition", "normalWorlds": ["Worlds/A"], "hardWorlds": []})");
    write("NoNormal", R"({"$type": "Quarnis.GameWorldsDefinition", "hardWorlds": ["Worlds/B"]})");
    engine::Resources::SetAssetsRoot((folder / "assets").string());
    const auto good = engine::Resources::Load<GameWorldsDefinition>("Worlds/Good");
    ASSERT_NE(good, nullptr);
    EXPECT_EQ(good->DefaultHardWorld()->Difficulty(), WorldDifficultySetting::Hard);
    // Pairs each file with the list that its error has to name as the faulty field.
    for (const auto& [file, list] :
         std::vector<std::pair<std::string, std::string>>{{"NoHard", "hardWorlds"}, {"NoNormal", "normalWorlds"}}) {
        try {
            engine::Resources::Load<GameWorldsDefinition>("Worlds/" + file);
            ADD_FAILURE() << file << " loaded";
        } catch (const engine::AssetFormatError& error) {
            EXPECT_NE(error.File().find(file + ".json"), std::string::npos) << error.what();
            EXPECT_EQ(error.Field(), list) << error.what();
        }
    }
}

TEST_F(WorldsTest, AWorldAssetNamesItsStageRewardsSkillsAndWheels) {
    const auto write = [this](const std::string& path, const std::string& text) {
        const std::filesystem::path file = folder / "assets" / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    };
    write("Worlds/W", R"({"$type": "Quarnis.GameWorldNormal", "_UniqueID": "W", "worldIndex": 1,
        "stageRewards": "Worlds/Stages", "unlockedSkills": ["Skills/Dash", "Skills/Shield"],
        "startingWheelDefinitionPack": "Wheels/Start", "luckyWheelDefinitionPack": "Wheels/Boss"})");
    write("Worlds/Bare", R"({"$type": "Quarnis.GameWorldNormal", "_UniqueID": "Bare"})");
    write("Worlds/Stages", R"({"$type": "Quarnis.StageRewardWorldDefinition",
        "definitions": [{"RoomNeededToClaimReward": 5}, {"RoomNeededToClaimReward": 12}]})");
    write("Skills/Dash", R"({"$type": "Quarnis.SkillDefinition", "_UniqueID": "Dash"})");
    write("Skills/Shield", R"({"$type": "Quarnis.SkillDefinition", "_UniqueID": "Shield"})");
    // The two packs have the same content, so the checks below can tell them apart only as
    // objects.
    write("Wheels/Start", R"({"$type": "Test.WheelPack"})");
    write("Wheels/Boss", R"({"$type": "Test.WheelPack"})");
    engine::Resources::SetAssetsRoot((folder / "assets").string());
    // Loaded through the base type; the "$type" in the file decides which kind of world is made.
    const auto world = engine::Resources::Load<GameWorld>("Worlds/W");
    ASSERT_NE(world, nullptr);
    ASSERT_NE(world->StageRewards(), nullptr);
    ASSERT_EQ(world->StageRewards()->definitions.size(), 2u);
    // The second entry is checked, which also shows that the list keeps the order of the file.
    EXPECT_EQ(world->StageRewards()->definitions[1].RoomNeededToClaimReward, 12);
    ASSERT_EQ(world->UnlockedSkills().size(), 2u);
    EXPECT_EQ(world->UnlockedSkills()[0]->UniqueID(), "Dash");
    EXPECT_EQ(world->UnlockedSkills()[1]->UniqueID(), "Shield");
    // Holds only if the world's reference and a separate load of the same path lead to one shared
    // object.
    EXPECT_EQ(world->StartingWheelDefinitionPack(),
              engine::Resources::Load<IInGameLuckyWheelDefinitionPack>("Wheels/Start"));
    EXPECT_EQ(world->WheelDefinitionPack(), engine::Resources::Load<IInGameLuckyWheelDefinitionPack>("Wheels/Boss"));
    // A world without them has no stage rewards, no wheels and an empty skill list.
    const auto bare = engine::Resources::Load<GameWorld>("Worlds/Bare");
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->StageRewards(), nullptr);
    EXPECT_TRUE(bare->UnlockedSkills().empty());
    EXPECT_EQ(bare->StartingWheelDefinitionPack(), nullptr);
    EXPECT_EQ(bare->WheelDefinitionPack(), nullptr);
}

TEST_F(SaveDataTest, AnOpenCountOfTwoWithTheTutorialNotCompletedCompletesItThroughTheWorldsService) {
    // No definitions, condition or badge are set up here, so the loading routine has to manage
    // without them.
    auto* modes = engine::SceneObject::Create("Worlds")->AddComponent<GameModeManager>();
    modes->_DestroyProtectionType = DestroyProtectionType::None;
    modes->StartRoutine(modes->LoadingRoutine());
    // The one component is registered under two types, the game mode interface and its own class.
    EXPECT_EQ(Service<IGameModeService>(), modes);
    EXPECT_EQ(Service<GameModeManager>(), modes);
    // Here the saves load after the service has started, the reverse of the usual order in Start.
    LoadAll();
    // Storing the count is itself the trigger: at 2, with the tutorial still open, the tutorial is
    // marked as completed.
    SaveData::AppData()->SetAppOpenCount(2);
    EXPECT_TRUE(SaveData::AppData()->TutorialCompleted());
    engine::Object::DestroyImmediate(modes->GetSceneObject());
    // Destroying the object takes the service out of its registration at once, without a driver
    // step.
    EXPECT_EQ(Service<IGameModeService>(), nullptr);
}

// This program links the runs and not the meta game nor the equipment: only the world progress has
// its own save object, the other later slots hold placeholders.
TEST_F(SaveDataTest, TheWorldProgressHoldsItsSlotOnceTheRunsAreLinked) {
    // Loading comes first, and the slots are inspected afterwards.
    LoadAll();
    EXPECT_FALSE(SaveData::StorageAt(SaveData::Slot::WorldProgress).IsPlaceholder());
    EXPECT_NE(SaveData::WorldProgress(), nullptr);
    for (SaveData::Slot slot :
         {SaveData::Slot::EventsData, SaveData::Slot::Talents, SaveData::Slot::Equipment, SaveData::Slot::BattlePass})
        EXPECT_TRUE(SaveData::StorageAt(slot).IsPlaceholder()) << SaveData::SaveIdOf(slot);
}

TEST_F(SaveDataTest, TheLoadingOverlayShowsFullyOpaqueAtOnce) {
    engine::SceneObject* object = engine::SceneObject::Create("Overlay");
    auto* image = object->AddComponent<engine::Image>();
    // The image starts fully transparent and its object inactive, so both visible changes have to
    // come from ShowInstantly.
    image->SetColor(engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    auto* overlay = object->AddComponent<LoadingOverlay>();
    overlay->background = image;
    object->SetActive(false);
    overlay->ShowInstantly();
    // Checked without a driver step, so a fade over several frames would fail here.
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_EQ(image->GetColor().a, 1.0f);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
