/*
 * Asks a flow asset for room types, multipliers, shader settings, weights and variants and
 * compares the answers with lists the test has just filled in. A room number is an index into the
 * flow's room list, and the other lists are matched to it by their own index or starting stage.
 * Boss rooms also depend on the saved tutorial flag, so the main fixture is built on the save data
 * one. The remote test feeds a JSON text through the config fetcher and checks that it replaces
 * the difficulty fields together or not at all.
 */
#include "runs/levels/LevelFlowDefinition.h"

#include "persistence/globaldata/GlobalData.h"
#include "persistence/remote/RemoteConfigFetcher.h"
#include "persistence/remote/RemoteConfigGlobalData.h"
#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/SaveData.h"

#include "tests/persistence/savedata/SaveDataTest.h"
#include "tests/view/screens/ScreenTest.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "platform/sdk/appservices/AppServices.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using engine::Asset;

class LevelFlowTest : public SaveDataTest {
protected:
    LevelFlowTest() { Build(); }

    void Build() {
        flow = Asset::CreateInstance<LevelFlowDefinition>();
        LoadAll();
    }

    void SetRooms(const std::vector<RoomType>& rooms) {
        flow->flow.clear();
        for (RoomType room : rooms) flow->flow.push_back(LevelType{room, false});
    }

    static std::shared_ptr<LevelVariantSO> Variant(int segments = 1) {
        auto variant = Asset::CreateInstance<LevelVariantSO>();
        variant->segmentCount = segments;
        return variant;
    }

    // The stage comes first here but third in the struct: Stage(5, 20, 0) builds an item of health
    // 20 and damage 0 from stage 5.
    static StageDifficultyItem Stage(int stage, int hp, int dmg,
                                     std::vector<StageSegmentDifficultyItem> segments = {}) {
        return StageDifficultyItem{hp, dmg, stage, std::move(segments)};
    }

    // Fetch takes no arguments, so the asset to update, its remote id, the server's text and the
    // outcome all have to be in place before it. A failed ASSERT leaves only this helper, not the
    // test that called it.
    void FetchDifficulty(const std::string& text) {
        auto remote = Asset::CreateInstance<RemoteConfigGlobalData>();
        remote->UpdatedAssets = {flow};
        GlobalData::RegisterData(remote);
        flow->remoteDifficultyDefinition.RemoteId = "difficulty";
        platform::sdk::appservices::AppServices::SetServerValues({{"difficulty", text}});
        platform::sdk::appservices::AppServices::SetFetchOutcome(
            platform::sdk::appservices::TaskStatus::RanToCompletion);
        RemoteConfigFetcher::Fetch();
        driver.Run(2);
        ASSERT_TRUE(RemoteConfigFetcher::IsFetchFinished());
    }

    // Gives the next case a new world and a new flow. The scene and the game object are created
    // again before Build, since the old ones went with the reset.
    void Rebuild() {
        engine::World::Reset();
        scene = engine::Scenes::CreateScene("Test");
        game = engine::SceneObject::Create("Game")->AddComponent<DefaultGame>();
        Build();
    }

    std::shared_ptr<LevelFlowDefinition> flow;
};

TEST_F(LevelFlowTest, RoomNumbersAreClampedToTheFlowAndBossRoomsWaitForTheTutorial) {
    SetRooms({RoomType::StartingRoom, RoomType::CombatRoom, RoomType::CombatRoom, RoomType::BossRoom,
              RoomType::CombatRoom, RoomType::WaveRoom, RoomType::CombatRoom, RoomType::CombatRoom,
              RoomType::SpecialRoom, RoomType::CombatRoom, RoomType::CombatRoom, RoomType::BossRoom});
    // Twelve rooms give a count of 11, the index of the last room. Lookups of the room type clamp
    // to 0 to 11, so -3 reads the starting room and 50 the last boss room.
    EXPECT_EQ(flow->LevelCount(), 11);
    EXPECT_TRUE(flow->IsLastLevel(11));
    EXPECT_TRUE(flow->IsLastLevel(12));
    EXPECT_FALSE(flow->IsLastLevel(10));
    EXPECT_EQ(flow->GetLevelDefinition(-3), RoomType::StartingRoom);
    EXPECT_EQ(flow->GetLevelDefinition(50), RoomType::BossRoom);
    EXPECT_EQ(flow->GetLevelsIndex({RoomType::BossRoom, RoomType::WaveRoom}), (std::vector<int>{3, 5, 11}));

    EXPECT_FALSE(flow->IsLevelBoss(3));
    SaveData::AppData()->SetTutorialCompleted(true);
    EXPECT_TRUE(flow->IsLevelBoss(3));
    EXPECT_FALSE(flow->IsLevelBoss(4));
    // Not clamped: 12 would otherwise give the boss room at 11. Above the flow the answer is
    // false, below it an exception.
    EXPECT_FALSE(flow->IsLevelBoss(12));
    EXPECT_THROW(flow->IsLevelBoss(-1), std::out_of_range);

    flow->flow.clear();
    engine::LogCapture log;
    EXPECT_EQ(flow->GetLevelDefinition(0), RoomType::None);
}

