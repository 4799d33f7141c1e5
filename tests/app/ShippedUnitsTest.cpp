// The shipped unit templates in a headless room: each loads without complaint and does what its kind
// does within a few seconds of fixed frames.
#include "tests/combat/support/FightHarness.h"

#include "combat/records/Pools.h"
#include "combat/units/Enemy.h"
#include "combat/units/Player.h"
#include "combat/units/Unit.h"
#include "runs/abilities/InvincibilityShieldController.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"
#include "platform/spawnpool/SpawnPool.h"
#include "platform/spawnpool/SpawnPools.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

namespace fs = std::filesystem;

const fs::path kAssets = fs::path(QUARNIS_TEST_FIXTURES) / ".." / ".." / "assets";
const std::vector<std::string> kUnits = {"Units/PlayerCharacter", "Units/MeleeChaser", "Units/RangedShooter",
                                         "Units/Bomber",          "Units/Trap",        "Units/ForestBoss"};
constexpr int kSecond = 60;
// Where the player character stands: near the south wall of a room of 12 x 20 units.
const engine::Vector3 kPlayerSpawn{6.0f, 3.0f, 0.0f};

struct Placement {
    std::string unit;
    engine::Vector3 at;
};

// A room of 12 x 20 units with walls, a walkable map, the player character's spawn, a joystick left
// alone and the placements, written beside links to every shipped asset folder: the harness then
// reads the shipped templates by their own paths.
class ShippedRoom {
public:
    ShippedRoom(const std::string& name, const std::vector<Placement>& placements)
        : _root(fs::temp_directory_path() / ("quarnis_shipped_units_" + name + "_" + std::to_string(::getpid()))) {
        fs::remove_all(_root);
        fs::create_directories(_root);
        for (const auto& entry : fs::directory_iterator(kAssets)) {
            const fs::path target = fs::canonical(entry.path());
            if (entry.is_directory())
                fs::create_directory_symlink(target, _root / entry.path().filename());
            else
                fs::create_symlink(target, _root / entry.path().filename());
        }
        std::ofstream(_root / "Room.json") << RoomJson(placements);
    }
    ~ShippedRoom() { fs::remove_all(_root); }
    ShippedRoom(const ShippedRoom&) = delete;
    ShippedRoom& operator=(const ShippedRoom&) = delete;

    FightHarness::Options Options() const {
        FightHarness::Options options;
        options.fixtures = _root.string();
        options.hero = "Units/PlayerCharacter";
        options.arrow = "Units/PlayerCharacter/Arrow";
        options.volleyStats = {"Stats/Weapon/FrontArrowsAdditionCount", "Stats/Weapon/DiagonalArrowsCount",
                               "Stats/Weapon/Repetition"};
        return options;
    }

private:
    static std::string Wall(const char* name, float x, float y, float w, float h) {
        std::ostringstream out;
        out << R"({"name": ")" << name << R"(", "layer": 9, "transform": {"localPosition": {"x": )" << x << R"(, "y": )"
            << y << R"(, "z": 0}}, "components": [{"$type": "BoxCollider2D", "size": {"x": )" << w << R"(, "y": )" << h
            << "}}]}";
        return out.str();
    }

    static std::string RoomJson(const std::vector<Placement>& placements) {
        std::ostringstream out;
        out << R"({"$type": "Template", "root": {"name": "Room", "children": [)";
        out << R"({"name": "Walls", "children": [)" << Wall("South", 6, -0.5f, 14, 1) << ", "
            << Wall("North", 6, 20.5f, 14, 1) << ", " << Wall("West", -0.5f, 10, 1, 22) << ", "
            << Wall("East", 12.5f, 10, 1, 22) << "]}, ";
        out << R"({"name": "Map", "components": [{"$type": "Pathfinding.GridGraph", "center": {"x": 6, "y": 10, "z": 0},)"
            << R"( "width": 12, "depth": 20, "obstacleMask": 512}]}, )";
        out << R"({"name": "PlayerSpawn", "transform": {"localPosition": {"x": )" << kPlayerSpawn.x << R"(, "y": )"
            << kPlayerSpawn.y << R"(, "z": 0}}}, )";
        out << R"({"name": "Joystick", "components": [{"$type": "Tests.Combat.ScriptedJoystick", "deflections": []}]}, )";
        out << R"({"name": "Enemies", "children": [)";
        for (std::size_t i = 0; i < placements.size(); ++i)
            out << (i ? ", " : "") << R"({"name": ")" << placements[i].unit
                << R"(", "transform": {"localPosition": {"x": )" << placements[i].at.x << R"(, "y": )"
                << placements[i].at.y << R"(, "z": 0}}})";
        out << "]}]}}";
        return out.str();
    }

