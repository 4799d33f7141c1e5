/*
 * Checks how a dispersion picks units for spawners. A stage is first mapped onto the dispersion's
 * own scale; then a group is found by name, its units are filtered by stage interval, type and
 * boss flag, and the least used one wins and has its counter raised. If the filter leaves nothing,
 * a second selection looks at the stage alone. DetermineUnits does this once per pair of group and
 * type, and ResolveUnit must run afterwards to hand the results to the spawners. The counters live
 * in the unit data, so earlier picks influence later ones.
 */
#include "runs/levels/UnitDispersionDefinition.h"

#include "runs/levels/RandomUnitSpawner.h"
#include "runs/levels/UnitSpecs.h"

#include "tests/engine/EngineTest.h"
#include "tests/runs/levels/UnitDispersionFixture.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using Kind = UnitDispersionFixture::Kind;

class UnitDispersionTest : public engine::test::EngineTest, public UnitDispersionFixture {
protected:
    // The group and type set here form the pair under which the spawner later looks for its unit.
    RandomUnitSpawner* Spawner(const std::string& group, UnitType type) {
        auto* spawner = engine::SceneObject::Create("Spawner")->AddComponent<RandomUnitSpawner>();
        spawner->unitGroup = group;
        spawner->unitType = type;
        return spawner;
    }
};

// A spawner that names its unit itself.
class FixedSpawner : public ASpawner {
public:
    engine::Ref<Unit> UnitToSpawn() const override { return nullptr; }
    void SetUnitToSpawn(engine::Ref<Unit>) override {}
};

TEST_F(UnitDispersionTest, TheStageIsMappedOntoTheDispersionsScale) {
    struct Case {
        int stage;
        int stageRange;
        int mapped;
    };
    auto dispersion = Dispersion(10, {});
    // With a range of 10, stage 5 of 20 gives 5 * 10 / 20 = 2.5, which becomes 2. Stage 25 of 20
    // is held at 20 and gives 10, and a negative stage gives 0, as does a stage range of zero or
    // less. When both ranges are 10 the stage passes through unchanged, so 14 stays 14.
    for (const Case& c : std::vector<Case>{
             {5, 20, 2}, {20, 20, 10}, {25, 20, 10}, {-4, 20, 0}, {7, 0, 0}, {7, -2, 0}, {7, 10, 7}, {14, 10, 14}})
        EXPECT_EQ(dispersion->MapStage(c.stage, c.stageRange), c.mapped) << c.stage << " of " << c.stageRange;
}

TEST_F(UnitDispersionTest, TheUnitWhoseIntervalsHoldTheMappedStageIsChosen) {
    // The intervals include both ends and cover 0 to 10 without overlap, so each mapped stage has
    // exactly one possible unit and the draw plays no part.
    auto dispersion = Dispersion(10, {Group("A", {Add({"Early", UnitType::Melee, false, {{0, 1}}}),
                                                  Add({"Two", UnitType::Melee, false, {{2, 2}}}),
                                                  Add({"Late", UnitType::Melee, false, {{3, 10}}})})});
    struct Case {
        int stage;
        int stageRange;
        std::string chosen;
    };
    // Stage 5 of 20 maps to 2 and finds "Two". Stage 9 with a stage range of 0 maps to 0 and finds
    // "Early", although 9 itself lies in the interval of "Late".
    for (const Case& c : std::vector<Case>{
             {5, 20, "Two"}, {20, 20, "Late"}, {25, 20, "Late"}, {9, 0, "Early"}, {2, 10, "Two"}, {10, 10, "Late"}}) {
        EXPECT_EQ(NameOf(dispersion->GetRandomUnit("A", UnitType::Melee, c.stage, c.stageRange)), c.chosen)
            << c.stage << " of " << c.stageRange;
    }
    // On its own scale a stage beyond the range gives none, even where a unit's intervals hold it.
    dispersion->unitsGroups[0].units.push_back(Add({"Everywhere", UnitType::Melee, false, {{0, 50}}}));
    // Equal ranges leave 11 as it is, and the fallback selection must not return a unit for it
    // either.
    EXPECT_EQ(dispersion->GetRandomUnit("A", UnitType::Melee, 11, 10), nullptr);
}