class EmptyFlowTest : public ScreenTest {};

TEST_F(EmptyFlowTest, AFlowWithoutRoomsGoesBackToThePlayScreenAndGivesNone) {
    Screen("PlayScreen");
    Start();
    const auto flow = Asset::CreateInstance<LevelFlowDefinition>();
    engine::LogCapture log;
    EXPECT_EQ(flow->GetLevelDefinition(4), RoomType::None);
    EXPECT_TRUE(log.Contains("no rooms"));
    // None comes back at once, while the screen change it set off is still running and has to be
    // stepped to its end.
    EXPECT_TRUE(screens->IsChanging());
    StepUntil([&] { return !screens->IsChanging(); });
    EXPECT_EQ(screens->CurrentScreenID(), "PlayScreen");
    EXPECT_EQ(screenLog.Count("Signal:Changed:PlayScreen"), 1u);
}

TEST_F(LevelFlowTest, MultipliersTakeTheLastFittingStageAndSegmentEntries) {
    // The last entry whose stage is not above the room counts alone, without the earlier ones
    // added: room 12 gives 1 + 40 / 100 = 1.4, not 1.7.
    flow->stageDifficultyIncrements = {Stage(0, 10, 0), Stage(5, 20, 0), Stage(10, 40, 0)};
    struct Case {
        int room;
        float hp;
    };
    for (const Case& c : std::vector<Case>{{4, 1.1f}, {5, 1.2f}, {12, 1.4f}})
        EXPECT_FLOAT_EQ(flow->GetHpMultiplier(c.room, 0), c.hp) << c.room;

    // Segment entries add to their stage: segment 1 still uses the entry from 0, with 20 + 5 = 25
    // percent health, and segment 2 the one from 2, with 20 + 15 = 35.
    flow->stageDifficultyIncrements = {Stage(0, 20, 10, {{5, 1, 0}, {15, 3, 2}})};
    struct SegmentCase {
        int segment;
        float hp;
        float dmg;
    };
    for (const SegmentCase& c : std::vector<SegmentCase>{{1, 0.25f, 0.11f}, {2, 0.35f, 0.13f}}) {
        EXPECT_FLOAT_EQ(flow->StageHpPart(0, c.segment), c.hp) << c.segment;
        EXPECT_FLOAT_EQ(flow->StageDmgPart(0, c.segment), c.dmg) << c.segment;
    }
    flow->baseHpIncrement = 50;
    // 1 + 0.50 base + 0.20 stage + 0.15 segment.
    EXPECT_FLOAT_EQ(flow->GetHpMultiplier(0, 2), 1.85f);
    flow->stageDifficultyIncrements = {Stage(3, 20, 10)};
    EXPECT_FLOAT_EQ(flow->GetHpMultiplier(2, 0), 1.5f);
}

TEST_F(LevelFlowTest, ShaderSettingsComeFromTheLargestFittingFromLevel) {
    for (int from : {1, 5, 5, 9}) {
        LevelShaderSettings entry;
        entry.FromLevel = from;
        // The hue is the entry's position, so the checks can tell the two entries from 5 apart:
        // level 6 gets the first of them. Level 0 lies below all four entries and still gets the
        // first one.
        entry.settings.Hue = static_cast<float>(flow->backgroundShaderSettings.size());
        flow->backgroundShaderSettings.push_back(entry);
    }
    EXPECT_EQ(flow->GetShaderSettingsByLvl(0).Hue, 0.0f);
    EXPECT_EQ(flow->GetShaderSettingsByLvl(6).Hue, 1.0f);
    EXPECT_EQ(flow->GetShaderSettingsByLvl(30).Hue, 3.0f);
    flow->backgroundShaderSettings.clear();
    EXPECT_THROW(flow->GetShaderSettingsByLvl(3), std::out_of_range);
}

