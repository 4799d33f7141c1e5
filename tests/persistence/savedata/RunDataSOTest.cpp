/*
 * Checks the run snapshot that SaveData holds: its default values, the dirty flag its setters
 * raise, its effect on the world's reached room, and its JSON round trip. The fixture runs a
 * complete load before a test body starts, so the tests work on the object that the normal load
 * path produced and change it through its own setters. Saved text is searched for fragments, so
 * the rest of the JSON may change without breaking these tests.
 */
#include "persistence/savedata/RunDataSO.h"
#include "persistence/savedata/SaveData.h"

#include "tests/persistence/savedata/FakeWorlds.h"
#include "tests/persistence/savedata/SaveDataTest.h"

#include "core/services/Services.h"

#include "persistence/storage/JsonFileStorageUtils.h"

#include <gtest/gtest.h>

#include <string>

namespace run_data_so_test {

using namespace quarnis;

class RunDataSOTest : public test::SaveDataTest {
protected:
    // The load must have ended before the pointer is taken; SaveData keeps the object, and the
    // fixture just borrows it.
    RunDataSOTest() {
        LoadAll();
        snapshot = SaveData::CurrentRunData();
    }
    RunDataSO* snapshot = nullptr;
};

TEST_F(RunDataSOTest, ANewSnapshotHoldsTheDefaults) {
    EXPECT_EQ(snapshot->PlayerHealth(), 600);
    EXPECT_EQ(snapshot->PlayerMaxHealth(), 600);
    EXPECT_EQ(snapshot->PlayerLevelUpThresholdExperience(), 500);
    EXPECT_EQ(snapshot->PlayerLevel(), 1);
    EXPECT_EQ(snapshot->NumRevivesRemaining(), 1);
    EXPECT_EQ(snapshot->ReviveOption(), RunDataSO::ReviveOpt::No);
    EXPECT_EQ(snapshot->LastCompletedRoomNumber(), -1);
    EXPECT_EQ(snapshot->CurrentRoomNumber(), -1);
    ASSERT_NE(snapshot->GeneratedRewardsForRun(), nullptr);
    EXPECT_TRUE(snapshot->GeneratedRewardsForRun()->empty());
    const std::string json = JsonFileStorageUtils::Serialize(*snapshot);
    EXPECT_NE(json.find(R"("RunRews":[])"), std::string::npos) << json;
    EXPECT_NE(json.find(R"("_savedSkillsData":[])"), std::string::npos) << json;
}

TEST_F(RunDataSOTest, AnUnchangedHealthDoesNotMarkTheSnapshot) {
    snapshot->ClearDirty();
    // 600 is already the default health, so nothing changes and no flag is raised. 550 differs and
    // asks for a write at the end of the frame, while experience settles for one within a second.
    snapshot->SetPlayerHealth(600);
    EXPECT_FALSE(snapshot->IsDirty());
    snapshot->SetPlayerHealth(550);
    EXPECT_EQ(snapshot->GetDirtyFlag(), DirtyFlag::OnEndOfFrame);
    snapshot->ClearDirty();
    snapshot->SetPlayerExperience(3);
    EXPECT_EQ(snapshot->GetDirtyFlag(), DirtyFlag::WithinOneSecond);
}

TEST_F(RunDataSOTest, TheRoomOfAClassicSnapshotRaisesTheWorldsReachedRoom) {
    test::FakeGameWorld world;
    test::FakeGameModes modes;
    modes.world = &world;
    RegisterService<IGameModeService>(&modes);
    struct Case {
        GameModeType mode;
        int before;
        int room;
        int after;
    };
    // The reached room can rise but not fall: in Classic, room 5 lifts 2 to 4, one less than the
    // room, and leaves 7 alone. In DailyTask the 2 stays as it was.
    for (const Case& c : std::vector<Case>{
             {GameModeType::Classic, 2, 5, 4}, {GameModeType::Classic, 7, 5, 7}, {GameModeType::DailyTask, 2, 5, 2}}) {
        world.progress.maxRoomReached = c.before;
        snapshot->SetCurrentGameModeType(c.mode);
        snapshot->SetNextRoomNumber(c.room);
        EXPECT_EQ(snapshot->NextRoomNumber(), c.room);
        EXPECT_EQ(world.progress.maxRoomReached, c.after) << static_cast<int>(c.mode) << " " << c.before;
    }
    // Both fakes live on this test's stack, so the service has to be withdrawn before they go out
    // of scope.
    UnregisterService<IGameModeService>(&modes);
}

TEST_F(RunDataSOTest, TheSnapshotReadsBackWhatItWrote) {
    snapshot->SetSavedSkills({SaveSkillData("fire", 3)});
    snapshot->SetPlayerLevel(4);
    const std::string json = JsonFileStorageUtils::Serialize(*snapshot);
    EXPECT_NE(json.find(R"({"Skill":"fire","Data":{"level":3}})"), std::string::npos) << json;
    RunDataSO copy;
    // Populate fills an object that already exists, so the copy is given its defaults before the
    // text is laid over them.
    copy.WriteDefaults();
    JsonFileStorageUtils::GetJsonSerializer().Populate(json, copy);
    EXPECT_EQ(copy.SavedSkills(), snapshot->SavedSkills());
    EXPECT_EQ(copy.PlayerLevel(), 4);
}

} // namespace run_data_so_test