TEST_F(UnitDispersionTest, TypesAndBossesFilterTheFirstSelectionOnly) {
    auto dispersion = Dispersion(10, {Group("A", {Add({"Archer", UnitType::Ranged, false, {{0, 10}}}),
                                                  Add({"Knight", UnitType::Melee, false, {{0, 4}}}),
                                                  Add({"King", UnitType::Melee, true, {{0, 10}}})})});
    // Equal counters before each series: the picks rotate over every unit that may be chosen.
    const auto picks = [&](UnitType type, int stage) {
        for (const UnitDefinition& unit : dispersion->unitsGroups[0].units) unit.Data()->Priority = 1;
        std::set<std::string> names;
        // A pick raises the winner's counter, so with two candidates both names turn up within the
        // first two picks, whichever wins the tie. Six picks leave room to expose a third unit
        // that should not be there.
        for (int pick = 0; pick < 6; ++pick) names.insert(NameOf(dispersion->GetRandomUnit("A", type, stage, 10)));
        return names;
    };
    // UnitType::None switches the type filter off but not the boss filter, so "King" is missing
    // although its interval holds stage 2.
    EXPECT_EQ(picks(UnitType::None, 2), (std::set<std::string>{"Archer", "Knight"}));
    EXPECT_EQ(picks(UnitType::Melee, 2), (std::set<std::string>{"Knight"}));
    // At stage 6 no non-boss melee unit fits: the fallback ignores type and boss flag.
    EXPECT_EQ(picks(UnitType::Melee, 6), (std::set<std::string>{"Archer", "King"}));
}

TEST_F(UnitDispersionTest, TheLeastUsedUnitWinsAndTiesAreDrawn) {
    std::set<std::string> firstPicks;
    // The seeds vary the outcome of the tie. Within one seed the result is fixed, so the check
    // that both units can come first needs the whole series.
    for (int seed = 1; seed <= 12; ++seed) {
        engine::Random::InitState(seed);
        auto dispersion = Dispersion(10, {Group("A", {Add({"One", UnitType::Melee, false, {{0, 10}}, 1}),
                                                      Add({"Other", UnitType::Melee, false, {{0, 10}}, 1}),
                                                      Add({"Used", UnitType::Melee, false, {{0, 10}}, 2})})});
        const std::string first = NameOf(dispersion->GetRandomUnit("A", UnitType::Melee, 0, 10));
        // The first winner now stands at 2 and the other candidate still at 1, so the second pick
        // has no choice. After it all three counters are 2, which makes the third pick a tie of
        // three.
        const std::string second = NameOf(dispersion->GetRandomUnit("A", UnitType::Melee, 0, 10));
        firstPicks.insert(first);
        EXPECT_EQ((std::set<std::string>{first, second}), (std::set<std::string>{"One", "Other"})) << seed;
        const auto& units = dispersion->unitsGroups[0].units;
        for (const UnitDefinition& unit : units) EXPECT_EQ(PriorityOf(unit), 2) << seed;
        EXPECT_NE(dispersion->GetRandomUnit("A", UnitType::Melee, 0, 10), nullptr);
    }
    EXPECT_EQ(firstPicks, (std::set<std::string>{"One", "Other"}));
    std::vector<const UnitDefinition*> none;
    // An empty candidate list gives null, not an error.
    EXPECT_EQ(UnitDispersionDefinition::GetUnitByPriority(none), nullptr);
}

TEST_F(UnitDispersionTest, UnitsThatDoNotResolveAreSkippedByBothSelections) {
    // The unresolved unit comes first and its interval fits, so both selections meet it. "Archer"
    // is ranged while melee is asked for, so it can be reached through the fallback alone.
    auto dispersion = Dispersion(10, {Group("A", {Unresolved(), Add({"Archer", UnitType::Ranged, false, {{0, 10}}})})});
    for (int pick = 0; pick < 6; ++pick)
        EXPECT_EQ(NameOf(dispersion->GetRandomUnit("A", UnitType::Melee, 3, 10)), "Archer");
    // A template without unit data has no counter: skipped as well.
    UnitDefinition noData = Add({"NoData", UnitType::Melee});
    // The template is changed after Add has built the definition. This takes effect because the
    // definition reaches its unit through the skin's reference.
    noData.Unit()->unitData = nullptr;
    dispersion->unitsGroups = {Group("A", {Unresolved(), noData})};
    EXPECT_EQ(dispersion->GetRandomUnit("A", UnitType::Melee, 3, 10), nullptr);
}

