/*
 * Checks what weapons share: finding their owner, turning each form of attack into a point,
 * locating the muzzle's floor position, choosing a sound, and firing single shots or volleys. Most
 * tests build a shooter with the fixture, configure the weapon in the callback and then call
 * Attack, which fires within the call. Whether the attack is over at once or lasts until the
 * bullets are gone depends on waitForBulletsDestroyed, and several tests use that to observe a
 * running attack. The bullet manager comes from the level, so the failure tests deal with its
 * absence.
 */
#include "combat/attack/Weapon.h"
#include "combat/attack/DirectionalRangedWeapon.h"

#include "tests/combat/support/ProjectileFixture.h"

#include "persistence/audio/SoundModel.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/audio/SoundMiddleware.h"
#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "platform/tween/Tweens.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// A weapon that records the points it is asked to attack.
class PointWeapon : public Weapon {
public:
    using Weapon::Attack;
    // The point is recorded before the base runs, and the base is still called so that the weapon
    // stores its target as usual.
    void Attack(engine::Vector3 target) override {
        points.push_back(target);
        Weapon::Attack(target);
    }
    std::vector<engine::Vector3> points;
};

// The label tells apart comparisons that would all report the same place in this helper. Each axis
// is checked even if an earlier one fails.
void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

class WeaponTest : public ProjectileFixture {};

TEST_F(WeaponTest, TheOwnerIsFoundInTheParentsAndItsDeathStopsTheWeaponsRoutinesAndTweens) {
    // Waiting for the bullets keeps the attack routine alive over several frames, so there is a
    // running routine for the owner's death to stop.
    RangedWeapon* weapon = MakeShooter<RangedWeapon>("", [](RangedWeapon& w) { w.waitForBulletsDestroyed = true; });
    EXPECT_EQ(weapon->Owner(), shooter);
    float value = 0.0f;
    // The tween is tied to the weapon as its target and lasts 10 s, so it cannot end by itself
    // during this test.
    platform::tween::Tweens::To<float>([&] { return value; }, [&](float v) { value = v; }, 1.0f, 10.0f)
        .SetTarget(weapon);
    weapon->Attack(engine::Vector3(0.0f, 10.0f, 0.0f));
    Frames(2);
    ASSERT_TRUE(weapon->IsAttacking());
    ASSERT_TRUE(platform::tween::Tweens::IsTweening(weapon));

    shooter->UnitPreparedToDie.Dispatch();
    // Checked without a frame in between, so the tweens must be killed inside the dispatch.
    EXPECT_FALSE(platform::tween::Tweens::IsTweening(weapon));
    // For a living owner this ends the attack within two frames, as the test of waiting for
    // bullets shows. Here the weapon goes on reporting an attack, which proves that the routine is
    // gone.
    weapon->BulletManager()->DestroyBullets();
    Frames(2);
    // The attack routine was stopped, so nothing ends the attack any more.
    EXPECT_TRUE(weapon->IsAttacking());
    EXPECT_FALSE(weapon->BulletManager()->AnyProjectilesActive());
}

