/*
 * Checks flow instances, which hold a template flow and pass questions on to it, and the JSON they
 * are saved as. A template is written as its save id and looked up again through the definitions
 * registered in GlobalData, so the fixture registers its flow before a test reads anything back.
 * An event instance keeps its own base increments but takes the stage part from the template, and
 * the waves event adds a dispersion that is saved by id in the same way. Without a template an
 * instance behaves like a flow with no rooms.
 */
#include "runs/levels/LevelFlowInstance.h"
#include "runs/levels/BoolStageRange.h"
#include "runs/levels/DispersionDefinitions.h"
#include "runs/levels/FlowDefinitions.h"
#include "runs/levels/WavesEventLevelFlowInstance.h"

#include "persistence/globaldata/GlobalData.h"
#include "persistence/storage/JsonFileStorageUtils.h"

#include "tests/persistence/savedata/SaveDataTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using engine::Asset;
using Flows = std::vector<std::shared_ptr<LevelFlowInstance>>;

class LevelFlowInstanceTest : public SaveDataTest {
protected:
    LevelFlowInstanceTest() {
        flow = Asset::CreateInstance<LevelFlowDefinition>();
        flow->SetUniqueID("F1");
        // Eight default rooms, so the level count is 7; the test that needs room types replaces
        // the list.
        flow->flow.resize(8);
        flow->baseHpIncrement = 10;
        flow->baseDmgIncrement = 20;
        // From stage 2 on this adds 50 percent health and 40 percent damage to whichever base is
        // used.
        flow->stageDifficultyIncrements = {StageDifficultyItem{50, 40, 2, {}}};
        auto translator = Asset::CreateInstance<FlowDefinitions>();
        translator->Definitions() = {flow};
        GlobalData::RegisterData<FlowDefinitions>(translator);
    }

    std::shared_ptr<LevelFlowDefinition> flow;
};

TEST_F(LevelFlowInstanceTest, InstancesAreSavedByTypeNameWithTheTemplatesSaveId) {
    auto event = std::make_shared<EventLevelFlowInstance>(flow);
    event->baseHpIncrement = 30;
    event->baseDmgIncrement = 5;
    const Flows saved{std::make_shared<LevelFlowInstance>(flow), event};
    const std::string text = JsonFileStorageUtils::Serialize(saved);
    // The plain instance carries no $type because its type is that of the list; the derived one
    // needs it to be rebuilt as itself.
    EXPECT_EQ(text,
              R"([{"flowTemplate":"F1"},)"
              R"({"$type":"EventLevelFlowInstance","flowTemplate":"F1","baseHpIncrement":30,"baseDmgIncrement":5}])");
    const Flows read = JsonFileStorageUtils::Deserialize<Flows>(text);
    ASSERT_EQ(read.size(), 2u);
    // Compares pointers: the id has to lead back to the very same asset, not to an equal copy.
    EXPECT_EQ(read[0]->flowTemplate, flow);
    auto* readEvent = dynamic_cast<EventLevelFlowInstance*>(read[1].get());
    ASSERT_NE(readEvent, nullptr);
    EXPECT_EQ(readEvent->flowTemplate, flow);
    EXPECT_EQ(readEvent->baseHpIncrement, 30);
    EXPECT_EQ(readEvent->baseDmgIncrement, 5);
}

TEST_F(LevelFlowInstanceTest, AWavesEventFlowIsSavedByItsTypeNameAndCopiesAnEventFlow) {
    EventLevelFlowInstance event(flow);
    event.baseHpIncrement = 30;
    event.baseDmgIncrement = 5;
    const auto waves = std::make_shared<WavesEventLevelFlowInstance>(event);
    EXPECT_EQ(waves->flowTemplate, flow);
    // The event's side is 1 + 0.30 + 0.50 = 1.8 for health and 1 + 0.05 + 0.40 = 1.45 for damage,
    // so the copy matches only if the increments came along with the template.
    EXPECT_FLOAT_EQ(waves->GetHpMultiplier(3, 0), event.GetHpMultiplier(3, 0));
    EXPECT_FLOAT_EQ(waves->GetDmgMultiplier(3, 0), event.GetDmgMultiplier(3, 0));
    // A missing dispersion is written as null, not left out.
    EXPECT_EQ(JsonFileStorageUtils::Serialize(Flows{waves}),
              R"([{"$type":"WavesEventLevelFlowInstance","flowTemplate":"F1","baseHpIncrement":30,)"
              R"("baseDmgIncrement":5,"dispersionDefinition":null}])");
    // Its own dispersion is saved by id and found again through the dispersions' translator.
    auto dispersion = Asset::CreateInstance<UnitDispersionDefinition>();
    dispersion->SetUniqueID("D7");
    auto dispersions = Asset::CreateInstance<DispersionDefinitions>();
    dispersions->Definitions() = {dispersion};
    GlobalData::RegisterData<DispersionDefinitions>(dispersions);
    waves->dispersionDefinition = dispersion;
    const std::string text = JsonFileStorageUtils::Serialize(Flows{waves});
    EXPECT_EQ(text, R"([{"$type":"WavesEventLevelFlowInstance","flowTemplate":"F1","baseHpIncrement":30,)"
                    R"("baseDmgIncrement":5,"dispersionDefinition":"D7"}])");
    const Flows read = JsonFileStorageUtils::Deserialize<Flows>(text);
    ASSERT_EQ(read.size(), 1u);
    // The cast gives null if $type was lost and a plain instance was built.
    const auto* readWaves = dynamic_cast<WavesEventLevelFlowInstance*>(read[0].get());
    ASSERT_NE(readWaves, nullptr);
    EXPECT_EQ(readWaves->flowTemplate, flow);
    EXPECT_EQ(readWaves->baseHpIncrement, 30);
    EXPECT_EQ(readWaves->baseDmgIncrement, 5);
    EXPECT_EQ(readWaves->dispersionDefinition, dispersion);
}

