/*
 * Runs a spin-and-shoot attack frame by frame and checks its shots and its turn. Each test puts
 * the unit at one point and the player character at another with Start, then sends AttackEvent,
 * whose time sets the length of both the spin and the volley. Stepping the driver moves both on,
 * and the results are read from the shots the weapon recorded and from the unit's rotation.
 */
#include "combat/enemies/SpinStarAttack.h"

#include "tests/combat/enemies/AttackActionFixture.h"

#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

const engine::Vector3 kAt{2.5f, 2.5f, 0.0f};
const engine::Vector3 kPlayer{7.5f, 7.5f, 0.0f};

class SpinStarAttackTest : public AttackActionFixture {
protected:
    // The unit's turn about z in degrees, in (−180, 180].
    float Turn() const {
        // The loop brings 359° down to −1°, which is why a finished spin is expected at −1 below.
        float z = unit->GetTransform()->EulerAngles().z;
        while (z > 180.0f) z -= 360.0f;
        return z;
    }
};

TEST_F(SpinStarAttackTest, ItFiresOneShotFewerThanItsNumberOfAttacks) {
    struct Case {
        int attacks;
        std::size_t shots;
    };
    for (const Case& c : std::vector<Case>{{3, 2}, {1, 0}, {4, 3}}) {
        SCOPED_TRACE(c.attacks);
        Start<SpinStarAttack>(kAt, kPlayer, [&](SpinStarAttack& a) { a.NumberOfAttacks = c.attacks; });
        AttackEvent(1.0f);
        // At 0.02 s a frame this is 1.2 s, past the end of the one-second spin and its volley.
        driver.Run(60);
        EXPECT_EQ(weapon->shots.size(), c.shots);
        EXPECT_LT(engine::Quaternion::Angle(unit->GetTransform()->Rotation(), engine::Quaternion::Euler(0, 0, 359.0f)),
                  0.01f)
            << "it spins whether it fires or not";
        Discard();
    }
}

TEST_F(SpinStarAttackTest, ShotsLeaveAlongTheFacingAfterThePauseOfTheTimeOverTheCount) {
    Start<SpinStarAttack>(kAt, kPlayer);
    const float started = engine::Time::TimeSinceStart();
    AttackEvent(0.9f);
    ASSERT_EQ(weapon->shots.size(), 1u) << "the first shot at once";
    EXPECT_EQ(weapon->shots[0].aim.value_or(engine::Vector3()), kAt + engine::Vector3::Up());
    driver.Run(30);
    ASSERT_EQ(weapon->shots.size(), 2u);
    // The default count is three, so 0.9 s / 3 gives a pause of 0.3 s. A shot can leave only on a
    // frame, hence the tolerance of a frame and a half.
    EXPECT_NEAR(weapon->shots[1].time - started, 0.3f, driver.FrameTime() * 1.5f);
    // One unit ahead of where the spin had turned it.
    const engine::Vector3 offset = weapon->shots[1].aim.value_or(engine::Vector3()) - kAt;
    EXPECT_NEAR(offset.Magnitude(), 1.0f, 1e-4f);
    // The first shot went straight up with no x offset, so a clear x shows that the second
    // followed the turned facing.
    EXPECT_GT(std::abs(offset.x), 0.1f);
}

TEST_F(SpinStarAttackTest, TheSpinTurnsTheLongWayOverTheEventsTimeOrOneSecond) {
    struct Case {
        std::optional<float> time;
        float expected;
    };
    for (const Case& c : std::vector<Case>{{0.6f, 0.6f}, {std::nullopt, 1.0f}}) {
        SCOPED_TRACE(c.expected);
        Start<SpinStarAttack>(kAt, kPlayer);
        const float started = engine::Time::TimeSinceStart();
        AttackEvent(c.time);
        ASSERT_TRUE(RunUntil([&] { return engine::Time::TimeSinceStart() - started >= c.expected * 0.5f - 1e-4f; }));
        // Halfway of an in-out ease is half the turn: 179.5°, not the short way to −1°.
        EXPECT_NEAR(std::abs(Turn()), 179.5f, 1.0f);
        ASSERT_TRUE(RunUntil([&] { return engine::Time::TimeSinceStart() - started >= c.expected - 1e-4f; }));
        EXPECT_NEAR(Turn(), -1.0f, 0.05f);
        Discard();
    }
}

TEST_F(SpinStarAttackTest, StoppingKillsTheSpinAndTheVolley) {
    SpinStarAttack& action = Start<SpinStarAttack>(kAt, kPlayer, [](SpinStarAttack& a) { a.NumberOfAttacks = 5; });
    AttackEvent(2.0f);
    // 0.2 s, less than the pause of 2.0 / 5 = 0.4 s, so only the first shot is out when the action
    // stops.
    driver.Run(10);
    action.StopPerforming();
    const float turn = Turn();
    driver.Run(120);
    EXPECT_EQ(weapon->shots.size(), 1u);
    EXPECT_FLOAT_EQ(Turn(), turn);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