TEST_F(WeaponTest, EachAttackFormEndsInThePointForm) {
    PointWeapon* weapon = nullptr;
    MakeUnit([&](TestUnit& unit) {
        engine::SceneObject* object = engine::SceneObject::Create("Claw");
        object->GetTransform()->SetParent(unit.GetTransform(), false);
        object->GetTransform()->SetPosition(engine::Vector3(1.0f, 2.0f, 0.0f));
        // The turn gives the claw a forward of its own, so the bare Attack has to use the object's
        // rotation and not a fixed axis.
        object->GetTransform()->SetRotation(engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
        weapon = object->AddComponent<PointWeapon>();
    });
    engine::Transform* target = engine::SceneObject::Create("Target")->GetTransform();
    target->SetPosition(engine::Vector3(5.0f, 6.0f, 0.0f));

    weapon->Attack();
    weapon->Attack(target);
    weapon->Attack(target, engine::Vector3(0.0f, -1.0f, 0.0f));
    // The cast gives the null pointer a type, so that the transform overload is the one called.
    // The call must return before it reaches the point form.
    weapon->Attack(static_cast<engine::Transform*>(nullptr), engine::Vector3(1.0f, 1.0f, 1.0f));
    // Four calls leave three points, and the stored target checked at the end is still that of the
    // third call: (5, 6, 0) plus (0, -1, 0) gives (5, 5, 0).
    ASSERT_EQ(weapon->points.size(), 3u) << "a missing target attacks nothing";
    ExpectNear(weapon->points[0], engine::Vector3(1.0f, 2.0f, 0.0f) + weapon->GetTransform()->Forward(),
               "position + forward");
    ExpectNear(weapon->points[1], engine::Vector3(5.0f, 6.0f, 0.0f), "the transform's position");
    ExpectNear(weapon->points[2], engine::Vector3(5.0f, 5.0f, 0.0f), "position + offset");
    ExpectNear(weapon->Target(), engine::Vector3(5.0f, 5.0f, 0.0f), "the last point is stored");
}

TEST_F(WeaponTest, TheFloorPositionIsTheAttackRootInTheAvatarsSpaceAtHeightZero) {
    RangedWeapon* weapon = MakeShooter();
    engine::Transform* avatar = shooter->AvatarTr();
    // The avatar stands as the units draw it: turned so that its local y is the height.
    avatar->SetRotation(engine::Quaternion::AngleAxis(-90.0f, engine::Vector3(1.0f, 0.0f, 0.0f)));
    engine::Transform* root = engine::SceneObject::Create("Muzzle")->GetTransform();
    // Passing false keeps the local values as they are, so the position set next is read in the
    // avatar's space.
    root->SetParent(avatar, false);
    root->SetLocalPosition(engine::Vector3(0.5f, 2.0f, 0.3f));
    weapon->OverrideAttackRoot(root);

    EXPECT_EQ(weapon->AttackRoot(), root);
    // The height is the root's local y, here 2. The floor point keeps local x 0.5 and z 0.3, sets
    // y to 0 and is then taken back to world space.
    EXPECT_NEAR(weapon->CurrentAttackRootHeightOffset(), 2.0f, 1e-4f);
    ExpectNear(weapon->AttackRootFloorPosition(), avatar->TransformPoint(engine::Vector3(0.5f, 0.0f, 0.3f)),
               "the floor under the root");
}

TEST_F(WeaponTest, TheSoundIsTheFirstWeaponEntryOfTheObjectsNameElseTheDefaultShot) {
    engine::SceneObject::Create("Sounds")->AddComponent<SoundModel>()->ShootWhoosh = "Whoosh";
    RangedWeapon* weapon = MakeShooter();
    // The entries rule out near matches: the first has the right name but the wrong type, the
    // second the right type but another name. The third is the first full match, and the fourth
    // shows that a later match does not replace it.
    const std::vector<SoundData> sounds = {{SoundType::Hit, "Gun", "Thud"},
                                           {SoundType::Weapon, "Bow", "Twang"},
                                           {SoundType::Weapon, "Gun", "Bang"},
                                           {SoundType::Weapon, "Gun", "Boom"}};
    struct Case {
        // A pointer, so that a weapon with no list at all can be tested beside one with an empty
        // list; both fall back to the sound model's default.
        const std::vector<SoundData>* data;
        const char* expected;
    };
    const std::vector<SoundData> none;
    for (const Case& c : {Case{&sounds, "Bang"}, Case{&none, "Whoosh"}, Case{nullptr, "Whoosh"}}) {
        weapon->SetSoundData(c.data);
        EXPECT_EQ(weapon->PlayedSound(), c.expected);
        weapon->Attack(engine::Vector3(0.0f, 5.0f, 0.0f));
        // Stops the test before back() is called on an empty list, which would be undefined.
        ASSERT_FALSE(engine::SoundMiddleware::PlayedSounds().empty());
        EXPECT_EQ(engine::SoundMiddleware::PlayedSounds().back().group, c.expected);
    }
}

TEST_F(WeaponTest, ADirectionalVolleyTurnsWithTheAttackRootOnlyInLocalSpace) {
    struct Case {
        Space space;
        engine::Vector3 forward;
    };
    for (const Case& c : {Case{Space::Local, engine::Vector3(-1.0f, 0.0f, 0.0f)},
                          Case{Space::World, engine::Vector3(0.0f, 1.0f, 0.0f)}}) {
        auto* weapon = MakeShooter<DirectionalRangedWeapon>("", [&](DirectionalRangedWeapon& w) {
            w.directions = WeaponDirections::FourDirectional;
            w.directionsSpace = c.space;
        });
        // A turn of 90 degrees about z takes up, (0, 1, 0), to (-1, 0, 0). In local space the
        // first shot must follow it, while in world space it keeps flying along y.
        shooter->GetTransform()->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, 90.0f));
        std::vector<AProjectile*> shots;
        weapon->ProjectileSpawned.AddListener(base::signals::Signal<AProjectile*>::Callback::FromLambda(
            [&shots](AProjectile* p) { shots.push_back(p); }));
        // The target lies straight up in both cases, yet the local volley leaves along -x: the
        // directions decide the flight, not the target.
        weapon->Attack(engine::Vector3(0.0f, 5.0f, 0.0f));
        ASSERT_EQ(shots.size(), 4u);
        // The vectors come in bit order, so shot 0 is forward and shot 1 is backward, its exact
        // opposite.
        ExpectNear(shots[0]->GetTransform()->Up(), c.forward, c.space == Space::Local ? "local" : "world");
        ExpectNear(shots[1]->GetTransform()->Up(), c.forward * -1.0f, "backward");
        EXPECT_FALSE(weapon->IsAttacking()) << "without waiting the volley ends in its frame";
        weapon->BulletManager()->DestroyBullets();
    }
}