    fs::path _root;
};

std::size_t EnemyShotsOut() {
    const platform::spawnpool::SpawnPool* pool = platform::spawnpool::SpawnPools::Get(Pools::EnemyProjectilesPoolID);
    std::size_t out = 0;
    if (pool != nullptr)
        for (const auto& templatePool : pool->TemplatePools()) out += templatePool->SpawnedCount();
    return out;
}

float Distance(engine::Vector3 a, engine::Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

class ShippedUnits : public ::testing::Test {
protected:
    // What was logged at warning level or above, one line each. The fight has no ability service, so
    // the invincibility shield's view says once that it has no shield to follow; the run has one.
    std::string Warnings() const {
        std::string warnings;
        for (const engine::LogEntry& entry : log.Entries())
            if (entry.level >= engine::LogLevel::Warning &&
                entry.message != InvincibilityShieldController::MissingShieldWarning)
                warnings += entry.message + "\n";
        return warnings;
    }

    engine::LogCapture log;
};

TEST_F(ShippedUnits, EveryFileOfTheUnitsLoadsAndEveryTemplateIsBuiltWithoutComplaint) {
    int loaded = 0;
    {
        const fs::path before = engine::Resources::AssetsRoot();
        engine::Resources::SetAssetsRoot(kAssets);
        for (const auto& entry : fs::recursive_directory_iterator(kAssets / "Units")) {
            if (entry.path().extension() != ".json") continue;
            const std::string path = fs::relative(entry.path(), kAssets).replace_extension().generic_string();
            EXPECT_NE(engine::Resources::Load(path), nullptr) << path;
            ++loaded;
        }
        engine::Resources::SetAssetsRoot(before);
    }
    EXPECT_GT(loaded, static_cast<int>(kUnits.size()));

    // Built in a room, every field of every template is read: a bad reference or value would throw
    // or log here.
    ShippedRoom room("all", {{"Units/MeleeChaser", {3, 14, 0}},
                             {"Units/RangedShooter", {6, 14, 0}},
                             {"Units/Bomber", {9, 14, 0}},
                             {"Units/ForestBoss", {6, 17, 0}}});
    FightHarness fight(room.Options());
    ASSERT_NE(fight.Hero(), nullptr);
    ASSERT_EQ(fight.Enemies().size(), 4u);
    engine::SceneObject* trap = engine::Instantiate(*engine::Resources::Load<engine::Template>("Units/Trap"),
                                                    engine::Vector3(2, 8, 0), engine::Quaternion::Identity());
    ASSERT_NE(trap->GetComponent<Unit>(), nullptr);
    for (const auto& enemy : fight.Enemies()) {
        EXPECT_NE(enemy.enemy->healthBar.Get(), nullptr) << enemy.enemy->GetSceneObject()->Name();
        EXPECT_GT(enemy.enemy->CurrentHealth(), 0.0f) << enemy.enemy->GetSceneObject()->Name();
    }
    EXPECT_NE(fight.Hero()->healthBar.Get(), nullptr);
    EXPECT_NE(fight.Hero()->ProtectorBallController(), nullptr);
    EXPECT_NE(fight.Hero()->ProtectorShieldController(), nullptr);
    fight.Run(2 * kSecond);
    EXPECT_EQ(Warnings(), "");
}

TEST_F(ShippedUnits, TheMeleeChaserClosesInAndHurtsThePlayerCharacter) {
    ShippedRoom room("chaser", {{"Units/MeleeChaser", {6, 11, 0}}});
    FightHarness fight(room.Options());
    // Its dash is the only way it moves: it must come within reach of the player character.
    const float health = fight.Hero()->CurrentHealth();
    float closest = Distance(fight.Enemies()[0].enemy->GetTransform()->Position(), kPlayerSpawn);
    for (int frame = 0; frame < 6 * kSecond && fight.Hero()->CurrentHealth() == health; ++frame) {
        fight.Step();
        if (const Enemy* chaser = fight.Enemies()[0].enemy.Get())
            closest = std::min(closest, Distance(chaser->GetTransform()->Position(), kPlayerSpawn));
    }
    EXPECT_LT(fight.Hero()->CurrentHealth(), health);
    EXPECT_LT(closest, 1.5f);
    EXPECT_EQ(Warnings(), "");
}

// The ranged kinds: their shots come out of the enemies' pools and reach the player character.
struct RangedCase {
    std::string unit;
    engine::Vector3 at;
};

void PrintTo(const RangedCase& c, std::ostream* out) { *out << c.unit; }

class ShippedRangedUnits : public ShippedUnits, public ::testing::WithParamInterface<RangedCase> {};

TEST_P(ShippedRangedUnits, ItsShotsFlyAndHurtThePlayerCharacter) {
    ShippedRoom room(GetParam().unit.substr(GetParam().unit.find('/') + 1), {{GetParam().unit, GetParam().at}});
    FightHarness fight(room.Options());
    const float health = fight.Hero()->CurrentHealth();
    std::size_t mostOut = 0;
    for (int frame = 0; frame < 8 * kSecond && fight.Hero()->CurrentHealth() == health; ++frame) {
        fight.Step();
        mostOut = std::max(mostOut, EnemyShotsOut());
    }
    EXPECT_GT(mostOut, 0u);
    EXPECT_LT(fight.Hero()->CurrentHealth(), health);
    EXPECT_EQ(Warnings(), "");
}

INSTANTIATE_TEST_SUITE_P(Kinds, ShippedRangedUnits,
                         ::testing::Values(RangedCase{"Units/RangedShooter", {6, 10, 0}},
                                           RangedCase{"Units/Bomber", {6, 8, 0}}));

TEST_F(ShippedUnits, TheTrapHurtsWhoeverStandsOnIt) {
    ShippedRoom room("trap", {});
    FightHarness fight(room.Options());
    engine::Instantiate(*engine::Resources::Load<engine::Template>("Units/Trap"), kPlayerSpawn,
                        engine::Quaternion::Identity());
    const float health = fight.Hero()->CurrentHealth();
    fight.Run(3 * kSecond);
    const float afterFirst = fight.Hero()->CurrentHealth();
    EXPECT_LT(afterFirst, health);
    // Standing on it goes on hurting.
    fight.Run(3 * kSecond);
    EXPECT_LT(fight.Hero()->CurrentHealth(), afterFirst);
    EXPECT_EQ(Warnings(), "");
}

TEST_F(ShippedUnits, TheForestBossShootsSpawnsChasersAndTeleports) {
    ShippedRoom room("boss", {{"Units/ForestBoss", {6, 14, 0}}});
    FightHarness fight(room.Options());
    Enemy* boss = fight.Enemies()[0].enemy.Get();
    ASSERT_NE(boss, nullptr);
    EXPECT_TRUE(boss->isBoss);
    std::size_t mostShots = 0;
    float longestJump = 0.0f;
    engine::Vector3 last = boss->GetTransform()->Position();
    for (int frame = 0; frame < 12 * kSecond; ++frame) {
        fight.Step();
        mostShots = std::max(mostShots, EnemyShotsOut());
        const engine::Vector3 now = boss->GetTransform()->Position();
        longestJump = std::max(longestJump, Distance(now, last));
        last = now;
    }
    EXPECT_GT(mostShots, 0u);
    // The chasers it brought out joined the fight.
    int spawnedReady = 0;
    for (const auto& enemy : fight.Enemies())
        if (enemy.enemy.Get() != boss && enemy.readyAt >= 0.0f) ++spawnedReady;
    EXPECT_GE(spawnedReady, 1);
    // It walks at most a few hundredths of a unit a frame; a teleport lands it at least 2 units away.
    EXPECT_GT(longestJump, 1.5f);
    EXPECT_EQ(Warnings(), "");
}

TEST_F(ShippedUnits, ThePlayerCharactersVolleysKillAChaser) {
    ShippedRoom room("volley", {{"Units/MeleeChaser", {6, 16, 0}}});
    FightHarness fight(room.Options());
    const float health = fight.Hero()->CurrentHealth();
    fight.Run(6 * kSecond);
    const std::string& signals = fight.Enemies()[0].signals;
    EXPECT_NE(signals.find('D'), std::string::npos) << signals;
    EXPECT_FALSE(fight.Shots().empty());
    // A stand-and-shoot player character wins this at a small price.
    EXPECT_GT(fight.Hero()->CurrentHealth(), health - 200.0f);
    EXPECT_EQ(Warnings(), "");
}

// The stats give the default pace: full deflection walks 4 units a second, and standing still it
// shoots twice a second.
TEST_F(ShippedUnits, ThePlayerCharacterWalksAndShootsAtTheDefaultPace) {
    ShippedRoom room("pace", {{"Units/MeleeChaser", {6, 18, 0}}});
    FightHarness fight(room.Options());
    // After the start of play: one second to the east, then standing.
    fight.Joystick()->deflections.push_back({2 * kSecond, 3 * kSecond - 1, engine::Vector2(1.0f, 0.0f)});
    fight.Run(2 * kSecond);
    const engine::Vector3 before = fight.Hero()->GetTransform()->Position();
    fight.Run(kSecond);
    const engine::Vector3 after = fight.Hero()->GetTransform()->Position();
    EXPECT_NEAR(after.x - before.x, 4.0f, 0.5f);
    EXPECT_NEAR(after.y, before.y, 0.1f);
    const std::size_t shotsBefore = fight.Shots().size();
    fight.Run(kSecond);
    EXPECT_GE(fight.Shots().size() - shotsBefore, 1u);
    EXPECT_LE(fight.Shots().size() - shotsBefore, 3u);
}

// A first world's rooms: a player character who only stands and shoots clears the placed enemies with
// at least half of its 600 health left.
struct RoomCase {
    std::string name;
    std::vector<Placement> placements;
};

void PrintTo(const RoomCase& c, std::ostream* out) { *out << c.name; }

class ShippedRooms : public ShippedUnits, public ::testing::WithParamInterface<RoomCase> {};

TEST_P(ShippedRooms, AStandingPlayerCharacterClearsThemWithHealthToSpare) {
    ShippedRoom room(GetParam().name, GetParam().placements);
    FightHarness fight(room.Options());
    const std::size_t placed = GetParam().placements.size();
    ASSERT_EQ(fight.Enemies().size(), placed);
    const float health = fight.Hero()->CurrentHealth();
    auto placedAlive = [&] {
        std::size_t alive = 0;
        for (std::size_t i = 0; i < placed; ++i)
            if (const Enemy* enemy = fight.Enemies()[i].enemy.Get(); enemy != nullptr && !enemy->IsDead()) ++alive;
        return alive;
    };
    for (int frame = 0; frame < 60 * kSecond && placedAlive() > 0; ++frame) fight.Step();
    EXPECT_EQ(placedAlive(), 0u);
    EXPECT_LT(health - fight.Hero()->CurrentHealth(), 300.0f);
}

INSTANTIATE_TEST_SUITE_P(FirstWorld, ShippedRooms,
                         ::testing::Values(RoomCase{"mixed",
                                                    {{"Units/MeleeChaser", {3, 15, 0}},
                                                     {"Units/MeleeChaser", {9, 15, 0}},
                                                     {"Units/RangedShooter", {4, 18, 0}},
                                                     {"Units/Bomber", {8, 18, 0}}}},
                                           RoomCase{"bossArena",
                                                    {{"Units/ForestBoss", {6, 15, 0}},
                                                     {"Units/MeleeChaser", {3, 13, 0}},
                                                     {"Units/MeleeChaser", {9, 13, 0}}}}));

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