// Every flow operation an instance does not change is its template's.
TEST_F(LevelFlowInstanceTest, AnInstanceAnswersAsItsTemplate) {
    flow->flow = {LevelType{RoomType::StartingRoom, false}, LevelType{RoomType::CombatRoom, false},
                  LevelType{RoomType::WaveRoom, false},     LevelType{RoomType::BossRoom, false},
                  LevelType{RoomType::SpecialRoom, false},  LevelType{RoomType::CombatRoom, false}};
    flow->combatRoomCountToMaxLevel = 4;
    flow->expForWorldStart = 120;
    auto wave = Asset::CreateInstance<LevelVariantSO>();
    wave->segmentCount = 3;
    auto boss = Asset::CreateInstance<LevelVariantSO>();
    flow->waveVariants = {WaveRoomDefinition{2, {StageProbability{wave, 1.0f}}, {}, false, nullptr}};
    flow->bossVariants = {StageVariantLink{3, {StageProbability{boss, 1.0f}}}};
    flow->levelVariants = {LevelDefinition(5, wave)};
    flow->variantsOverride.minLevelReachedToBeRemoved = 6;
    LevelShaderSettings grading;
    // The grading changes at level 2, so the loop below compares answers from both entries.
    grading.FromLevel = 2;
    grading.settings.Hue = 0.5f;
    flow->backgroundShaderSettings = {LevelShaderSettings{}, grading};
    EventLevelFlowInstance event(flow);
    const ILevelFlow& instance = event;
    const ILevelFlow& asset = *flow;
    EXPECT_EQ(instance.LevelCount(), 5);
    EXPECT_EQ(instance.CombatRoomCountToMaxLevel(), 4);
    EXPECT_EQ(instance.ExpForWorldStart(), 120);
    // Addresses are compared: the instance has to hand out the template's own lists by reference,
    // not copies.
    EXPECT_EQ(&instance.BossVariants(), &flow->bossVariants);
    EXPECT_EQ(&instance.LevelVariants(), &flow->levelVariants);
    EXPECT_EQ(&instance.VariantsOverride(), &flow->variantsOverride);
    // Runs past both ends of the six rooms, 0 to 5, so the handling of numbers outside the flow
    // has to match as well.
    for (int room = -1; room <= 7; ++room) {
        EXPECT_EQ(instance.GetLevelDefinition(room), asset.GetLevelDefinition(room)) << room;
        EXPECT_EQ(instance.IsLastLevel(room), asset.IsLastLevel(room)) << room;
        EXPECT_EQ(instance.GetShaderSettingsByLvl(room).Hue, asset.GetShaderSettingsByLvl(room).Hue) << room;
    }
    EXPECT_EQ(instance.GetLevelsIndex(RoomType::CombatRoom), (std::vector<int>{1, 5}));
    EXPECT_EQ(instance.GetLevelsIndex({RoomType::WaveRoom, RoomType::BossRoom}), (std::vector<int>{2, 3}));
    EXPECT_EQ(instance.GetLevelWeights(), (std::vector<int>{0, 1, 3, 3, 0, 1}));
    EXPECT_EQ(instance.GetAllSegmentsFlatten(), asset.GetAllSegmentsFlatten());
    EXPECT_EQ(instance.GetCompletionPercentage(2, 50), asset.GetCompletionPercentage(2, 50));
    EXPECT_EQ(instance.GetBossVariant(3), boss);
    EXPECT_EQ(instance.GetRandomWaveVariant(2), wave);
    // Room 2 has a wave variant but no boss link; the two lists are kept apart.
    EXPECT_EQ(instance.GetBossVariant(2), nullptr);
}

