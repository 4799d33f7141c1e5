/*
 * Puts splash areas among standing units, steps the physics and checks whom they hit, how often
 * and for how much. Some tests take a splash straight from the enemy hit pool and arm it by hand,
 * while others let a weapon's projectile create it on impact, which also covers the hand-over of
 * damage from the shot. A splash made by hand is configured first, then initialized, and gets its
 * attack and collision mask last.
 */
#include "combat/attack/SplashHit.h"

#include "tests/combat/support/ProjectileFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class CountingModifier : public HitModifier {
public:
    using HitModifier::ModifyHit;
    // The using-declaration above keeps any other ModifyHit overload of the base visible, which
    // this override would otherwise hide.
    void ModifyHit(engine::Collider2D*, quarnis::AttackInfo&) override { ++count; }
    int count = 0;
};

class SplashHitTest : public ProjectileFixture {
protected:
    // A splash of the enemy hit pool at the point, set up by `configure` and armed as a wall hit arms it.
    SplashHit* Spawn(engine::Vector3 at, const std::function<void(SplashHit&)>& configure = {}) {
        engine::SceneObject* effect = MakeSplashTemplate("Blast");
        engine::Transform* copy = platform::spawnpool::SpawnPools::Get(Pools::EnemyHitsPoolID)
                                      ->Spawn(effect->GetTransform(), at, engine::Quaternion::Identity());
        auto* splash = copy->GetSceneObject()->GetComponent<SplashHit>();
        // Runs on the pooled copy before Initialize, so fields such as collisionType and
        // colliderTime are in place when the splash sets itself up.
        if (configure) configure(*splash);
        splash->Initialize();
        quarnis::AttackInfo attack;
        attack.SetBaseDamage(10.0f);
        splash->SetAttackInfo(attack);
        // The mask is a set of bits, so the layer number is shifted to its bit; passing the number
        // itself would select other layers.
        splash->SetCollisionMask(engine::LayerMask(1 << UnitLayer));
        return splash;
    }
    // Units standing inside an area need a body for the trigger to see them.
    TestUnit* StandingTarget(engine::Vector3 at) {
        TestUnit* target = MakeTarget(at);
        // Gravity and forces do not move a kinematic body, so the unit stays at its point.
        target->GetSceneObject()->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
        return target;
    }
};

TEST_F(SplashHitTest, EnterHitsEachTargetOnceAndStayHitsAtEveryPhysicsStepWhileOpen) {
    struct Case {
        CollisionType type;
        std::size_t minHits, maxHits;
    };
    // Half a second of physics steps is the yardstick for Stay. With a step of 0.02 s that is 25,
    // so 23 to 26 hits pass; the margin absorbs the steps at the opening and closing edges.
    const auto steps = static_cast<std::size_t>(0.5f / engine::Time::FixedDeltaTime());
    for (const Case& c : {Case{CollisionType::Enter, 1, 1}, Case{CollisionType::Stay, steps - 2, steps + 1}}) {
        TestUnit* target = StandingTarget(engine::Vector3(20.0f, 0.0f, 0.0f));
        Frames(1);
        Spawn(engine::Vector3(20.0f, 0.0f, 0.0f), [&](SplashHit& s) { s.collisionType = c.type; });
        // Sixty frames run well past the expected steps, so the upper bound also shows that the
        // hits have stopped.
        Frames(60);
        EXPECT_GE(target->hits.size(), c.minHits);
        EXPECT_LE(target->hits.size(), c.maxHits);
        // Both cases use the same point, so this target is switched off to leave the next splash
        // with its own target alone.
        target->GetSceneObject()->SetActive(false);
    }
}

