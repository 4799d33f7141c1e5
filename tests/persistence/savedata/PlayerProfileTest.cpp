/*
 * Checks how experience becomes levels and rewards, and how a remote table may replace the local
 * one. The profile manager takes the required experience and the rewards from a shared
 * LevelUpTable, which a remote fetch can rewrite through its two definitions. Build sets up the
 * saves, the table and the manager, and FetchRemote then runs a fetch with that table listed for
 * refresh. Remote rows are accepted or refused as a whole.
 */
#include "persistence/globaldata/GlobalData.h"
#include "persistence/remote/RemoteConfigFetcher.h"
#include "persistence/remote/RemoteConfigGlobalData.h"
#include "persistence/savedata/LevelUpTable.h"
#include "persistence/savedata/PlayerProfileManager.h"
#include "persistence/savedata/PlayerProfileSO.h"
#include "persistence/savedata/SaveData.h"
#include "persistence/storage/AJsonSaveObjectDirty.h"

#include "tests/persistence/savedata/SaveDataTest.h"

#include "core/data/JsonTypeNameAttribute.h"

#include "base/json/JsonTypeRegistration.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "platform/sdk/appservices/AppServices.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace player_profile_test {

using namespace quarnis;
using platform::sdk::appservices::AppServices;
using platform::sdk::appservices::TaskStatus;

// Creates no reward at all; the tests need just its identity and the amount read from JSON.
class TestRewardDefinition : public IRewardDefinition {
public:
    int amount = 0;
    std::shared_ptr<IRewardInstance> CreateReward(bool) override { return nullptr; }
    bool TryCreateReward(std::shared_ptr<IRewardInstance>&) override { return false; }
    template <class V>
    void JsonMembers(V& v) {
        v("amount", amount);
    }
};
// Registered for JSON, but no reward definition: remote rows must never build one.
class ForeignRecord {
public:
    ForeignRecord() { ++constructed; }
    virtual ~ForeignRecord() = default;
    // Counts constructions over the whole test run, so building this type even once, in whichever
    // case, is noticed.
    static inline int constructed = 0;
    template <class V>
    void JsonMembers(V&) {}
};
// The attribute gives the name that "$type" uses in the remote JSON, and the last argument
// registers the type as a reward definition. The registration after it has no such base, which is
// what lets the reader turn that type down.
PLATFORM_REGISTER_JSON_TYPE(TestRewardDefinition, "Tests.Profile.TestRewardDefinition", "Tests", IRewardDefinition)
    .Attribute(Vanto::Serialization::JsonTypeNameAttribute::Key, "TestRewDef");
PLATFORM_REGISTER_JSON_TYPE(ForeignRecord, "Tests.Profile.ForeignRecord", "Tests")
    .Attribute(Vanto::Serialization::JsonTypeNameAttribute::Key, "ForeignRec");

LevelUpRow Row(int exp, std::shared_ptr<IRewardDefinition> reward = nullptr) {
    // The first field stays 0 in every row, which does no harm because rows are found by their
    // position.
    return LevelUpRow{0, exp, std::move(reward)};
}

class PlayerProfileTest : public test::SaveDataTest {
protected:
    PlayerProfileTest() { Build(); }

    // A fresh world with a loaded profile, a three-row table and the profile service.
    void Build() {
        LoadAll();
        table = engine::Asset::CreateInstance<LevelUpTable>();
        table->levelUpRewardTable = {Row(10), Row(20), Row(30)};
        table->_defaultReward = std::make_shared<TestRewardDefinition>();
        profile = engine::SceneObject::Create("Profile")->AddComponent<PlayerProfileManager>();
        profile->levelUpTable = table;
    }

    // Runs the fetch to its end with the table listed for the remote update.
    void FetchRemote(std::map<std::string, std::string> server, TaskStatus outcome = TaskStatus::RanToCompletion) {
        auto remote = engine::Asset::CreateInstance<RemoteConfigGlobalData>();
        remote->UpdatedAssets = {table};
        GlobalData::RegisterData(remote);
        // The ids have to be in place before the fetch, since the table is refreshed when the
        // fetch completes. They match the keys that the tests use in the server values.
        table->RemoteDefinition.RemoteId = "levels";
        table->RemoteRewardDefinition.RemoteId = "levelReward";
        AppServices::SetServerValues(std::move(server));
        AppServices::SetFetchOutcome(outcome);
        RemoteConfigFetcher::Fetch();
        driver.Run(2);
        // A faulted fetch counts as finished too, so this holds for every outcome passed in.
        ASSERT_TRUE(RemoteConfigFetcher::IsFetchFinished());
    }

    std::shared_ptr<LevelUpTable> table;
    PlayerProfileManager* profile = nullptr;
};

TEST_F(PlayerProfileTest, RowsServeLevelsByPosition) {
    struct Case {
        int level;
        int expected;
    };
    // The first row belongs to level 2, so level 3 uses the second row and level 4 the third.
    // Lower levels get the first row, and level 9 gets the last one.
    for (const Case& c : std::vector<Case>{{0, 10}, {1, 10}, {2, 10}, {3, 20}, {4, 30}, {9, 30}})
        EXPECT_EQ(table->GetRequiredExp(c.level), c.expected) << c.level;
}

