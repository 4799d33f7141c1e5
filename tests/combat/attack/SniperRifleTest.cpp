/*
 * Follows the sniper rifle's laser through the two end points and the enabled flag of a line
 * renderer. PrepareAttack turns the laser on, frames keep it in step with the weapon and the
 * walls, and a shot or the owner's death signal turns it off. The fixture builds the rifle and
 * steps one frame, so a test begins after the rifle's first run.
 */
#include "combat/attack/SniperRifle.h"

#include "tests/combat/support/ProjectileFixture.h"

#include "engine/render/LineRenderer.h"

#include <gtest/gtest.h>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// Compares by component within 0.001, as rotated and ray-cast positions are rarely exact floats.
void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

class SniperRifleTest : public ProjectileFixture {
protected:
    SniperRifleTest() {
        rifle = MakeShooter<SniperRifle>("", [this](SniperRifle& w) {
            // The line renderer goes onto the rifle's own object during configuration, before the
            // frame in which the rifle first runs.
            line = w.GetSceneObject()->AddComponent<engine::LineRenderer>();
            // The mask holds one bit per layer, so the laser stops at walls and passes through
            // units.
            w.laserCollisionMask = engine::LayerMask(1 << WallLayer);
        });
        Frames(1);
    }
    SniperRifle* rifle = nullptr;
    engine::LineRenderer* line = nullptr;
};

TEST_F(SniperRifleTest, TheLaserShowsFromThePrepareAndEndsAtTheFirstHitOrAHundredAlongTheUpAxis) {
    EXPECT_FALSE(line->Enabled()) << "hidden when it first runs";
    const engine::Vector3 from = rifle->GetTransform()->Position();
    const engine::Vector3 start = from + rifle->offset;

    rifle->PrepareAttack();
    EXPECT_TRUE(rifle->IsAiming());
    EXPECT_TRUE(line->Enabled());
    ExpectNear(line->GetPosition(0), start, "start");
    ExpectNear(line->GetPosition(1), start + engine::Vector3(0.0f, 100.0f, 0.0f), "no hit");

    // A wall across the aim, and the weapon turning: the laser follows every frame.
    MakeWall(from + engine::Vector3(5.0f, 0.0f, 0.0f), engine::Vector2(1.0f, 20.0f));
    // Turning by -90 degrees about z swings the up axis from +y to +x, toward the wall.
    rifle->GetTransform()->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, -90.0f));
    Frames(1);
    // The wall is centred 5 to the right and is 1 wide, so its near face lies at 5 - 0.5 = 4.5.
    ExpectNear(line->GetPosition(1), engine::Vector3(from.x + 4.5f, from.y, rifle->offset.z), "the wall's face");
}

TEST_F(SniperRifleTest, TheShotAndTheOwnersDeathHideTheLaser) {
    int fired = 0;
    rifle->ProjectileSpawned.AddListener(
        base::signals::Signal<AProjectile*>::Callback::FromLambda([&fired](AProjectile*) { ++fired; }));
    rifle->PrepareAttack();
    rifle->Attack(rifle->GetTransform()->Position() + engine::Vector3(0.0f, 5.0f, 0.0f));
    // No frame has run since Attack, so the shot and the hiding of the laser both happen within
    // that call.
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(line->Enabled());
    EXPECT_FALSE(rifle->IsAiming());
    ExpectNear(line->GetPosition(0), rifle->GetTransform()->Position(), "back at the weapon");

    // Aims again, so that the death signal has an aim in progress to end. The signal is dispatched
    // directly, which tests the rifle's reaction without killing the unit.
    rifle->PrepareAttack();
    shooter->UnitPreparedToDie.Dispatch();
    EXPECT_FALSE(line->Enabled());
    Frames(2);
    EXPECT_FALSE(line->Enabled()) << "no frame shows it again";
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
