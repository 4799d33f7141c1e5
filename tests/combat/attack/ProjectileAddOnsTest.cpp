/*
 * Tests two add-ons that react to a projectile's life: one widens a shot as it flies, the other
 * makes a second weapon attack when a shot ends. The expanding add-on is built on a template, so
 * the template has to be ready before the shooter is made and fires pooled copies of it. The
 * injected weapon instead listens to the shooting weapon, and its fields have to be set before it
 * wakes. Shape snapshots and the attacks logged by WatchingWeapon are what the tests compare, with
 * time advanced by Frames in steps of 0.02 s.
 */
#include "combat/attack/ExpandingProjectile.h"
#include "combat/attack/ProjectileInjectedWeapon.h"

#include "tests/combat/support/ProjectileFixture.h"

#include "engine/core/ConstructionBatch.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/render/LineRenderer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// Records where each of its attacks came from and went to.
class WatchingWeapon : public Weapon {
public:
    using Weapon::Attack;
    // Each call adds one entry to both lists, so the same index in roots and targets belongs to
    // the same attack.
    void Attack(engine::Vector3 target) override {
        Weapon::Attack(target);
        roots.push_back(AttackRoot());
        targets.push_back(target);
    }
    std::vector<engine::Transform*> roots;
    std::vector<engine::Vector3> targets;
};

class ProjectileAddOnsTest : public ProjectileFixture {
protected:
    // A template whose root carries the expanding add-on: side visuals at ±0.2, a 1 × 2 capsule.
    void UseExpanding() {
        // The template takes the place of the fixture's one, so call UseExpanding before
        // MakeShooter.
        projectileTemplate = MakeProjectileTemplate("Fan", 1.0f);
        auto* projectile = projectileTemplate->GetComponent<AProjectile>();
        auto* expanding = projectileTemplate->AddComponent<ExpandingProjectile>();
        for (auto [name, x] : {std::pair{"Left", -0.2f}, std::pair{"Right", 0.2f}}) {
            engine::SceneObject* side = engine::SceneObject::Create(name);
            // The sides hang under the visual with their local placement kept, so the ±0.2 set
            // next is measured from the visual and not from the world.
            side->GetTransform()->SetParent(projectile->visual->GetTransform(), false);
            side->GetTransform()->SetLocalPosition(engine::Vector3(x, 0.3f, 0.0f));
            (x < 0.0f ? expanding->_visualToExpandLeft : expanding->_visualToExpandRight) = side->GetTransform();
        }
        engine::SceneObject* body = engine::SceneObject::Create("Body");
        body->GetTransform()->SetParent(projectileTemplate->GetTransform(), false);
        auto* capsule = body->AddComponent<engine::CapsuleCollider2D>();
        capsule->SetSize(engine::Vector2(1.0f, 2.0f));
        capsule->SetIsTrigger(true);
        expanding->_collider = capsule;
        expanding->_lineRenderer = projectile->visual->AddComponent<engine::LineRenderer>();
        expanding->timeToFullyExpand = 0.5f;
        expanding->maxExpansion = 1.5f;
        // The projectile passes its callbacks on to the components in this list, so the add-on has
        // to be entered here to hear of starts and destruction.
        projectile->_callbackRecieversComponents.emplace_back(expanding);
    }
    struct Shape {
        float left, right;
        engine::Vector2 capsule;
        bool line;
    };
    // Returns the values by copy, so a snapshot stays as it was while the shot goes on changing.
    static Shape ShapeOf(const AProjectile& shot) {
        auto* e = shot.GetSceneObject()->GetComponent<ExpandingProjectile>();
        return {e->_visualToExpandLeft->LocalPosition().x, e->_visualToExpandRight->LocalPosition().x,
                e->_collider->Size(), e->_lineRenderer->Enabled()};
    }
};

TEST_F(ProjectileAddOnsTest, AnExpandingShotWidensToItsMaximumAndARestartRestoresIt) {
    UseExpanding();
    RangedWeapon* weapon = MakeShooter();
    AProjectile* shot = Fire(weapon);
    ASSERT_NE(shot, nullptr);
    Shape s = ShapeOf(*shot);
    EXPECT_FLOAT_EQ(s.left, -0.2f);
    EXPECT_FLOAT_EQ(s.right, 0.2f);
    EXPECT_EQ(s.capsule, engine::Vector2(1.0f, 2.0f));
    EXPECT_TRUE(s.line);

    // 30 steps of 0.02 s are 0.6 s, past the 0.5 s the widening takes, so the shape has settled at
    // its maximum.
    Frames(30);
    s = ShapeOf(*shot);
    EXPECT_FLOAT_EQ(s.left, -1.5f);
    EXPECT_FLOAT_EQ(s.right, 1.5f);
    // The width grows by the maximum on both sides, 2 × 1.5 + 1 = 4, while the height of 2 stays.
    EXPECT_EQ(s.capsule, engine::Vector2(2.0f * 1.5f + 1.0f, 2.0f));

    // The same pooled copy fired again starts narrow again.
    weapon->BulletManager()->DestroyBullet(*shot);
    AProjectile* again = Fire(weapon);
    // Getting the same copy back is essential: a fresh one would be narrow anyway and prove
    // nothing about the restart.
    ASSERT_EQ(again, shot);
    s = ShapeOf(*again);
    EXPECT_FLOAT_EQ(s.left, -0.2f);
    EXPECT_FLOAT_EQ(s.right, 0.2f);
    EXPECT_EQ(s.capsule, engine::Vector2(1.0f, 2.0f));
}

