/*
 * Checks which unit dispersion a flow consults for a room and segment, and how it gathers and
 * resets the units behind them. A room or segment number is scaled to the dispersion's range
 * before the units' stage ranges are matched, so the name of the chosen unit reveals both the
 * source and the scaling. The fixture's constructor builds one flow, which the tests then bend by
 * switching the override, clearing a dispersion or moving the wave room. The last tests ask the
 * same questions through flow instances.
 */
#include "runs/levels/LevelFlowDefinition.h"
#include "runs/levels/LevelFlowInstance.h"
#include "runs/levels/RandomUnitSpawner.h"
#include "runs/levels/WavesEventLevelFlowInstance.h"

#include "tests/engine/EngineTest.h"
#include "tests/runs/levels/UnitDispersionFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using engine::Asset;

// Rooms 0 to 4 with a wave room at 2. Both dispersions have range 8 and tell by the chosen unit which
// stage they were asked for: the flow's at room 2 of 4 picks "Flow4", the wave room's at segment 1 of its
// 4 segments picks "Wave2".
class LevelFlowUnitsTest : public engine::test::EngineTest, public UnitDispersionFixture {
protected:
    LevelFlowUnitsTest() : flow(Asset::CreateInstance<LevelFlowDefinition>()) {
        for (RoomType room : {RoomType::StartingRoom, RoomType::CombatRoom, RoomType::WaveRoom, RoomType::CombatRoom,
                              RoomType::BossRoom})
            flow->flow.push_back(LevelType{room, false});
        // The ranges do not overlap and together cover 0 to 8, so one unit fits whatever stage
        // comes out. Room 2 of 4 becomes 2 * 8 / 4 = 4.
        flow->unitDispersions = Dispersion(8, {Group("A", {Add({"Flow0", UnitType::Melee, false, {{0, 3}}}),
                                                           Add({"Flow4", UnitType::Melee, false, {{4, 4}}}),
                                                           Add({"Flow5", UnitType::Melee, false, {{5, 8}}})})});
        WaveRoomDefinition wave;
        wave.index = 2;
        auto variant = Asset::CreateInstance<LevelVariantSO>();
        // The segment count is the scale for the wave room: segment 1 of 4 becomes 1 * 8 / 4 = 2.
        variant->segmentCount = 4;
        wave.variants = {StageProbability{variant, 1.0f}};
        wave.overrideUnitDispersions = true;
        wave.unitDispersions = Dispersion(8, {Group("A", {Add({"Wave0", UnitType::Melee, false, {{0, 1}}}),
                                                          Add({"Wave2", UnitType::Melee, false, {{2, 2}}}),
                                                          Add({"Wave3", UnitType::Melee, false, {{3, 8}}})})});
        flow->waveVariants = {wave};
        auto* spawner = engine::SceneObject::Create("Spawner")->AddComponent<RandomUnitSpawner>();
        spawner->unitGroup = "A";
        spawner->unitType = UnitType::Melee;
        spawners = {spawner};
    }

    // The unit the flow chose for the one spawner, "" for none.
    std::string Chosen(int stage, int segment) const {
        const std::vector<UnitSpecs> kinds = flow->DetermineUnits(spawners, stage, segment);
        return kinds.empty() ? "" : NameOf(kinds.front().unit);
    }

    static std::vector<std::string> Names(const UnitsGroup& group) {
        std::vector<std::string> names;
        for (const UnitDefinition& unit : group.units) names.push_back(NameOf(unit.Unit()));
        return names;
    }

    std::shared_ptr<LevelFlowDefinition> flow;
    std::vector<ASpawner*> spawners;
};

TEST_F(LevelFlowUnitsTest, AnOverridingWaveRoomAsksItsOwnDispersionBySegment) {
    // Segment 3 becomes stage 6, inside the range from 3 to 8, and segment 0 stays 0. The room
    // number plays no part.
    EXPECT_EQ(Chosen(2, 1), "Wave2");
    EXPECT_EQ(Chosen(2, 3), "Wave3");
    EXPECT_EQ(Chosen(2, 0), "Wave0");
}