TEST_F(WeaponTest, WaitingForBulletsKeepsTheWeaponAttackingUntilItsLastProjectileIsGone) {
    auto* weapon = MakeShooter<DirectionalRangedWeapon>("", [](DirectionalRangedWeapon& w) {
        // A single direction gives a volley of one projectile.
        w.directions = WeaponDirections::ForwardRight;
        w.waitForBulletsDestroyed = true;
    });
    weapon->Attack(engine::Vector3(0.0f, 5.0f, 0.0f));
    Frames(3);
    EXPECT_TRUE(weapon->IsAttacking());
    weapon->BulletManager()->DestroyBullets();
    // The weapon notices that its bullets are gone while frames run, so the attack is not expected
    // to end inside DestroyBullets.
    Frames(2);
    EXPECT_FALSE(weapon->IsAttacking());
}

TEST_F(WeaponTest, AFarTargetKeepsTheAimButTheStoredTargetIsCappedAndEachShotIsAnnounced) {
    RangedWeapon* weapon = MakeShooter<RangedWeapon>("", [](RangedWeapon& w) { w.limitMaxDistance = true; });
    int announced = 0;
    weapon->ProjectileSpawned.AddListener(
        base::signals::Signal<AProjectile*>::Callback::FromLambda([&announced](AProjectile*) { ++announced; }));
    const engine::Vector3 from = weapon->GetTransform()->Position();
    AProjectile* shot = nullptr;
    // A second listener beside the counter; it keeps the latest shot so that its direction can be
    // checked.
    weapon->ProjectileSpawned.AddListener(
        base::signals::Signal<AProjectile*>::Callback::FromLambda([&shot](AProjectile* p) { shot = p; }));
    const engine::Vector3 far = from + engine::Vector3(25.0f, 0.0f, 0.0f);
    // Read before the attack, since the aim is worked out from this floor point and not from the
    // weapon's own position.
    const engine::Vector3 origin = weapon->AttackRootFloorPosition();
    weapon->Attack(far);
    ASSERT_NE(shot, nullptr);
    const engine::Vector3 aim = engine::Vector3(far.x - origin.x, far.y - origin.y, 0.0f).Normalized();
    ExpectNear(shot->GetTransform()->Up(), aim, "aimed at the target from the floor under the muzzle");
    // The target was 25 units away and the stored one is cut to 10. The aim above is still
    // computed from the uncut point.
    EXPECT_NEAR((weapon->Target() - from).Magnitude(), 10.0f, 1e-4f);
    // Three units are within the limit, so this point must be stored unchanged.
    weapon->Attack(from + engine::Vector3(0.0f, 3.0f, 0.0f));
    EXPECT_EQ(announced, 2);
    ExpectNear(weapon->Target(), from + engine::Vector3(0.0f, 3.0f, 0.0f), "a near target is kept");
}