TEST_F(PlayerProfileTest, ARowWithoutRewardGivesTheDefaultReward) {
    auto own = std::make_shared<TestRewardDefinition>();
    table->levelUpRewardTable[1].Reward = own;
    EXPECT_EQ(table->GetReward(3), own);
    EXPECT_EQ(table->GetReward(2), table->_defaultReward);
    // Level 5 lies past the table and falls to the last row, which has no reward of its own.
    EXPECT_EQ(profile->GetReward(5), table->_defaultReward);
}

TEST_F(PlayerProfileTest, ExperienceCoveringThreeLevelsRaisesThemAndDispatchesOnceAtTheEndOfTheFrame) {
    int updates = 0;
    profile->LevelUpdated.AddListener(base::signals::Signal<>::Callback::FromLambda([&] { ++updates; }));
    // Starting from level 1, the rows take 10, 20 and 30, together 60 of the 65. That gives level
    // 4 with 5 left, less than the 30 needed for the next level.
    profile->SetCurrentExperience(65);
    EXPECT_EQ(profile->CurrentLevel(), 4);
    EXPECT_EQ(profile->CurrentExperience(), 5);
    EXPECT_EQ(updates, 0);
    driver.Step();
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(SaveData::PlayerProfile()->GetDirtyFlag(), DirtyFlag::NoChange) << "written at the end of the frame";
}

TEST_F(PlayerProfileTest, ALevelNeedingNoExperienceStopsTheLevelUpWithAnError) {
    table->levelUpRewardTable = {Row(10), Row(0)};
    engine::LogCapture log;
    profile->SetCurrentExperience(500);
    EXPECT_EQ(profile->CurrentLevel(), 2);
    // Level 2 takes 10 of the 500. Level 3 would take nothing, so the remaining 490 would never
    // shrink and the level would rise without end if the loop did not stop here.
    EXPECT_EQ(profile->CurrentExperience(), 490);
    EXPECT_TRUE(log.Contains("[PlayerProfileManager] Level 3 needs 0 experience"));
}

TEST_F(PlayerProfileTest, ARemoteTableReplacesTheRowsAndTheDefaultReward) {
    FetchRemote({{"levels", R"([{"LevelNumber":2,"ExpRequired":5,"Reward":{"$type":"TestRewDef","amount":7}},)"
                            R"({"LevelNumber":3,"ExpRequired":6}])"},
                 {"levelReward", R"({"$type":"TestRewDef","amount":3})"}});
    ASSERT_EQ(table->levelUpRewardTable.size(), 2u);
    // Level 3 is served by the second remote row. The default reward also changes from a local
    // amount of 0 to the remote 3.
    EXPECT_EQ(table->GetRequiredExp(3), 6);
    auto* rowReward = dynamic_cast<TestRewardDefinition*>(table->GetReward(2).get());
    ASSERT_NE(rowReward, nullptr);
    EXPECT_EQ(rowReward->amount, 7);
    auto* fallback = dynamic_cast<TestRewardDefinition*>(table->_defaultReward.get());
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(fallback->amount, 3);
}

TEST_F(PlayerProfileTest, AFailedOrRefusedRemoteUpdateChangesNothing) {
    struct Case {
        std::map<std::string, std::string> server;
        TaskStatus outcome;
        std::string logged;
    };
    for (const Case& c : std::vector<Case>{
             {{{"levels", R"([{"ExpRequired":5}])"}}, TaskStatus::Faulted, ""},
             {{{"levels", R"([{"ExpRequired":5},{"ExpRequired":0}])"}},
              TaskStatus::RanToCompletion,
              "[LevelUpTable] Remote level table refused: row 1 needs 0 experience"},
             {{{"levels", R"([{"ExpRequired":5,"Reward":{"$type":"ForeignRec"}}])"},
               {"levelReward", R"({"$type":"ForeignRec"})"}},
              TaskStatus::RanToCompletion,
              ""},
         }) {
        // Holding the old pointer keeps the definition alive, so the comparison below proves that
        // it is the same object and not a new one.
        const std::shared_ptr<IRewardDefinition> reward = table->_defaultReward;
        engine::LogCapture log;
        FetchRemote(c.server, c.outcome);
        EXPECT_EQ(table->levelUpRewardTable.size(), 3u);
        // The refused table has a valid first row with 5. Still reading 10 shows that none of its
        // rows were taken over.
        EXPECT_EQ(table->GetRequiredExp(2), 10);
        EXPECT_EQ(table->_defaultReward, reward);
        if (!c.logged.empty()) {
            EXPECT_TRUE(log.Contains(c.logged));
        }
        // The next case needs an untouched table, so the world is put together again: scene and
        // game first, then the profile parts through Build.
        engine::World::Reset();
        scene = engine::Scenes::CreateScene("Test");
        game = engine::SceneObject::Create("Game")->AddComponent<DefaultGame>();
        Build();
    }
    EXPECT_EQ(ForeignRecord::constructed, 0);
}

} // namespace player_profile_test
