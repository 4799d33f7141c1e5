// The shipped rooms' walls hold the shipped player character: moved by its own movement component
// against every wall of every room layout for five seconds, it stays inside the walls; the door
// holds too. The enemies' bodies, moved through it, do not shove it. The physics applies a collider's
// object scale to its size, so the walls' unit boxes take their length from their scale.
#include "tests/app/RoomWalls.h"
#include "tests/app/ShippedGameTest.h"

#include "combat/units/PlayerMovement.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// A shipped template's object, or nullptr when the template does not load.
engine::SceneObject* Make(const std::string& path) {
    const auto loaded = engine::Resources::Load<engine::Template>(path);
    return loaded ? engine::Instantiate(*loaded) : nullptr;
}

class ShippedWalls : public ShippedGameTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ShippedWalls, TheCharacterPushedAgainstEveryWallForFiveSecondsStaysInsideTheRoom) {
    engine::SceneObject* room = Make(std::string("LevelPrefabs/") + GetParam());
    engine::SceneObject* character = Make("Units/PlayerCharacter");
    ASSERT_NE(room, nullptr);
    ASSERT_NE(character, nullptr);
    PlayerMovement* movement = character->GetComponent<PlayerMovement>();
    engine::Rigidbody2D* body = character->GetComponent<engine::Rigidbody2D>();
    ASSERT_NE(movement, nullptr);
    ASSERT_NE(body, nullptr);
    const RoomWalls walls = RoomWalls::Of(room->GetComponentsInChildren<engine::BoxCollider2D>());
    ASSERT_TRUE(walls.Found());
    const engine::Vector2 centre((walls.left + walls.right) / 2.0f, (walls.bottom + walls.top) / 2.0f);

    // Faster than the character ever walks, in eight directions: the four walls, the corners, and up
    // along either side of the door.
    constexpr float kSpeed = 8.0f;
    for (int turn = 0; turn < 8; ++turn) {
        SCOPED_TRACE(turn * 45);
        const float angle = static_cast<float>(turn) * 0.7853982f;
        const engine::Vector2 direction(std::cos(angle), std::sin(angle));
        body->SetPosition(centre);
        driver.Step();
        for (int frame = 0; frame < 300; ++frame) {
            movement->Move(direction * (kSpeed * engine::Time::FixedDeltaTime()));
            driver.Step();
        }
        const engine::Vector3 at = character->GetTransform()->Position();
        EXPECT_TRUE(walls.Inside(at)) << "the character is at (" << at.x << ", " << at.y << ")";
    }
}

// An enemy's solid body walked through the standing character leaves it where it stood.
TEST_F(ShippedGameTest, AnEnemyBodyMovedThroughTheCharacterDoesNotShoveIt) {
    engine::SceneObject* character = Make("Units/PlayerCharacter");
    engine::SceneObject* enemy = Make("Units/MeleeChaser");
    ASSERT_NE(character, nullptr);
    ASSERT_NE(enemy, nullptr);
    engine::Rigidbody2D* body = character->GetComponent<engine::Rigidbody2D>();
    ASSERT_NE(body, nullptr);
    body->SetPosition({0.0f, 0.0f});
    for (int frame = 0; frame <= 60; ++frame) {
        enemy->GetTransform()->SetPosition({-1.5f + 0.05f * static_cast<float>(frame), 0.0f, 0.0f});
        driver.Step();
    }
    const engine::Vector3 at = character->GetTransform()->Position();
    EXPECT_NEAR(at.x, 0.0f, 0.01f);
    EXPECT_NEAR(at.y, 0.0f, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Layouts, ShippedWalls, ::testing::Values("TutorialRoom", "ForestRoom", "ForestArena"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