TEST_F(LevelFlowInstanceTest, WithoutATemplateAnInstanceIsAFlowWithoutRooms) {
    const EventLevelFlowInstance empty;
    EXPECT_EQ(empty.LevelCount(), 0);
    EXPECT_EQ(empty.GetLevelDefinition(2), RoomType::None);
    // These accessors return references, so they need an empty list to refer to even without a
    // template.
    EXPECT_TRUE(empty.LevelVariants().empty());
    EXPECT_TRUE(empty.BossVariants().empty());
    EXPECT_TRUE(empty.VariantsOverride().overrideDefinitions.empty());
    EXPECT_FALSE(empty.IsLevelBoss(0));
    // The lower bound is still checked: a negative room throws here as it does on the template.
    EXPECT_THROW(empty.IsLevelBoss(-1), std::out_of_range);
    EXPECT_TRUE(empty.GetLevelWeights().empty());
    EXPECT_TRUE(empty.GetAllSegmentsFlatten().empty());
    EXPECT_EQ(empty.GetBossVariant(0), nullptr);
    // As with a flow whose settings list is empty, there is no entry to fall back on.
    EXPECT_THROW(empty.GetShaderSettingsByLvl(0), std::out_of_range);
}

TEST_F(LevelFlowInstanceTest, AnEventFlowUsesItsOwnBaseWithTheTemplatesStagePart) {
    const LevelFlowInstance plain(flow);
    EventLevelFlowInstance event(flow);
    event.baseHpIncrement = 30;
    event.baseDmgIncrement = 5;
    EXPECT_EQ(plain.LevelCount(), 7);
    EXPECT_FLOAT_EQ(plain.GetHpMultiplier(3, 0), flow->GetHpMultiplier(3, 0));
    // The event's 30 replaces the template's base of 10 and the stage adds 50: 1.8 instead of 1.6.
    EXPECT_FLOAT_EQ(event.GetHpMultiplier(3, 0), 1.8f);
    EXPECT_FLOAT_EQ(event.GetDmgMultiplier(3, 0), 1.45f);
    // Room 1 lies before stage 2, so only the event's base is left.
    EXPECT_FLOAT_EQ(event.GetHpMultiplier(1, 0), 1.3f);
}

// The saved forms of the flows' records: the difficulty items share their increments through one base,
// the stage switches are kept though nothing reads them.
TEST_F(LevelFlowInstanceTest, TheFlowsRecordsReadBackTheFormTheyWrite) {
    StageDifficultyItem stage{50, 40, 2, {}};
    StageSegmentDifficultyItem segment;
    segment.hpIncrement = 25;
    segment.segment = 1;
    stage.segments.push_back(segment);
    const std::string stageText = JsonFileStorageUtils::Serialize(stage);
    // The shared increments come before the item's own fields, and the segment's damage, left at
    // its default, is still written as 0.
    EXPECT_EQ(stageText, R"({"hpIncrement":50,"dmgIncrement":40,"stage":2,"segments":)"
                         R"([{"hpIncrement":25,"dmgIncrement":0,"segment":1}]})");
    const auto stageRead = JsonFileStorageUtils::Deserialize<StageDifficultyItem>(stageText);
    // The item's multiplier is only its part, 50 / 100, without the 1 that the flow's multiplier
    // starts from.
    EXPECT_FLOAT_EQ(stageRead.HpMultiplier(), 0.5f);
    ASSERT_EQ(stageRead.segments.size(), 1u);
    EXPECT_FLOAT_EQ(stageRead.segments[0].HpMultiplier(), 0.25f);

    BoolStageRange range;
    // The second item keeps its defaults, which have to be written in full too.
    range.items = {BoolStageItem{3, true, 7}, BoolStageItem{}};
    const std::string rangeText = JsonFileStorageUtils::Serialize(range);
    EXPECT_EQ(rangeText, R"({"items":[{"index":3,"state":true,"internalIndex":7},)"
                         R"({"index":0,"state":false,"internalIndex":0}]})");
    const auto rangeRead = JsonFileStorageUtils::Deserialize<BoolStageRange>(rangeText);
    ASSERT_EQ(rangeRead.items.size(), 2u);
    EXPECT_TRUE(rangeRead.items[0].state);
    EXPECT_EQ(rangeRead.items[0].internalIndex, 7);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
