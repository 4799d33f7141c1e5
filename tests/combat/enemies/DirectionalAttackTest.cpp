/*
 * Checks that one attack event gives one aim per chosen direction, in local or world space, and
 * that a further event gives the stop routine a new start. The unit is turned and scaled after the
 * attack has started, so the directions have to be worked out when the event comes. The player
 * stands away from all expected aims and so cannot be their source.
 */
#include "combat/enemies/DirectionalAttack.h"

#include "tests/combat/enemies/AttackActionFixture.h"

#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

const engine::Vector3 kAt{2.5f, 2.5f, 0.0f};

class DirectionalAttackTest : public AttackActionFixture {};

TEST_F(DirectionalAttackTest, ItAttacksOncePerDirectionTurnedByTheUnitInLocalSpace) {
    // The directions are bit flags; the casts to int allow two of them to be joined in one value.
    const auto directions = static_cast<BHWeaponDirections>(static_cast<int>(BHWeaponDirections::Forward) |
                                                            static_cast<int>(BHWeaponDirections::Right));
    struct Case {
        const char* name;
        Space space;
        std::vector<engine::Vector3> expected;
    };
    // Turned 90° about z: forward (0, 1) points to −x, right (1, 0) to +y; doubled by the unit's scale.
    const std::vector<Case> cases = {
        {"Local", Space::Local, {{kAt.x - 2.0f, kAt.y, 0.0f}, {kAt.x, kAt.y + 2.0f, 0.0f}}},
        {"World", Space::World, {{kAt.x, kAt.y + 1.0f, 0.0f}, {kAt.x + 1.0f, kAt.y, 0.0f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DirectionalAttack& action = Start<DirectionalAttack>(kAt, {7.5f, 7.5f, 0.0f}, [&](DirectionalAttack& a) {
            a.Directions = directions;
            a.DirectionsSpace = c.space;
        });
        unit->GetTransform()->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, 90.0f));
        unit->GetTransform()->SetLocalScale({2.0f, 2.0f, 2.0f});
        AttackEvent();
        const std::vector<engine::Vector3> aims = weapon->Aims();
        // Stops here on a wrong count, because the loop below indexes both lists together.
        ASSERT_EQ(aims.size(), c.expected.size());
        for (std::size_t i = 0; i < aims.size(); ++i) EXPECT_EQ(aims[i], c.expected[i]) << i;
        EXPECT_EQ(action.Status(), TaskStatus::Running);
        Discard();
    }
}

TEST_F(DirectionalAttackTest, EachAttackEventRestartsTheStopRoutine) {
    DirectionalAttack& action =
        Start<DirectionalAttack>(kAt, {7.5f, 7.5f, 0.0f}, [](DirectionalAttack& a) { a.WaitForEndOfAnimation = true; });
    // Just before the first routine would end, a new event gives the clip its whole length again.
    driver.Run(20);
    AttackEvent();
    // These ten frames pass the point where the first routine would have ended, so the attack can
    // still be shooting only if the event replaced that routine.
    driver.Run(10);
    EXPECT_TRUE(Shooting()) << "the first stop routine is gone";
    ASSERT_TRUE(RunUntil([&] { return !Shooting(); }, 40));
    // The shooting ends first; the task is given a few frames to report its success.
    driver.Run(3);
    EXPECT_EQ(action.Status(), TaskStatus::Success);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
