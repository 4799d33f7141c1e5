/*
 * Checks the range of worlds between a lower and an upper end: which worlds it contains, which new
 * ends its setters accept, and how a pair of indexes is turned into worlds. The first two tests
 * need nothing but world objects, while the last registers a worlds definition in the global data
 * for the range to look its ends up in. Ends are mostly compared by pointer, so the tests see
 * which object was kept and not just its index.
 */
#include "meta/events/WorldRange.h"

#include "tests/engine/EngineTest.h"
#include "tests/persistence/globaldata/RegistryOptionalScope.h"

#include "runs/worlds/GameWorld.h"
#include "runs/worlds/GameWorldsDefinition.h"

#include "persistence/globaldata/GlobalData.h"

#include "engine/assets/Asset.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// Each call makes a new object, so two worlds of the same index are still different pointers; a
// test that checks an end by pointer has to keep the world it passed in.
std::shared_ptr<GameWorld> WorldAt(int index) {
    auto world = engine::Asset::CreateInstance<GameWorldNormal>();
    world->worldIndex = index;
    return world;
}

TEST(WorldRangeTest, AnEmptyLowerEndAdmitsEveryWorldAndAnEmptyUpperEndNone) {
    const std::vector<std::shared_ptr<GameWorld>> worlds{WorldAt(0), WorldAt(1), WorldAt(2), WorldAt(3), WorldAt(4)};
    // Both ends are inclusive, so a range from 2 to 2 holds world 2. The flags stand for worlds 0
    // to 4 in order.
    const struct {
        const char* name;
        std::shared_ptr<GameWorld> min;
        std::shared_ptr<GameWorld> max;
        std::vector<bool> contains;
    } cases[] = {
        {"one to three", worlds[1], worlds[3], {false, true, true, true, false}},
        {"up to three", nullptr, worlds[3], {true, true, true, true, false}},
        {"from one, no upper end", worlds[1], nullptr, {false, false, false, false, false}},
        {"both empty", nullptr, nullptr, {false, false, false, false, false}},
        {"a single world", worlds[2], worlds[2], {false, false, true, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WorldRange range;
        range.min = c.min;
        range.max = c.max;
        std::vector<bool> contains;
        for (const auto& world : worlds) contains.push_back(range.Contains(world.get()));
        EXPECT_EQ(contains, c.contains);
        // No world is never inside, not even when the lower end is empty and admits every world up
        // to the upper one.
        EXPECT_FALSE(range.Contains(nullptr));
    }
}

TEST(WorldRangeTest, TheSettersKeepTheUpperEndAtOrAboveTheLowerOne) {
    const auto one = WorldAt(1), two = WorldAt(2), three = WorldAt(3);
    WorldRange range(two, three);
    range.SetMin(WorldAt(4));
    EXPECT_EQ(range.Min(), two) << "a min above max is ignored";
    range.SetMax(one);
    EXPECT_EQ(range.Max(), three) << "a max below min is ignored";
    // The lower end goes down to 1 first, which fits below 3; then 2 fits above it as the new
    // upper end.
    range.SetMin(one);
    range.SetMax(two);
    EXPECT_EQ(range.Range(), std::make_pair(1, 2));
    range.SetMin(nullptr);
    // Clearing the upper end is what lets 7 in below; against the earlier upper end of 2 it would
    // be ignored. Range() gives 0 for the empty end, so a second number of 0 can mean no world as
    // well as world 0.
    range.SetMax(nullptr);
    range.SetMin(WorldAt(7));
    EXPECT_EQ(range.Range(), std::make_pair(7, 0)) << "with an empty upper end any min is taken";

    const WorldRange reversed(three, one);
    EXPECT_EQ(reversed.Min(), nullptr) << "built out of order, both ends stay empty";
    EXPECT_EQ(reversed.Max(), nullptr);
}

class WorldRangeWorlds : public engine::test::EngineTest {};

TEST_F(WorldRangeWorlds, SettingTheRangeTakesTheNormalWorldsOfThoseIndexes) {
    RegistryOptionalScope optional;
    GlobalData::UseEmptyRegistry();
    auto worlds = engine::Asset::CreateInstance<GameWorldsDefinition>();
    worlds->normalWorlds = {WorldAt(0), WorldAt(1), WorldAt(2)};
    // A hard world shares index 1 with a normal one, so the pointer checks tell which list the
    // lookup used.
    worlds->hardWorlds = {WorldAt(1)};
    GlobalData::RegisterData<GameWorldsDefinition>(worlds);

    WorldRange range;
    range.SetRange({1, 2});
    EXPECT_EQ(range.Min(), worlds->normalWorlds[1]);
    EXPECT_EQ(range.Max(), worlds->normalWorlds[2]);
    range.SetRange({2, 1});
    EXPECT_EQ(range.Min(), worlds->normalWorlds[1]) << "a reversed range changes nothing";
    // Each end is looked up by itself: index 0 is taken although 9 finds nothing. With its upper
    // end empty, such a range contains no world.
    range.SetRange({0, 9});
    EXPECT_EQ(range.Min(), worlds->normalWorlds[0]);
    EXPECT_EQ(range.Max(), nullptr) << "an index without a world leaves that end empty";
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
