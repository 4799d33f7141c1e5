// The shipped rooms built by the room loader: every variant of the tutorial and of Magic Forest (in both
// difficulties) is loaded into a room of a run screen and found with its spawners, exit, graph and the
// floor and walls of its world's skin.
#include "runs/levels/LevelExit.h"
#include "runs/levels/LevelMap.h"
#include "runs/levels/LevelVariant.h"
#include "runs/levels/LevelVariantSO.h"
#include "runs/levels/PlayerSpawner.h"
#include "runs/levels/RandomUnitSpawner.h"
#include "runs/levels/SpecificUnitSpawner.h"
#include "runs/levels/TileSpriteResolver.h"
#include "tests/app/ShippedRoomFixture.h"

#include "engine/assets/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "platform/pathfinding/GridGraph.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using ShippedRoomsTest = ShippedRoomFixture;

struct Room {
    std::string world;
    std::string variant; // under the world's Variants folder
    int roomNumber;
    std::string layout;
    int randomSpawners, specificSpawners, waves;
    std::string floor; // the sprite of the floor in the world's skin
};

TEST_F(ShippedRoomsTest, EachVariantIsBuiltWithItsSpawnersExitGraphAndTheSkinsFloor) {
    const std::vector<Room> rooms{
        {"Worlds/World0", "MagicForest/Variants/MagicForest_Start", 0, "ForestRoom", 0, 0, 0, "FloorTile"},
        {"Worlds/World0", "MagicForest/Variants/MagicForest_Combat_1", 1, "ForestRoom", 3, 0, 0, "FloorTile"},
        {"Worlds/World0", "MagicForest/Variants/MagicForest_Combat_2", 2, "ForestRoom", 5, 0, 0, "FloorTile"},
        {"Worlds/World0", "MagicForest/Variants/MagicForest_Combat_3", 4, "ForestRoom", 5, 0, 0, "FloorTile"},
        {"Worlds/World0", "MagicForest/Variants/MagicForest_Wave", 3, "ForestRoom", 9, 0, 3, "FloorTile"},
        {"Worlds/World0", "MagicForest/Variants/MagicForest_Boss", 5, "ForestArena", 0, 3, 0, "FloorTile"},
        {"Worlds/HardWorld0", "MagicForest/Variants/MagicForest_Combat_1", 1, "ForestRoom", 3, 0, 0, "HardFloorTile"},
        {"Worlds/Tutorial", "Tutorial/Variants/Tutorial_Walk", 0, "TutorialRoom", 0, 0, 0, "FloorTile"},
        {"Worlds/Tutorial", "Tutorial/Variants/Tutorial_Fight", 1, "TutorialRoom", 0, 3, 0, "FloorTile"},
    };
    const auto floor = [](const std::string& name) {
        return engine::Resources::Load<engine::Sprite>("Art/Sprites/" + name);
    };
    for (const Room& room : rooms) {
        SCOPED_TRACE(room.world + " " + room.variant);
        Play(room.world);
        runData->SetNextRoomNumber(room.roomNumber + 1);
        events.clear();
        const auto variant = engine::Resources::Load<LevelVariantSO>("Worlds/" + room.variant);
        ASSERT_NE(variant, nullptr);
        LoadAndFinish(variant);
        EXPECT_EQ(Count("LevelPrepared"), 1);
        EXPECT_EQ(Count("LevelLoadCompleted"), 1);
        EXPECT_TRUE(run.finishedRuns.empty());

        const LevelVariant* built = selector->CurrentLevelVariant();
        LevelMap* map = selector->CurrentLevelType();
        ASSERT_NE(built, nullptr);
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(map->GetSceneObject()->Name(), room.layout);
        EXPECT_EQ(built->GetSceneObject()->Name(), variant->Name());
        EXPECT_EQ(run.enemyRoot, built->enemiesRoot.Get());

        // The graph covers the layout's floor, one node per unit, and was scanned.
        ASSERT_NE(map->pathGraph.Get(), nullptr);
        EXPECT_TRUE(map->pathGraph->Scanned());
        const engine::Vector2Int size = variant->variantType->Dimensions;
        EXPECT_EQ(map->pathGraph->NodeCount(), size.x * size.y);
        ASSERT_NE(map->levelExit.Get(), nullptr);
        EXPECT_EQ(run.currentLevelExit, map->levelExit.Get());
        EXPECT_NE(map->levelExit->ExitVisual(), nullptr);
        EXPECT_NE(map->mapRoot.Get(), nullptr);

        EXPECT_EQ(built->GetComponentsInChildren<PlayerSpawner>(true).size(), 1u);
        const auto randoms = built->GetComponentsInChildren<RandomUnitSpawner>(true);
        EXPECT_EQ(static_cast<int>(randoms.size()), room.randomSpawners);
        for (const RandomUnitSpawner* spawner : randoms) EXPECT_EQ(spawner->unitGroup, "Forest");
        EXPECT_EQ(static_cast<int>(built->GetComponentsInChildren<SpecificUnitSpawner>(true).size()),
                  room.specificSpawners);
        EXPECT_EQ(built->SegmentCount(), room.waves);
        EXPECT_EQ(built->SegmentCount(), room.waves ? variant->segmentCount : 0);

        // Every floor tile and wall shows the sprite the world's skin gives its id.
        const auto tiles = map->GetComponentsInChildren<TileSpriteResolver>(true);
        EXPECT_EQ(static_cast<int>(tiles.size()), size.x / 2 * (size.y / 2) + 5);
        int floors = 0;
        for (const TileSpriteResolver* tile : tiles) {
            ASSERT_EQ(tile->spriteRendererLinks.size(), 1u);
            const TileQuarterSpriteRendererPair& link = tile->spriteRendererLinks[0];
            ASSERT_NE(link.renderer.Get(), nullptr);
            ASSERT_NE(link.currentType, nullptr);
            const bool isFloor = link.currentType->Path() == "Worlds/Tiles/Floor";
            floors += isFloor ? 1 : 0;
            EXPECT_EQ(link.renderer->GetSprite(), floor(isFloor ? room.floor : "WallTile"))
                << tile->GetSceneObject()->Name();
        }
        EXPECT_EQ(floors, size.x / 2 * (size.y / 2));
    }
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