TEST_F(ProjectileAddOnsTest, DestructionStopsTheWideningAndHidesTheLine) {
    UseExpanding();
    RangedWeapon* weapon = MakeShooter();
    AProjectile* shot = Fire(weapon);
    // 0.2 s of the 0.5 s have passed, so the shot is destroyed in the middle of widening.
    Frames(10);
    shot->PrepareDestroy();
    ASSERT_TRUE(shot->GetSceneObject()->ActiveSelf()) << "its trail keeps it a while";
    const Shape stopped = ShapeOf(*shot);
    EXPECT_FALSE(stopped.line);
    EXPECT_GT(stopped.left, -1.5f);
    // Another 0.4 s brings the total to 0.6 s, enough to reach the full width if the widening had
    // gone on.
    Frames(20);
    const Shape later = ShapeOf(*shot);
    EXPECT_FLOAT_EQ(later.left, stopped.left);
    EXPECT_FLOAT_EQ(later.right, stopped.right);
    EXPECT_EQ(later.capsule, stopped.capsule);
}

TEST_F(ProjectileAddOnsTest, TheInjectedWeaponFiresFromTheVisualOfShotsThatEndOnItsKindsOfTarget) {
    struct Case {
        ProjectileTargetType mask;
        ProjectileTargetType reported;
        bool fires;
    };
    // All covers walls, damageables and floors but not Unknown, so a shot that ends without a
    // known target sets nothing off even with the widest mask.
    const Case cases[] = {
        {ProjectileTargetType::All, ProjectileTargetType::Wall, true},
        {ProjectileTargetType::All, ProjectileTargetType::Damageable, true},
        {ProjectileTargetType::All, ProjectileTargetType::Floor, true},
        {ProjectileTargetType::All, ProjectileTargetType::Unknown, false},
        {ProjectileTargetType::Wall, ProjectileTargetType::Wall, true},
        {ProjectileTargetType::Wall, ProjectileTargetType::Damageable, false},
        {ProjectileTargetType::Wall, ProjectileTargetType::Floor, false},
    };
    RangedWeapon* weapon = MakeShooter();
    engine::SceneObject* second = engine::SceneObject::Create("Second");
    second->GetTransform()->SetParent(shooter->GetTransform(), false);
    auto* watching = second->AddComponent<WatchingWeapon>();
    ProjectileInjectedWeapon* injected = nullptr;
    {
        // Woken once its fields are set: it listens to the weapon when it is created.
        engine::ConstructionBatch batch;
        injected = shooter->GetSceneObject()->AddComponent<ProjectileInjectedWeapon>();
        injected->projectileShootingWeapon = weapon;
        injected->attachedWeapon = watching;
    }
    for (const Case& c : cases) {
        // Mask times 100 plus the reported type gives a number that tells the cases apart in a
        // failure message.
        SCOPED_TRACE(static_cast<int>(c.mask) * 100 + static_cast<int>(c.reported));
        injected->hitTypeToSpawn = c.mask;
        // The weapons are shared by all cases, so the log is emptied to count only this case's
        // attack.
        watching->roots.clear();
        AProjectile* shot = Fire(weapon);
        ASSERT_NE(shot, nullptr);
        // The signal is dispatched by hand, so each target type can be tried without building
        // something of that kind to hit.
        shot->Destroyed.Dispatch(ProjectileTarget(c.reported));
        ASSERT_EQ(watching->roots.size(), c.fires ? 1u : 0u);
        if (c.fires) {
            // The attack starts from the transform of the shot's visual, not from the shot's root
            // or the second weapon's own place.
            EXPECT_EQ(watching->roots[0], shot->visual->GetTransform());
        }
        // Hands the copy back, so no shot from one case is still in flight during the next.
        weapon->BulletManager()->DestroyBullet(*shot);
    }
}

TEST_F(ProjectileAddOnsTest, TheInjectedWeaponFiresWhereAShotMeetsAWall) {
    MakeWall(engine::Vector3(0.0f, 3.0f, 0.0f), engine::Vector2(10.0f, 1.0f));
    RangedWeapon* weapon = MakeShooter();
    // Unlike in the test above, this object has no parent, so its position and forward direction
    // do not depend on the shooter.
    engine::SceneObject* second = engine::SceneObject::Create("Second");
    auto* watching = second->AddComponent<WatchingWeapon>();
    {
        engine::ConstructionBatch batch;
        auto* injected = second->AddComponent<ProjectileInjectedWeapon>();
        injected->projectileShootingWeapon = weapon;
        injected->attachedWeapon = watching;
        injected->hitTypeToSpawn = ProjectileTargetType::Wall;
    }
    AProjectile* shot = Fire(weapon);
    Frames(20);
    // Exactly one attack is expected although the steps may run on after the hit; the assert also
    // guards the indexing below.
    ASSERT_EQ(watching->targets.size(), 1u);
    EXPECT_EQ(watching->roots[0], shot->visual->GetTransform());
    // Without a target: straight ahead of the weapon's own object.
    const engine::Vector3 expected = second->GetTransform()->Position() + second->GetTransform()->Forward();
    EXPECT_NEAR((watching->targets[0] - expected).Magnitude(), 0.0f, 1e-5f);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
