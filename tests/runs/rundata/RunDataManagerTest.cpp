/*
 * Checks how the run data service moves state between the live run and the saved snapshot. Changes
 * during a level stay in the service and reach the snapshot through one queued action at the end
 * of the level, while the start of a run writes at once. The resume tests go the other way: they
 * fill the snapshot, load it and compare the live values, the skills and the reward total. The
 * last tests cover the lookup under its interface and a player character working on the same
 * state.
 */
#include "runs/rundata/RunDataManager.h"

#include "persistence/globaldata/GlobalData.h"
#include "persistence/savedata/RunDataSO.h"
#include "persistence/savedata/SaveData.h"
#include "runs/run/GameLevelManager.h"
#include "runs/skills/SkillDefinitionsTranslator.h"
#include "runs/skills/SkillManager.h"

#include "tests/combat/support/FakeGameLevelManager.h"
#include "tests/persistence/savedata/SaveDataTest.h"

#include "combat/attack/DamageInfo.h"
#include "combat/units/IRunDataManager.h"
#include "combat/units/Player.h"

#include "core/services/Services.h"

#include "engine/core/SceneObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace run_data_manager_test {

using namespace quarnis;

// A reward the total keeps as it is.
class TestReward : public IRewardInstance {
public:
    explicit TestReward(std::string tagName) : tag(std::move(tagName)) {}
    std::string tag;
    bool IsClaimed() const override { return false; }
    void SetIsClaimed(bool) override {}
    // The copy carries the tag, so an entry of the total can be matched to its source by name even
    // where the total holds a copy.
    std::shared_ptr<IRewardInstance> GetCopy(bool) const override { return std::make_shared<TestReward>(tag); }
};

class RunDataManagerTest : public test::SaveDataTest {
protected:
    RunDataManagerTest() {
        LoadAll();
        levels = engine::SceneObject::Create("Levels")->AddComponent<GameLevelManager>();
        skills = engine::SceneObject::Create("Skills")->AddComponent<SkillManager>();
        runData = engine::SceneObject::Create("RunData")->AddComponent<RunDataManager>();
        // The skill service registers once its loading has ended, as the staged loader brings it up.
        skills->StartRoutine(skills->LoadingRoutine());
        levels->StartRoutine(levels->LoadingRoutine());
        runData->StartRoutine(runData->LoadingRoutine());
        driver.Step();
        // A borrowed pointer to the stored side of the run; the tests compare it with the live
        // values in runData. The save data has to be loaded before it is fetched.
        snapshot = SaveData::CurrentRunData();
        translator = engine::Asset::CreateInstance<SkillDefinitionsTranslator>();
        for (const char* id : {"fire", "ice"}) {
            auto skill = engine::Asset::CreateInstance<SkillDefinition>();
            skill->SetUniqueID(id);
            translator->Definitions().push_back(skill);
        }
        GlobalData::RegisterData<SkillDefinitionsTranslator>(translator);
    }

    std::vector<std::string> TotalTags() const {
        std::vector<std::string> tags;
        // The cast relies on the total holding non-null TestRewards, so a null in the generated
        // list must have been left out by the merge before this reads it.
        for (const auto& reward : *runData->RunRewards->Rewards())
            tags.push_back(static_cast<const TestReward&>(*reward).tag);
        return tags;
    }

    std::shared_ptr<SkillDefinitionsTranslator> translator;
    GameLevelManager* levels = nullptr;
    SkillManager* skills = nullptr;
    RunDataManager* runData = nullptr;
    RunDataSO* snapshot = nullptr;
};

TEST_F(RunDataManagerTest, HealthChangesInALevelQueueOneWriteRunWhenTheLevelEnds) {
    // Starts from a lowered flag, so that the IsDirty check below shows that the three health
    // changes did not touch the snapshot.
    snapshot->ClearDirty();
    runData->SetPlayerHealth(500);
    runData->SetPlayerHealth(400);
    runData->SetPlayerHealth(300);
    EXPECT_EQ(snapshot->PlayerHealth(), 600);
    EXPECT_FALSE(snapshot->IsDirty());
    EXPECT_EQ(levels->EndOfLevelActionCount(), 1u);

    int writes = 0;
    // This action joins the write already queued, so the run of the queue handles two actions and
    // leaves none. The snapshot then holds 300, the last health set, not the 500 set first.
    levels->DoOnEndOfLevel(GameLevelManager::Action::FromLambda([&] { ++writes; }));
    levels->RunEndOfLevelActions();
    EXPECT_EQ(snapshot->PlayerHealth(), 300);
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(levels->EndOfLevelActionCount(), 0u);
    EXPECT_EQ(snapshot->GetDirtyFlag(), DirtyFlag::OnEndOfFrame);
}