TEST_F(UnitDispersionTest, AMissingOrEmptyGroupFallsBackToTheFirstGroupWithUnits) {
    auto dispersion = Dispersion(10, {Group("Empty", {}), Group("B", {Add({"Bat", UnitType::Air})}),
                                      Group("C", {Add({"Crab", UnitType::Air})})});
    // The empty first group is passed over and "B" is the first with units, so the result is fixed
    // despite the method's name.
    EXPECT_EQ(NameOf(dispersion->GetRandomUnitGroup() ? &dispersion->GetRandomUnitGroup()->units[0] : nullptr), "Bat");
    EXPECT_EQ(NameOf(dispersion->GetRandomUnit("Empty", UnitType::Air, 0, 10)), "Bat");
    EXPECT_EQ(NameOf(dispersion->GetRandomUnit("Nobody", UnitType::Air, 0, 10)), "Bat");
    EXPECT_EQ(NameOf(dispersion->GetRandomUnit("C", UnitType::Air, 0, 10)), "Crab");
    EXPECT_EQ(dispersion->GetUnitGroupByName("C"), &dispersion->unitsGroups[2]);
    // The lookup by name has no fallback: an unknown name gives null here, whereas GetRandomUnit
    // turns to another group.
    EXPECT_EQ(dispersion->GetUnitGroupByName("D"), nullptr);
}

TEST_F(UnitDispersionTest, ADispersionWithoutUnitsFailsNamingItselfWhenARandomSpawnerAsks) {
    auto dispersion = Dispersion(10, {Group("A", {}), Group("B", {})}, "ForestEnemies");
    // Having no units is no error in itself. Without a spawner that asks, the result is an empty
    // list.
    EXPECT_EQ(dispersion->DetermineUnits({}, 0, 10), std::vector<UnitSpecs>{});
    try {
        dispersion->DetermineUnits({Spawner("A", UnitType::Melee)}, 0, 10);
        FAIL() << "no error";
    } catch (const std::logic_error& error) {
        // The message must contain the dispersion's name, so that the asset at fault can be found
        // from the error.
        EXPECT_NE(std::string(error.what()).find("ForestEnemies"), std::string::npos) << error.what();
    }
}

TEST_F(UnitDispersionTest, SpawnersOfOnePairShareOneKind) {
    auto dispersion =
        Dispersion(10, {Group("A", {Add({"Knight", UnitType::Melee}), Add({"Squire", UnitType::Melee}),
                                    Add({"Archer", UnitType::Ranged}), Add({"Slinger", UnitType::Ranged})}),
                        Group("Late", {Add({"Wisp", UnitType::Air, false, {{9, 10}}})})});
    FixedSpawner* fixed = engine::SceneObject::Create("Fixed")->AddComponent<FixedSpawner>();
    std::vector<RandomUnitSpawner*> random = {Spawner("A", UnitType::Melee), Spawner("A", UnitType::Ranged),
                                              Spawner("A", UnitType::Melee), Spawner("Late", UnitType::Air)};
    // A null entry and a spawner of another class stand between the random ones. Neither may yield
    // a kind or disturb the order.
    std::vector<ASpawner*> spawners = {fixed, random[0], nullptr, random[1], random[2], random[3]};

    const std::vector<UnitSpecs> kinds = dispersion->DetermineUnits(spawners, 2, 10);
    // Four random spawners form three pairs, but "Late" has no unit for stage 2. Its group does
    // have units, so no other group is used in its place. The two remaining kinds follow the order
    // in which their pairs first appear.
    ASSERT_EQ(kinds.size(), 2u);
    EXPECT_EQ(kinds[0], UnitSpecs("A", UnitType::Melee));
    EXPECT_EQ(kinds[1], UnitSpecs("A", UnitType::Ranged));
    // DetermineUnits returns kinds without assigning them. Until this call the spawners do not
    // have the units compared below.
    for (RandomUnitSpawner* spawner : random) spawner->ResolveUnit(kinds);
    EXPECT_EQ(random[0]->UnitToSpawn(), kinds[0].unit);
    EXPECT_EQ(random[2]->UnitToSpawn(), kinds[0].unit);
    EXPECT_EQ(random[1]->UnitToSpawn(), kinds[1].unit);
    EXPECT_TRUE(NameOf(kinds[0].unit) == "Knight" || NameOf(kinds[0].unit) == "Squire") << NameOf(kinds[0].unit);
    EXPECT_TRUE(NameOf(kinds[1].unit) == "Archer" || NameOf(kinds[1].unit) == "Slinger") << NameOf(kinds[1].unit);
    // Nothing of the late group fits stage 2: its pair gets no kind and its spawner no unit.
    EXPECT_FALSE(random[3]->HasUnitSpecified());
    // One pick per pair, not per spawner.
    int counted = 0;
    // Counters start at 1, so a counter minus 1 is the number of times that unit was picked. Three
    // spawners of group "A" share two pairs, which makes the sum 2.
    for (const UnitDefinition& unit : dispersion->unitsGroups[0].units) counted += PriorityOf(unit) - 1;
    EXPECT_EQ(counted, 2);
}

