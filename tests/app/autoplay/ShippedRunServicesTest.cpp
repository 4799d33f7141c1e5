// The shipped managers give a run what it stands on: the spawn pools and the attack service that the
// room's units use, and layer masks that let its shots hit units and walls.
#include "view/game/GameLayers.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace quarnis::autoplay::test {
namespace QUARNIS_FILE_SCOPE {

namespace fs = std::filesystem;
using Json = nlohmann::json;

const fs::path kAssets = fs::path(QUARNIS_TEST_FIXTURES) / ".." / ".." / "assets";

Json Read(const fs::path& file) {
    std::ifstream in(file);
    return Json::parse(in);
}

int CountInTree(const Json& object, const std::string& type) {
    int count = 0;
    if (object.contains("components"))
        for (const Json& component : object["components"]) count += component.value("$type", "") == type ? 1 : 0;
    if (object.contains("children"))
        for (const Json& child : object["children"]) count += CountInTree(child, type);
    return count;
}

TEST(ShippedRunServices, TheLoadOrderBringsOnePoolsAndOneAttackService) {
    const Json order = Read(kAssets / "Settings" / "LoadOrder.json");
    int pools = 0, attacks = 0;
    for (const Json& section : order["LoadSections"])
        for (const Json& item : section["LoadList"]) {
            const fs::path file = kAssets / (item.value("_Template", "") + ".json");
            ASSERT_TRUE(fs::exists(file)) << file;
            const Json root = Read(file)["root"];
            pools += CountInTree(root, "Quarnis.Pools");
            attacks += CountInTree(root, "Quarnis.AttackManager");
        }
    EXPECT_EQ(pools, 1);
    EXPECT_EQ(attacks, 1);
}

const Json* Component(const Json& object, const std::string& type) {
    if (object.contains("components"))
        for (const Json& component : object["components"])
            if (component.value("$type", "") == type) return &component;
    return nullptr;
}

// The layers of the rooms' solid parts (their walls and doors).
void SolidLayers(const Json& object, std::set<int>& layers) {
    if (object.contains("components"))
        for (const Json& component : object["components"])
            if (component.value("$type", "").ends_with("Collider2D") && !component.value("isTrigger", false))
                layers.insert(object.value("layer", 0));
    if (object.contains("children"))
        for (const Json& child : object["children"]) SolidLayers(child, layers);
}

bool Covers(const Json& mask, int layer) { return (mask.value("value", 0) >> layer & 1) != 0; }

// A mask that misses a layer fails quietly in a run: shots pass through what they should hit and the
// character walks through walls, and no room is ever cleared.
TEST(ShippedRunServices, TheShotsHitTheUnitsAndTheWallsAndTheCharacterStopsAtTheWalls) {
    std::set<int> walls;
    for (const fs::directory_entry& file : fs::directory_iterator(kAssets / "LevelPrefabs"))
        SolidLayers(Read(file.path())["root"], walls);
    ASSERT_EQ(walls.size(), 1u) << "every wall and door on one layer";
    const int wall = *walls.begin();
    EXPECT_NE(wall, 0) << "the walls have a layer of their own";

    const Json player = Read(kAssets / "Units" / "PlayerCharacter.json")["root"];
    const int playerLayer = player.value("layer", 0);
    std::set<int> enemyLayers;
    for (const char* unit : {"MeleeChaser", "RangedShooter", "Bomber", "Trap", "ForestBoss"})
        enemyLayers.insert(Read(kAssets / "Units" / (std::string(unit) + ".json"))["root"].value("layer", 0));

    const Json bulletManager = Read(kAssets / "Managers" / "BulletManager.json")["root"];
    const Json* bullets = Component(bulletManager, "Quarnis.BulletManager");
    ASSERT_NE(bullets, nullptr);
    const Json& players = (*bullets)["playerBulletModifier"]["mask"];
    const Json& enemies = (*bullets)["enemyBulletModifier"]["mask"];
    for (const int enemy : enemyLayers) EXPECT_TRUE(Covers(players, enemy)) << "the arrows pass layer " << enemy;
    EXPECT_TRUE(Covers(players, wall));
    EXPECT_FALSE(Covers(players, playerLayer));
    EXPECT_TRUE(Covers(enemies, playerLayer));
    EXPECT_TRUE(Covers(enemies, wall));

    const Json levelManager = Read(kAssets / "Managers" / "GameLevelManager.json")["root"];
    const Json* run = Component(levelManager, "Quarnis.GameLevelManager");
    ASSERT_NE(run, nullptr);
    EXPECT_EQ((*run)["wallMask"].value("value", 0), 1 << wall);
    // The aiming sees an enemy when its ray meets the enemies' layer before a wall.
    EXPECT_TRUE(Covers((*run)["blockTargetingMask"], wall));
    for (const int enemy : enemyLayers) {
        EXPECT_TRUE(Covers((*run)["blockTargetingMask"], enemy));
        EXPECT_EQ(enemy, GameLayers::Enemy()) << "the layer the aiming knows as the enemies'";
    }

    const Json* movement = Component(player, "Quarnis.PlayerMovement");
    ASSERT_NE(movement, nullptr);
    EXPECT_TRUE(Covers((*movement)["collisionLayers"], wall));
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::autoplay::test