TEST_F(RunDataManagerTest, TheEndOfLevelWriteCopiesTheRunAndStoresTheCurrentRoom) {
    skills->LoadSkills({SaveSkillData("fire", 2)});
    runData->SetNextRoomNumber(4);
    runData->SetPlayerLevel(3);
    runData->SetSaveAvailable(true);
    runData->SetWheelSpin(2);
    levels->RunEndOfLevelActions();
    // The next room is 4, so the room being played is 3, and that is the number stored.
    EXPECT_EQ(snapshot->NextRoomNumber(), 3);
    EXPECT_EQ(snapshot->PlayerLevel(), 3);
    EXPECT_TRUE(snapshot->SaveAvailable());
    EXPECT_EQ(snapshot->WheelSpin(), 2);
    // The skills were handed to the skill service alone, and the write brings them into the
    // snapshot with the rest of the run.
    EXPECT_EQ(snapshot->SavedSkills(), (std::vector<SaveSkillData>{SaveSkillData("fire", 2)}));
}

TEST_F(RunDataManagerTest, OnlyASnapshotBeyondTheFirstRoomWithLifeAndRewardsIsResumable) {
    struct Case {
        int room;
        bool available;
        float health;
        float maxHealth;
        int rewards;
        int skillCount;
        bool resumable;
    };
    // One generated reward or one saved skill is enough, as the first two rows show. The false
    // rows then break one condition at a time: room 1 or 0, no save available, no health, no
    // maximum health, and in the last row neither a reward nor a skill.
    for (const Case& c : std::vector<Case>{{2, true, 10, 10, 1, 0, true},
                                           {2, true, 10, 10, 0, 1, true},
                                           {1, true, 10, 10, 1, 1, false},
                                           {0, true, 10, 10, 1, 1, false},
                                           {2, false, 10, 10, 1, 0, false},
                                           {2, true, 0, 10, 1, 0, false},
                                           {2, true, 10, 0, 1, 0, false},
                                           {2, true, 10, 10, 0, 0, false}}) {
        // Wipes the row before. Skills are written below only when the row has some, so without
        // this the skill saved by the room 0 row would remain and make the last row resumable.
        snapshot->WriteDefaults();
        snapshot->SetNextRoomNumber(c.room);
        snapshot->SetSaveAvailable(c.available);
        snapshot->SetPlayerHealth(c.health);
        snapshot->SetPlayerMaxHealth(c.maxHealth);
        auto rewards = std::make_shared<RunDataSO::RewardList>();
        for (int i = 0; i < c.rewards; ++i) rewards->push_back(std::make_shared<TestReward>("r"));
        snapshot->SetGeneratedRewardsForRun(rewards);
        if (c.skillCount > 0) snapshot->SetSavedSkills({SaveSkillData("s", 1)});
        EXPECT_EQ(runData->DoesExistSavePoint(), c.resumable) << c.room << " " << c.health << " " << c.rewards;
    }
    // The last row left the save available, so it is EraseSave that lowers the flag checked here.
    runData->EraseSave();
    EXPECT_FALSE(snapshot->SaveAvailable());
}

TEST_F(RunDataManagerTest, ResumingRestoresTheRunAndMergesTheRewardsOfTheRoomsPlayed) {
    auto rewards = std::make_shared<RunDataSO::RewardList>(
        RunDataSO::RewardList{std::make_shared<TestReward>("r0"), nullptr, std::make_shared<TestReward>("r2"),
                              std::make_shared<TestReward>("r3"), std::make_shared<TestReward>("r4")});
    snapshot->SetGeneratedRewardsForRun(rewards);
    snapshot->SetNextRoomNumber(4);
    snapshot->SetPlayerLevel(3);
    snapshot->SetPlayerHealth(120);
    snapshot->SetSavedSkills({SaveSkillData("ice", 1)});
    // Level 3 is two level-ups above level 1, and each raises the threshold by a tenth: 500, 550,
    // 605.
    levels->playerLevelUpThresholdExperience = 500;
    // The fresh run is set up first and the saved values are laid over it.
    runData->InitializeNewRun();
    runData->LoadSavedData();
    EXPECT_EQ(runData->NextRoomNumber(), 4);
    EXPECT_EQ(runData->PlayerHealth(), 120);
    EXPECT_FLOAT_EQ(runData->PlayerLevelUpThresholdExperience, 605.0f);
    EXPECT_EQ(runData->GeneratedRewardsForRun(), rewards);
    // With next room 4 the merge covers indexes 0 to 3: the null at 1 is skipped, r3 is the last
    // one taken, and r4 belongs to a room not yet played.
    EXPECT_EQ(TotalTags(), (std::vector<std::string>{"r0", "r2", "r3"}));
    EXPECT_EQ(skills->GetSkillsData(), (std::vector<SaveSkillData>{SaveSkillData("ice", 1)}));
    // The index is the next room number less one, so 4 gives the reward at 3.
    EXPECT_EQ(runData->CurrentRoomReward(), (*rewards)[3]);
}

