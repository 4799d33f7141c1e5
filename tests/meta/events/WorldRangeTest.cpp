#include "meta/events/WorldRange.h"

#include "runs/worlds/GameWorld.h"

#include "engine/assets/Asset.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

std::shared_ptr<GameWorld> WorldAt(int index) {
    auto world = engine::Asset::CreateInstance<GameWorldNormal>();
    world->worldIndex = index;
    return world;
}

TEST(WorldRangeTest, AnEmptyLowerEndAdmitsEveryWorldAndAnEmptyUpperEndNone) {
    const std::vector<std::shared_ptr<GameWorld>> worlds{WorldAt(0), WorldAt(1), WorldAt(2), WorldAt(3), WorldAt(4)};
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
        EXPECT_FALSE(range.Contains(nullptr));
    }
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