TEST_F(LevelFlowUnitsTest, EveryOtherRoomAsksTheFlowsDispersionByRoomNumber) {
    // Here the segment does not count: room 1 becomes stage 2 although segment 3 is passed, and
    // room 3 becomes stage 6.
    EXPECT_EQ(Chosen(1, 3), "Flow0");
    EXPECT_EQ(Chosen(3, 0), "Flow5");
    // The wave room keeps its own dispersion but no longer overrides, so room 2 goes back to the
    // flow's stage 4.
    flow->waveVariants[0].overrideUnitDispersions = false;
    EXPECT_EQ(Chosen(2, 1), "Flow4");
    // An override that names no dispersion, or a wave room without a definition, uses the flow's.
    flow->waveVariants[0].overrideUnitDispersions = true;
    flow->waveVariants[0].unitDispersions = nullptr;
    EXPECT_EQ(Chosen(2, 1), "Flow4");
    flow->waveVariants.clear();
    EXPECT_EQ(Chosen(2, 1), "Flow4");
}

TEST_F(LevelFlowUnitsTest, NoSpawnersOrNoDispersionGiveNoKinds) {
    EXPECT_TRUE(flow->DetermineUnits({}, 1, 0).empty());
    flow->unitDispersions = nullptr;
    EXPECT_TRUE(flow->DetermineUnits(spawners, 1, 0).empty());
    // Room 2 gives nothing either, though its overriding dispersion is still set: the flow's own
    // has to exist as well.
    EXPECT_TRUE(flow->DetermineUnits(spawners, 2, 1).empty());
}

TEST_F(LevelFlowUnitsTest, AllUnitGroupsAreCopiesWithTheOverridingWaveGroupsMergedByName) {
    flow->waveVariants[0].unitDispersions->unitsGroups.push_back(Group("C", {Add({"Crab", UnitType::Melee})}));
    flow->unitDispersions->unitsGroups.push_back(Group("B", {Add({"Bat", UnitType::Air})}));
    // Its group D must not turn up in the result, because this definition does not override.
    WaveRoomDefinition notOverriding;
    notOverriding.unitDispersions = Dispersion(8, {Group("D", {Add({"Dog", UnitType::Melee})})});
    flow->waveVariants.push_back(notOverriding);

    const std::vector<UnitsGroup> groups = flow->GetAllUnitsGroups();
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0].groupName, "A");
    // The flow's units come first and the wave room's are appended to the group of the same name;
    // a group known only to the wave room follows the flow's groups.
    EXPECT_EQ(Names(groups[0]), (std::vector<std::string>{"Flow0", "Flow4", "Flow5", "Wave0", "Wave2", "Wave3"}));
    EXPECT_EQ(groups[1].groupName, "B");
    EXPECT_EQ(groups[2].groupName, "C");
    EXPECT_EQ(Names(groups[2]), (std::vector<std::string>{"Crab"}));
    // The assets keep their own lists.
    EXPECT_EQ(flow->unitDispersions->unitsGroups[0].units.size(), 3u);
    EXPECT_EQ(flow->waveVariants[0].unitDispersions->unitsGroups[0].units.size(), 3u);
    EXPECT_EQ(flow->unitDispersions->unitsGroups.size(), 2u);

    flow->unitDispersions = nullptr;
    flow->waveVariants[0].overrideUnitDispersions = false;
    EXPECT_TRUE(flow->GetAllUnitsGroups().empty());
}