TEST_F(RunDataManagerTest, AGeneratedRewardsListShorterThanTheRoomNumberIsNeverReadPastItsEnd) {
    snapshot->SetGeneratedRewardsForRun(std::make_shared<RunDataSO::RewardList>(
        RunDataSO::RewardList{std::make_shared<TestReward>("r0"), std::make_shared<TestReward>("r1")}));
    snapshot->SetNextRoomNumber(6);
    runData->InitializeNewRun();
    runData->LoadSavedData();
    // Room 6 would cover six entries and the list has two, so the merge stops at the end of the
    // list. The current room's index, 5, lies beyond it too and gives null.
    EXPECT_EQ(TotalTags(), (std::vector<std::string>{"r0", "r1"}));
    EXPECT_EQ(runData->CurrentRoomReward(), nullptr);
}

TEST_F(RunDataManagerTest, TheRunStartWriteSharesTheGeneratedRewards) {
    auto rewards = std::make_shared<RunDataSO::RewardList>();
    runData->SetGeneratedRewardsForRun(rewards);
    runData->SetCurrentGameModeType(GameModeType::Classic);
    runData->SetRunStartCount(7);
    // No run is started here; the signal alone makes the service write. The snapshot is filled
    // when the dispatch returns, without the end-of-level actions being run.
    levels->RunStarted().Dispatch();
    // Compares pointers: the snapshot and the run hold the same list, so a reward added to it
    // later shows in both.
    EXPECT_EQ(snapshot->GeneratedRewardsForRun(), rewards);
    EXPECT_EQ(snapshot->CurrentGameModeType(), GameModeType::Classic);
    EXPECT_EQ(snapshot->RunStartCount(), 7);
}

TEST_F(RunDataManagerTest, ItIsFoundUnderTheRunStateInterfaceWhileItIsRegistered) {
    EXPECT_EQ(Service<IRunDataManager>(), static_cast<IRunDataManager*>(runData));
    EXPECT_EQ(Service<RunDataManager>(), runData);
    // The object is destroyed within this call, so the lookups can be checked straight away. From
    // here on runData must not be dereferenced.
    engine::Object::DestroyImmediate(runData->GetSceneObject());
    EXPECT_EQ(Service<IRunDataManager>(), nullptr);
    EXPECT_EQ(Service<RunDataManager>(), nullptr);
}

TEST_F(RunDataManagerTest, ThePlayerCharacterReadsAndWritesTheRunStateThroughIt) {
    test::FakeGameLevelManager room;
    // The run state is filled before the player is created, because the player takes its health,
    // maximum health and revives from it.
    runData->SetCurrentGameModeType(GameModeType::Classic);
    runData->SetPlayerMaxHealth(200.0f);
    runData->SetPlayerHealth(150.0f);
    runData->SetPlayerLevel(1);
    runData->SetPlayerLevelUpThreshold(100.0f);
    runData->SetNumRevivesRemaining(1);
    auto* player = engine::SceneObject::Create("Hero")->AddComponent<Player>();
    EXPECT_FLOAT_EQ(player->MaxHealth(), 200.0f);
    EXPECT_FLOAT_EQ(player->CurrentHealth(), 150.0f);
    EXPECT_EQ(player->NumRevivesRemaining(), 1);

    DamageInfo hit;
    hit.SetDamage(30.0f);
    player->TakeDamage(hit);
    // 150 less the hit of 30 leaves 120, and the same 30 is added to the run's damage count.
    EXPECT_FLOAT_EQ(runData->PlayerHealth(), 120.0f);
    EXPECT_EQ(runData->PlayerDamageTaken(), 30);
    player->AddTemporaryHP(40);
    EXPECT_FLOAT_EQ(runData->PlayerBonusHealth(), 40.0f);
    player->SetNumRevivesRemaining(0);
    EXPECT_EQ(runData->NumRevivesRemaining(), 0);

    // 250 at a threshold of 100: two level-ups (100, then 110), 40 left, the threshold at 121.
    player->SetCurrentExperience(250.0f);
    EXPECT_EQ(runData->PlayerLevel(), 3);
    EXPECT_NEAR(runData->PlayerCurrentExperience(), 40.0f, 1e-3f);
    EXPECT_NEAR(runData->PlayerLevelUpThreshold(), 121.0f, 1e-3f);
    // The threshold can be read through the accessor and through this public field, and both must
    // show the raised value.
    EXPECT_NEAR(runData->PlayerLevelUpThresholdExperience, 121.0f, 1e-3f);
    EXPECT_EQ(levels->EndOfLevelActionCount(), 1u) << "the run state's writes wait for the end of the level";
}

} // namespace run_data_manager_test