TEST_F(SplashHitTest, ASplashSpawnedByADirectHitDealsNothingAndOneSpawnedByAWallHitDealsTheShotsDamage) {
    projectileTemplate->GetComponent<AProjectile>()->hitParticles = MakeSplashTemplate("Spark");
    projectileTemplate->GetComponent<AProjectile>()->wallHitParticle = MakeSplashTemplate("Dust");
    struct Case {
        bool wall;
        float expected;
    };
    for (const Case& c : {Case{false, 0.0f}, Case{true, 10.0f}}) {
        // The cases stand 30 units apart, which keeps the units of the direct hit away from the
        // wall shot.
        const float x = c.wall ? 30.0f : 0.0f;
        TestUnit* hit = c.wall ? nullptr : MakeTarget(engine::Vector3(x, 3.0f, 0.0f));
        if (c.wall) MakeWall(engine::Vector3(x, 3.0f, 0.0f), engine::Vector2(2.0f, 1.0f));
        // Stands one unit beside the line of fire, which runs straight up y, so that its damage
        // comes from the splash and not from the shot.
        TestUnit* bystander = StandingTarget(engine::Vector3(x + 1.0f, 3.5f, 0.0f));
        RangedWeapon* weapon = MakeShooter();
        weapon->GetTransform()->SetPosition(engine::Vector3(x, 0.0f, 0.0f));
        weapon->SetupWeapon(10.0f);
        weapon->Attack(engine::Vector3(x, 10.0f, 0.0f));
        Frames(60);
        float dealt = 0.0f;
        // The sum is 0 without hits, so one comparison serves both cases. After the wall hit it
        // must be exactly 10; a second full hit would make it 20.
        for (const TestUnit::Hit& h : bystander->hits) dealt += h.info.Damage();
        EXPECT_FLOAT_EQ(dealt, c.expected) << (c.wall ? "wall" : "direct");
        if (hit != nullptr) {
            EXPECT_EQ(hit->hits.size(), 1u);
        }
    }
}

TEST_F(SplashHitTest, WithoutHitTargetOnlyTheModifiersRunAndTheRoomClearClosesIt) {
    auto counting = std::make_shared<CountingModifier>();
    TestUnit* target = StandingTarget(engine::Vector3(0.0f, 0.0f, 0.0f));
    Frames(1);
    SplashHit* splash = Spawn(engine::Vector3(0.0f, 0.0f, 0.0f), [&](SplashHit& s) {
        s.hitTarget = false;
        s.hitModifiers.push_back(counting);
        // Five seconds is far longer than the five frames run below, so the area is still open
        // when the level is cleared and time cannot be what closes it.
        s.colliderTime = 5.0f;
    });
    Frames(5);
    EXPECT_EQ(counting->count, 1);
    EXPECT_TRUE(target->hits.empty());
    ASSERT_TRUE(splash->AreaOpen());
    // No frame is run before the next check, so the area must close within the dispatch itself.
    EXPECT_NO_THROW(level.levelCleared.Dispatch());
    EXPECT_FALSE(splash->AreaOpen());
}

TEST_F(SplashHitTest, AGroundEffectSitsAtTheShotsVisualWithZMinusThree) {
    projectileTemplate->GetComponent<AProjectile>()->wallHitParticle = MakeSplashTemplate("Dust");
    RangedWeapon* weapon = MakeShooter();
    AProjectile* shot = nullptr;
    // The listener has to be added before Attack, because the shot is spawned and announced inside
    // that call.
    weapon->ProjectileSpawned.AddListener(
        base::signals::Signal<AProjectile*>::Callback::FromLambda([&shot](AProjectile* p) { shot = p; }));
    weapon->Attack(engine::Vector3(0.0f, 10.0f, 0.0f));
    ASSERT_NE(shot, nullptr);
    // Called by hand before any frame runs, so the shot has not flown on and its visual can still
    // be compared with the effect's place.
    shot->SpawnHitParticle(true, false);
    const engine::Vector3 v = shot->visual->GetTransform()->Position();
    engine::Transform* group = platform::spawnpool::SpawnPools::Get(Pools::EnemyHitsPoolID)->Group();
    // Exactly one child in the pool's group makes child 0 the effect just spawned.
    ASSERT_EQ(group->ChildCount(), 1u);
    const engine::Vector3 at = group->GetChild(0)->Position();
    EXPECT_NEAR(at.x, v.x, 1e-4f);
    EXPECT_NEAR(at.y, v.y, 1e-4f);
    EXPECT_FLOAT_EQ(at.z, -3.0f);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