TEST_F(LevelFlowUnitsTest, ResetPutsEveryUseCounterBackToOneAndSkipsMissingUnits) {
    auto pooled = Asset::CreateInstance<LevelVariantSO>();
    auto early = Asset::CreateInstance<LevelVariantSO>();
    pooled->startingPriority = 5;
    early->startingPriority = 3;
    flow->levelVariants = {LevelDefinition(4, pooled), LevelDefinition(4, nullptr)};
    flow->variantsOverride.overrideDefinitions = {LevelDefinition(4, early)};
    // One unit without data and one unresolved definition: the reset has to pass over both instead
    // of following a null pointer.
    UnitDefinition noData = Add({"NoData"});
    noData.Unit()->unitData = nullptr;
    flow->unitDispersions->unitsGroups[0].units.push_back(noData);
    flow->unitDispersions->unitsGroups[0].units.push_back(Unresolved());
    // The groups are copies, but their data pointers lead to the shared unit data, so writing
    // through them changes what the reset will see. The 7 makes sure that a 1 found later came
    // from the reset.
    for (const UnitsGroup& group : flow->GetAllUnitsGroups())
        for (const UnitDefinition& unit : group.units)
            if (unit.Data() != nullptr) unit.Data()->Priority = 7;

    flow->ResetLevelAndUnitPriorities();
    EXPECT_EQ(pooled->startingPriority, 1);
    EXPECT_EQ(early->startingPriority, 1);
    int reset = 0;
    for (const UnitsGroup& group : flow->GetAllUnitsGroups())
        for (const UnitDefinition& unit : group.units)
            if (unit.Data() != nullptr) {
                EXPECT_EQ(unit.Data()->Priority, 1) << NameOf(unit.Unit());
                ++reset;
            }
    // Three units from the flow and three from the wave room. The count also shows that the loop
    // did not run over empty groups.
    EXPECT_EQ(reset, 6);
}

TEST_F(LevelFlowUnitsTest, AFlowInstanceUsesItsTemplatesDispersion) {
    const LevelFlowInstance instance(flow);
    const std::vector<UnitSpecs> kinds = instance.DetermineUnits(spawners, 2, 1);
    ASSERT_EQ(kinds.size(), 1u);
    EXPECT_EQ(NameOf(kinds[0].unit), "Wave2");
    EXPECT_EQ(instance.GetAllUnitsGroups().size(), 1u);
    // An instance without a template answers with empty lists, and its reset only has to return.
    const LevelFlowInstance empty;
    EXPECT_TRUE(empty.DetermineUnits(spawners, 2, 1).empty());
    EXPECT_TRUE(empty.GetAllUnitsGroups().empty());
    empty.ResetLevelAndUnitPriorities();
}

// A waves event is played on room 0's wave room: its own dispersion is asked with the segment as the
// stage on the scale of that room's 4 segments, whatever the flow's dispersions and the room number say.
TEST_F(LevelFlowUnitsTest, AWavesEventFlowAsksItsOwnDispersionBySegmentOfRoomZero) {
    // The event takes its scale from the wave room at 0, so the definition with 4 segments is
    // moved there.
    flow->waveVariants[0].index = 0;
    WavesEventLevelFlowInstance event(flow);
    EXPECT_TRUE(event.DetermineUnits(spawners, 0, 1).empty()) << "no dispersion of its own";
    event.dispersionDefinition = Dispersion(8, {Group("A", {Add({"Event0", UnitType::Melee, false, {{0, 1}}}),
                                                            Add({"Event2", UnitType::Melee, false, {{2, 2}}}),
                                                            Add({"Event6", UnitType::Melee, false, {{3, 8}}})})});
    const auto chosen = [&](int stage, int segment) {
        const std::vector<UnitSpecs> kinds = event.DetermineUnits(spawners, stage, segment);
        return kinds.empty() ? std::string() : NameOf(kinds.front().unit);
    };
    // Segment 1 becomes stage 2 and segment 3 stage 6; passing room 3 in the second call changes
    // nothing.
    EXPECT_EQ(chosen(0, 1), "Event2");
    EXPECT_EQ(chosen(3, 1), "Event2");
    EXPECT_EQ(chosen(0, 3), "Event6");
    EXPECT_EQ(chosen(0, 0), "Event0");
    // Without a wave room at 0 the scale is 0, and every segment maps to stage 0.
    flow->waveVariants[0].index = 2;
    EXPECT_EQ(chosen(0, 3), "Event0");
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