TEST_F(UnitDispersionTest, APairIsItsGroupAndTypeWhateverTheUnit) {
    Unit* x = engine::SceneObject::Create("X")->AddComponent<Unit>();
    Unit* y = engine::SceneObject::Create("Y")->AddComponent<Unit>();
    struct Case {
        UnitSpecs a;
        UnitSpecs b;
        bool equal;
    };
    // The comparer is called with two arguments for equality and with one for the hash, as an
    // unordered container needs. Group names are compared with case, so "A" and "a" are different
    // pairs.
    const UnitSpecsComparer comparer;
    for (const Case& c : std::vector<Case>{{{"A", UnitType::Melee, x}, {"A", UnitType::Melee, y}, true},
                                           {{"A", UnitType::Melee, x}, {"A", UnitType::Melee, nullptr}, true},
                                           {{"A", UnitType::Melee, x}, {"B", UnitType::Melee, x}, false},
                                           {{"A", UnitType::Melee, x}, {"A", UnitType::Ranged, x}, false},
                                           {{"A", UnitType::Melee, x}, {"a", UnitType::Melee, x}, false}}) {
        EXPECT_EQ(c.a == c.b, c.equal) << c.a.group << " " << c.b.group;
        EXPECT_EQ(comparer(c.a, c.b), c.equal);
        // Equal pairs must have equal hashes, or a hashed container could hold the same pair
        // twice. Different pairs may collide, so nothing is checked for them.
        if (c.equal) {
            EXPECT_EQ(comparer(c.a), comparer(c.b));
        }
    }
    EXPECT_EQ(comparer(UnitSpecs("", UnitType::Trap)), 5u);
}

TEST_F(UnitDispersionTest, ARandomSpawnerTurnsTowardsThePlayerAndTakesOnlyItsOwnPair) {
    RandomUnitSpawner* spawner = Spawner("A", UnitType::Melee);
    EXPECT_EQ(spawner->orientationType, UnitOrientationType::TowardsPlayer);
    Unit* knight = engine::SceneObject::Create("Knight")->AddComponent<Unit>();
    Unit* bat = engine::SceneObject::Create("Bat")->AddComponent<Unit>();
    // The first two entries each miss by one part, the type and then the group. The last two both
    // fit, and the earlier one must win.
    spawner->ResolveUnit({{"A", UnitType::Air, bat},
                          {"B", UnitType::Melee, bat},
                          {"A", UnitType::Melee, knight},
                          {"A", UnitType::Melee, bat}});
    EXPECT_EQ(spawner->UnitToSpawn(), knight);
    // A list without the spawner's pair clears the unit from the previous call; "Knight" must not
    // stay behind.
    spawner->ResolveUnit({{"B", UnitType::Melee, bat}});
    EXPECT_FALSE(spawner->HasUnitSpecified());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