TEST_F(LevelFlowTest, CompletionAndLootWeightsByRoomType) {
    SetRooms({RoomType::StartingRoom, RoomType::CombatRoom, RoomType::WaveRoom, RoomType::SpecialRoom,
              RoomType::TutorialRoom, RoomType::BossRoom, RoomType::SacrificeRoom});
    WaveRoomDefinition wave;
    wave.index = 2;
    wave.variants = {StageProbability{Variant(2), 1.0f}, StageProbability{Variant(3), 1.0f}};
    flow->waveVariants = {wave};
    EXPECT_EQ(flow->GetLevelWeights(), (std::vector<int>{0, 1, 3, 0, 0, 3, 0}));
    // Completion weights 0, 1, 3, 1, 1, 1, 0: 7 in all.
    EXPECT_EQ(flow->GetCompletionPercentage(2, 50), 35);
    // Rooms before the asked one count in full, the asked one by its share, and the fraction is
    // cut: room 2 above is (1 + 1.5) / 7 = 35.7 percent, room 4 below is 6 / 7 = 85.7.
    EXPECT_EQ(flow->GetCompletionPercentage(5, 100), 100);
    EXPECT_EQ(flow->GetCompletionPercentage(6, 100), 99);
    EXPECT_EQ(flow->GetCompletionPercentage(4, 100), 85);
    EXPECT_THROW(flow->GetCompletionPercentage(9, 0), std::out_of_range);
    EXPECT_EQ(flow->GetAllSegmentsFlatten(),
              (std::vector<FlowSegment>{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {3, 0}, {4, 0}, {5, 0}, {6, 0}}));
    EXPECT_LT((FlowSegment{2, 5}), (FlowSegment{3, 0}));
    EXPECT_LT((FlowSegment{2, 1}), (FlowSegment{2, 2}));
}

TEST_F(LevelFlowTest, ABossVariantIsDrawnByWeightOverTheLinkOfTheRoom) {
    const auto first = Variant();
    const auto second = Variant();
    // This link stands first in the list but belongs to room 4, so taking a link by position could
    // not draw the second variant.
    StageVariantLink other;
    other.index = 4;
    other.variants = {StageProbability{first, 1.0f}};
    StageVariantLink link;
    link.index = 2;
    link.variants = {StageProbability{first, 1.0f}, StageProbability{second, 3.0f}};
    flow->bossVariants = {other, link};
    // The fixed seed makes the draws repeatable. Weights 1 and 3 give the second variant 3 / 4 of
    // the 4000 draws, and the margin of 150 is more than five standard deviations.
    engine::Random::InitState(12345);
    int seconds = 0;
    for (int i = 0; i < 4000; ++i)
        if (flow->GetBossVariant(2) == second) ++seconds;
    EXPECT_NEAR(seconds, 3000, 150);
    EXPECT_EQ(flow->GetBossVariant(4), first);
    EXPECT_EQ(flow->GetBossVariant(3), nullptr);
    EXPECT_EQ(flow->GetRandomWaveVariant(2), nullptr);
}

TEST_F(LevelFlowTest, ARemoteDifficultyReplacesAllThreeFieldsUnlessItFailsOrMakesAMultiplierNonPositive) {
    struct Case {
        std::string text;
        bool replaced;
        std::string logged;
    };
    // A multiplier is 1 plus the increments over 100 and has to stay above zero. A base of -100
    // gives exactly 0, -120 at stage 4 gives -0.2, and -50 with -60 in segment 3 gives -0.1,
    // though segment 0 with 0.6 would pass.
    for (
        const Case& c : std::vector<Case>{
            {R"({"baseHpIncrement": 10, "baseDmgIncrement": 0, "stageDifficultyIncrements": []})", true, ""},
            {R"({"baseHpIncrement": "ten"})", false, ""},
            {R"({"baseHpIncrement": -100, "baseDmgIncrement": 0, "stageDifficultyIncrements": []})", false,
             "the health before the first stage multiplier"},
            {R"({"baseHpIncrement": 0, "baseDmgIncrement": 0, "stageDifficultyIncrements": [)"
             R"({"hpIncrement": 0, "dmgIncrement": -120, "stage": 4, "segments": []}]})",
             false, "the damage at stage 4 multiplier"},
            {R"({"baseHpIncrement": 0, "baseDmgIncrement": 0, "stageDifficultyIncrements": [)"
             R"({"hpIncrement": -50, "dmgIncrement": 0, "stage": 2, "segments": [)"
             R"({"hpIncrement": 10, "dmgIncrement": 0, "segment": 0}, {"hpIncrement": -60, "dmgIncrement": 0, "segment": 3}]}]})",
             false, "the health at stage 2, segment 3 multiplier"},
        }) {
        flow->baseHpIncrement = 5;
        flow->baseDmgIncrement = 7;
        flow->stageDifficultyIncrements = {Stage(1, 2, 3)};
        engine::LogCapture log;
        FetchDifficulty(c.text);
        if (c.replaced) {
            EXPECT_EQ(flow->baseHpIncrement, 10);
            EXPECT_EQ(flow->baseDmgIncrement, 0);
            EXPECT_TRUE(flow->stageDifficultyIncrements.empty());
        } else {
            EXPECT_EQ(flow->baseHpIncrement, 5) << c.text;
            EXPECT_EQ(flow->baseDmgIncrement, 7) << c.text;
            EXPECT_EQ(flow->stageDifficultyIncrements.size(), 1u) << c.text;
        }
        if (!c.logged.empty()) {
            EXPECT_TRUE(log.Contains(c.logged)) << c.text;
        }
        // This also replaces flow, which is why the starting values are set at the top of the
        // loop.
        Rebuild();
    }
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
