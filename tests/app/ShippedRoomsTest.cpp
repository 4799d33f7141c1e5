// The shipped rooms built by the room loader: every variant of the tutorial and of Magic Forest (in both
// difficulties) is loaded into a room of a run screen and found with its spawners, exit, graph and the
// floor and walls of its world's skin; drawn, each world's floor shows its flow's colour grading.
#include "runs/levels/LevelExit.h"
#include "runs/levels/LevelMap.h"
#include "runs/levels/LevelVariant.h"
#include "runs/levels/LevelVariantSO.h"
#include "runs/levels/PlayerSpawner.h"
#include "runs/levels/RandomUnitSpawner.h"
#include "runs/levels/RoomType.h"
#include "runs/levels/SpecificUnitSpawner.h"
#include "runs/levels/TileSpriteResolver.h"
#include "tests/app/ShippedRoomFixture.h"

#include "combat/enemies/BlessingBook.h"

#include "view/windows/WindowDefinition.h"

#include "engine/assets/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "platform/pathfinding/GridGraph.h"

#if QUARNIS_DESKTOP
#include "engine/backends/desktop/OffscreenTarget.h"
#include "engine/backends/desktop/RecordPainter.h"
#include "engine/backends/desktop/RecordPlaces.h"
#include "engine/core/Screen.h"
#include "engine/math/Color32.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderRecord.h"
#endif

#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>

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
        {"Worlds/World0", "MagicForest/Variants/MagicForest_Boss", 4, "ForestArena", 0, 3, 0, "FloorTile"},
        {"Worlds/World0", "MagicForest/Variants/MagicForest_Blessing", 5, "ForestRoom", 0, 0, 0, "FloorTile"},
        {"Worlds/World0", "MagicForest/Variants/MagicForest_Boss", 7, "ForestArena", 0, 3, 0, "FloorTile"},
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
        // A blessing room holds its book, which opens the blessing window; no other room holds one.
        const auto books = built->GetComponentsInChildren<BlessingBook>(true);
        const bool blessing = variant->GetRoomType() == RoomType::BlessingRoom;
        ASSERT_EQ(books.size(), blessing ? 1u : 0u);
        if (blessing) {
            EXPECT_NE(books[0]->_collider.Get(), nullptr);
            ASSERT_NE(books[0]->_windowDefinition, nullptr);
            EXPECT_EQ(books[0]->_windowDefinition->ID, "Blessing");
            EXPECT_EQ(run.exitBlockers.size(), 1u);
        }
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

#if QUARNIS_DESKTOP
// The rooms' floor tiles share one colour-operation material, which the floor's switcher grades with the
// played world's flow. Magic Forest Hard is paler and darker than its art; Magic Forest and the tutorial
// keep their art's fill, also when played after Magic Forest Hard wrote its grading into that material.
TEST_F(ShippedRoomsTest, EachWorldsFloorIsDrawnWithItsFlowsGrading) {
    constexpr int kSide = 200;
    engine::Screen::SetSize(kSide, kSide);
    engine::SceneObject* eye = engine::SceneObject::Create("Camera");
    eye->GetTransform()->SetPosition({0, 0, -10});
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(12);
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor({0, 0, 0, 1});
    engine::desktop::OffscreenTarget target{kSide, kSide};
    engine::desktop::RecordPainter painter{target.Renderer()};

    struct Case {
        std::string world;
        std::string variant;
        int roomNumber;
        engine::Color32 floor;
    };
    // The art's fills (scripts/make-art): Magic Forest Hard's (104, 84, 120) times 0.8 (brightness
    // −0.2), then halfway to its luma (saturation −0.5).
    const std::vector<Case> cases{
        {"Worlds/HardWorld0", "MagicForest/Variants/MagicForest_Combat_1", 1, {79, 71, 86, 255}},
        {"Worlds/World0", "MagicForest/Variants/MagicForest_Combat_1", 1, {92, 140, 76, 255}},
        {"Worlds/HardWorld0", "MagicForest/Variants/MagicForest_Boss", 5, {79, 71, 86, 255}},
        {"Worlds/Tutorial", "Tutorial/Variants/Tutorial_Walk", 0, {92, 140, 76, 255}},
    };
    const std::regex floorTile("/Floor/Tile_[0-9]+_[0-9]+$");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.world + " " + c.variant);
        Play(c.world);
        runData->SetNextRoomNumber(c.roomNumber + 1);
        LoadAndFinish(engine::Resources::Load<LevelVariantSO>("Worlds/" + c.variant));
        driver.Step();
        painter.Draw(engine::RenderRecord::Last(), kSide, kSide);
        int tiles = 0, graded = 0;
        std::string seen;
        for (const engine::desktop::RecordPlace& place :
             engine::desktop::RecordPlaces::Of(engine::RenderRecord::Last(), kSide)) {
            if (place.kind != "sprite" || !std::regex_search(place.path, floorTile)) continue;
            const int x = static_cast<int>(place.rect.x + place.rect.width / 2);
            const int y = kSide - 1 - static_cast<int>(place.rect.y + place.rect.height / 2);
            if (x < 0 || x >= kSide || y < 0 || y >= kSide) continue;
            ++tiles;
            const engine::Color32 got = target.Pixel(x, y);
            const bool near = std::abs(got.r - c.floor.r) <= 3 && std::abs(got.g - c.floor.g) <= 3 &&
                              std::abs(got.b - c.floor.b) <= 3;
            graded += near ? 1 : 0;
            if (!near && seen.empty())
                seen = std::to_string(got.r) + " " + std::to_string(got.g) + " " + std::to_string(got.b);
        }
        ASSERT_GT(tiles, 20);
        // Units and the exit stand on a few tiles' centres.
        EXPECT_GE(graded, tiles * 3 / 4) << graded << " of " << tiles << " floor tiles; one showed " << seen;
    }
}
#endif

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