TEST_F(WeaponTest, EachShotOfAnEnemyWeaponBoostsOnlyItsOwnCopyOfTheAttack) {
    RangedWeapon* weapon = MakeShooter<RangedWeapon>("", [](RangedWeapon& w) {
        auto boost = std::make_shared<AttackBoostModifier>();
        boost->damageIncrementPercentage = 50.0f;
        w.HitModifiers.push_back(boost);
    });
    weapon->SetupWeapon(10.0f);
    TestUnit* target = MakeTarget(weapon->GetTransform()->Position() + engine::Vector3(0.0f, 3.0f, 0.0f));
    for (int shot = 0; shot < 2; ++shot) {
        weapon->Attack(target->GetTransform()->Position());
        // Gives each shot time to cover the 3 units and land before the next one is fired.
        Frames(30);
    }
    ASSERT_EQ(target->hits.size(), 2u);
    // 10 plus 50 percent is 15 for both shots. If the boost stayed in the weapon's attack, the
    // second shot would deal more than the first.
    EXPECT_FLOAT_EQ(target->hits[0].info.Damage(), 15.0f);
    EXPECT_FLOAT_EQ(target->hits[1].info.Damage(), 15.0f);
    EXPECT_FLOAT_EQ(weapon->AttackInfo().AdditiveDamage(), 0.0f);
}

TEST_F(WeaponTest, ARangedWeaponTheRunGivesNoBulletManagerWarnsFiresNothingAndEndsItsAttack) {
    // Has to be set before the shooter is made, because the weapon asks for its manager, and logs
    // the warning, while it is being set up. The log capture starts before that for the same
    // reason.
    level.noBulletManagers = true;
    engine::LogCapture log;
    RangedWeapon* weapon = MakeShooter();
    EXPECT_TRUE(log.Contains("got no bullet manager"));
    EXPECT_EQ(weapon->BulletManager(), nullptr);
    EXPECT_EQ(weapon->SpawnProjectile(engine::Vector3(), engine::Quaternion::Identity(), projectileTemplate), nullptr);
    weapon->Attack(engine::Vector3(0.0f, 5.0f, 0.0f));
    // No frame has run, so an attack that could fire nothing must end inside the call.
    EXPECT_FALSE(weapon->IsAttacking());
}

TEST_F(WeaponTest, AProjectileSetUpWithoutAWeaponOrAManagerRefusesAndStaysUnarmed) {
    RangedWeapon* weapon = MakeShooter();
    // Taken straight from the manager and not through the weapon, so that nothing has initialized
    // the projectile before the calls below.
    engine::Transform* copy =
        weapon->BulletManager()->SpawnProjectile(projectileTemplate, engine::Vector3(), engine::Quaternion::Identity());
    auto* projectile = copy->GetSceneObject()->GetComponent<AProjectile>();
    EXPECT_THROW(projectile->Initialize(nullptr, weapon->BulletManager()), std::invalid_argument);
    EXPECT_THROW(projectile->Initialize(weapon, nullptr), std::invalid_argument);
    // Both refused calls must leave the flag as it was; clearing it before checking the arguments
    // would arm a projectile that has no weapon or manager.
    EXPECT_TRUE(projectile->IsBeingDestroyed()) << "an instance never set up ignores contacts";
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
