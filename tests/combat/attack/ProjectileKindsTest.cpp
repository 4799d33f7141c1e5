/*
 * Follows four kinds of projectile step by step from firing to their end: one that falls onto its
 * target, a bomb thrown in an arc, a boomerang and a sine shot. Tests pick a kind with UseKind or
 * by setting the template, make a shooter, fire through Fire and advance with Frames, 0.02 s per
 * step. Fire hands back the shot and logs into a shared list what kind of target it reports when
 * it ends. The root moves along the ground while the visual is lifted off it, so height is read as
 * the offset between the two, and landing effects are counted as active copies in the hits pool.
 */
#include "combat/attack/BombProjectile.h"
#include "combat/attack/BoomerangProjectile.h"
#include "combat/attack/SineProjectile.h"
#include "combat/attack/TopDownProjectile.h"

#include "tests/combat/support/ProjectileFixture.h"

#include "engine/math/Quaternion.h"
#include "engine/render/CameraShake.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class ProjectileKindsTest : public ProjectileFixture {
protected:
    // The camera shaker goes onto the level record, so the shakes that shots ask for can be
    // counted.
    ProjectileKindsTest() {
        shakeObject = engine::SceneObject::Create("Camera");
        level.shaker = shakeObject->AddComponent<engine::CameraShake>();
    }

    // The shot is caught through the weapon's spawn signal, and that listener is removed again so
    // that a later attack cannot write into this call's local variable. The result is null when
    // nothing was spawned or the shot is not a T, which is why callers assert on it.
    template <class T>
    T* Fire(RangedWeapon* weapon, engine::Vector3 towards) {
        AProjectile* shot = nullptr;
        const auto listener =
            base::signals::Signal<AProjectile*>::Callback::FromLambda([&shot](AProjectile* p) { shot = p; });
        weapon->ProjectileSpawned.AddListener(listener);
        weapon->Attack(towards);
        weapon->ProjectileSpawned.RemoveListener(listener);
        // The log is shared by all shots of a test and keeps growing, so a test that fires several
        // in turn has to clear it itself.
        if (shot != nullptr)
            shot->Destroyed.AddListener(base::signals::Signal<ProjectileTarget>::Callback::FromLambda(
                [this](ProjectileTarget t) { reported.push_back(t.TargetType); }));
        return dynamic_cast<T*>(shot);
    }

    // A template of kind T with a shadow and a wall effect; `configure` sets its fields.
    template <class T>
    void UseKind(const std::string& name, const std::function<void(T&)>& configure = {}) {
        // Sets the template that the shooter fires, so call UseKind before Shooter.
        projectileTemplate = MakeProjectileTemplate<T>(name);
        T* kind = projectileTemplate->GetComponent<T>();
        engine::SceneObject* shadow = engine::SceneObject::Create("Shadow");
        shadow->GetTransform()->SetParent(projectileTemplate->GetTransform(), false);
        // The authored scale is 2 rather than 1, so code that resets a shadow to 1 instead of its
        // own size is noticed. Tests divide by 2 to get the relative size.
        shadow->GetTransform()->SetLocalScale(engine::Vector3(2.0f, 2.0f, 2.0f));
        kind->shadow = shadow;
        kind->wallHitParticle = MakeSplashTemplate(name + "Dust");
        // Runs last, so it can override anything set above.
        if (configure) configure(*kind);
    }

    // A shooter whose attack root stands on its floor position (the avatar's height), at `at`.
    RangedWeapon* Shooter(engine::Vector3 at = engine::Vector3()) {
        RangedWeapon* weapon = MakeShooter();
        // The root ends up half a unit above the given point: a shooter at (0, -0.5, 0) has its
        // root at the origin.
        weapon->GetTransform()->SetLocalPosition(engine::Vector3(0.0f, 0.5f, 0.0f));
        shooter->GetTransform()->SetPosition(at);
        weapon->SetupWeapon(10.0f);
        return weapon;
    }

    // Despawned copies stay under the pool's group but inactive, so only the active children are
    // effects now showing. The pool must already exist.
    static int ActiveCopies(const std::string& pool) {
        int active = 0;
        engine::Transform* group = platform::spawnpool::SpawnPools::Get(pool)->Group();
        for (std::size_t i = 0; i < group->ChildCount(); ++i)
            if (group->GetChild(i)->GetSceneObject()->ActiveSelf()) ++active;
        return active;
    }
    int Floors() const {
        return static_cast<int>(std::count(reported.begin(), reported.end(), ProjectileTargetType::Floor));
    }
    std::size_t Shakes() const { return level.shaker->Records().size(); }
    // The drawn height of a shot: how far its visual is away from its root.
    static engine::Vector3 VisualOffset(const AProjectile& p) {
        return p.visual->GetTransform()->Position() - p.GetTransform()->Position();
    }

    engine::SceneObject* shakeObject = nullptr;
    std::vector<ProjectileTargetType> reported;
};

TEST_F(ProjectileKindsTest, ATopDownShotFallsOntoTheTargetAndCanBeHitOnlyLow) {
    UseKind<TopDownProjectile>("Rock");
    RangedWeapon* weapon = Shooter();
    const engine::Vector3 target(3.0f, 4.0f, 0.0f);
    auto* shot = Fire<TopDownProjectile>(weapon, target);
    ASSERT_NE(shot, nullptr);
    EXPECT_NEAR((shot->GetTransform()->Position() - target).Magnitude(), 0.0f, 1e-4f) << "it stands on the target";
    const engine::Vector3 start = VisualOffset(*shot);
    // The root is on the target from the start, and only the visual begins 10 units up.
    EXPECT_NEAR((start - IGameLevelManager::WorldUpVector * 10.0f).Magnitude(), 0.0f, 1e-4f);

    // At 15 units per second the fall takes 10 / 15 = 0.667 s. 33 steps make 0.66 s, just short,
    // so the landing comes in step 34, at 0.68 s. The limit of 60 steps keeps a shot that never
    // lands from hanging the test.
    int steps = 0;
    float firstShadow = 0.0f;
    while (Floors() == 0 && steps < 60) {
        Frames(1);
        ++steps;
        if (steps == 1) firstShadow = shot->shadow->GetTransform()->LocalScale().x / 2.0f;
        // Checked again because the step just run may have landed the shot, and the rule tying the
        // collider to the height holds only during the fall.
        if (Floors() == 0) {
            EXPECT_EQ(shot->Collider()->Enabled(), shot->CurrentHeight() < AProjectile::PlayerHeight)
                << "step " << steps << " at height " << shot->CurrentHeight();
            const float height = engine::Vector3::Dot(VisualOffset(*shot), IGameLevelManager::WorldUpVector);
            EXPECT_NEAR(height, shot->CurrentHeight(), 1e-3f);
        }
    }
    // 10 / 15 s: the landing comes in the physics step that passes 0.667 s.
    EXPECT_NEAR(static_cast<float>(steps) * 0.02f, 0.68f, 1e-4f);
    // The shadow starts at about three quarters of its size, a scale of 1.5 out of 2, and grows to
    // the full size as the rock comes down.
    EXPECT_NEAR(firstShadow, 0.75f, 0.01f);
    EXPECT_NEAR(shot->shadow->GetTransform()->LocalScale().x / 2.0f, 1.0f, 1e-4f) << "full size on the ground";
    EXPECT_EQ(Floors(), 1);
    EXPECT_EQ(ActiveCopies(Pools::EnemyHitsPoolID), 1) << "the landing effect";
    EXPECT_TRUE(shot->IsBeingDestroyed());
}

TEST_F(ProjectileKindsTest, ATopDownShotHitOnTheWayDownNeverLands) {
    UseKind<TopDownProjectile>("Rock");
    RangedWeapon* weapon = Shooter();
    const engine::Vector3 target(3.0f, 4.0f, 0.0f);
    TestUnit* victim = MakeTarget(target);
    auto* shot = Fire<TopDownProjectile>(weapon, target);
    // One second is well past the 0.68 s a full fall takes, so a shot that kept falling after the
    // hit would have landed by now.
    Frames(50);
    ASSERT_EQ(victim->hits.size(), 1u);
    EXPECT_EQ(reported, (std::vector<ProjectileTargetType>{ProjectileTargetType::Damageable}));
    EXPECT_GT(shot->CurrentHeight(), 0.0f) << "the fall stopped where it was hit";
    EXPECT_EQ(ActiveCopies(Pools::EnemyHitsPoolID), 0) << "no landing effect";

    // Its shadow was left part-shrunk; the copy's next fall still starts from the authored size.
    victim->GetSceneObject()->SetActive(false);
    Frames(1);
    auto* again = Fire<TopDownProjectile>(weapon, target);
    ASSERT_EQ(again, shot);
    // Three quarters of the authored 2 is 1.5. Had the fall started from the leftover scale of the
    // last one, the shadow would come out smaller.
    Frames(1);
    EXPECT_NEAR(again->shadow->GetTransform()->LocalScale().x, 0.75f * 2.0f, 0.01f);
}

TEST_F(ProjectileKindsTest, ABombLandsHalfAUnitBeyondTheTargetOnAnArcAtMostItsThrowHigh) {
    struct Case {
        float targetDistance;
        // The arc is as high as the throw is long, up to 3: a throw of 1.3 + 0.5 = 1.8 rises 1.8,
        // one of 5.5 + 0.5 = 6 only 3.
        float arcHeight;
        int steps; // of 0.3 units each, from 0 past the throw's length
    };
    // The throw is the distance to the landing point: target distance + 0.5.
    for (const Case& c : {Case{1.3f, 1.8f, 6}, Case{5.5f, 3.0f, 20}}) {
        SCOPED_TRACE(c.targetDistance);
        reported.clear();
        // The distance in the name gives each case a template and a landing effect of its own.
        UseKind<BombProjectile>("Bomb" + std::to_string(c.targetDistance));
        RangedWeapon* weapon = Shooter();
        const engine::Vector3 root = weapon->AttackRootPosition();
        const engine::Vector3 target = root + engine::Vector3(0.0f, c.targetDistance, 0.0f);
        auto* bomb = Fire<BombProjectile>(weapon, target);
        ASSERT_NE(bomb, nullptr);
        EXPECT_NEAR(bomb->ImpactTargetDistance(), c.targetDistance + 0.5f, 1e-4f);
        // Both cases run in the same fixture, so shakes and effects are compared with their
        // numbers before this throw.
        const std::size_t shakesBefore = Shakes();
        const int effectsBefore = ActiveCopies(Pools::EnemyHitsPoolID);
        // At 0.3 units per step the middle of each throw falls on a whole step, 0.9 after 3 and
        // 3.0 after 10, so the sampled maximum meets the true peak.
        float highest = 0.0f;
        bool armedHigh = false;
        bool armedOnTheWayUp = false;
        int frames = 0;
        while (Floors() == 0 && frames < 60) {
            Frames(1);
            ++frames;
            const float ratio = bomb->DistanceTravaled() / bomb->ImpactTargetDistance();
            const float height = engine::Vector3::Dot(VisualOffset(*bomb), IGameLevelManager::WorldUpVector);
            highest = std::max(highest, height);
            // Past a ratio of 1 the bomb is in its landing step, where the collider is meant to be
            // on, so those steps are left out.
            if (ratio <= 1.0f && bomb->Collider()->Enabled()) {
                if (ratio <= 0.5f) armedOnTheWayUp = true;
                // The height here is taken from an arc of 3 in both cases, which for the throw of
                // 1.8 is a stricter bound than the height drawn.
                if (std::sin(3.14159265f * ratio) * 3.0f >= AProjectile::PlayerHeight) armedHigh = true;
            }
        }
        EXPECT_NEAR(highest, c.arcHeight, 1e-3f);
        EXPECT_FALSE(armedOnTheWayUp);
        EXPECT_FALSE(armedHigh);
        EXPECT_EQ(Floors(), 1);
        const engine::Vector3 landed = bomb->GetTransform()->Position();
        EXPECT_NEAR(landed.x, target.x, 1e-4f);
        // The extra half unit lies along the throw, which here goes straight up in y.
        EXPECT_NEAR(landed.y, target.y + 0.5f, 1e-4f);
        EXPECT_EQ(bomb->LandingPoint().z, 0.0f);
        EXPECT_EQ(ActiveCopies(Pools::EnemyHitsPoolID), effectsBefore + 1) << "the wall effect, once";
        EXPECT_EQ(Shakes(), shakesBefore) << "the weapon does not shake";
        // Clears the shots and gives them 0.6 s to finish before the next case builds its
        // template.
        weapon->BulletManager()->DestroyBullets();
        Frames(30);
    }
}

TEST_F(ProjectileKindsTest, ABombKeepsItsColliderOnForOneStepAfterTheFlightThenShakesAndReportsTheFloor) {
    UseKind<BombProjectile>("Bomb", [](BombProjectile& b) {
        b.shouldShakeCamera = true;
        b.cameraShakePreset = std::make_shared<engine::CameraShakePreset>();
    });
    RangedWeapon* weapon = Shooter();
    // The shake is switched on for the weapon as well as the bomb; the arc test above sets neither
    // and expects none.
    weapon->shakeCamera = true;
    auto* bomb = Fire<BombProjectile>(weapon, weapon->AttackRootPosition() + engine::Vector3(0.0f, 1.3f, 0.0f));
    ASSERT_NE(bomb, nullptr);
    bomb->cameraShakePreset = std::make_shared<engine::CameraShakePreset>();
    int frames = 0;
    // Stops at the first step whose distance exceeds the throw, which the checks below count from.
    while (bomb->DistanceTravaled() <= bomb->ImpactTargetDistance() && frames < 60) {
        Frames(1);
        ++frames;
    }
    // The step that passed the landing point: the flight is over, no report yet.
    EXPECT_EQ(Floors(), 0);
    // The end is spread over steps: one passes the landing point, the next keeps the collider on
    // so that it can still hit, and the one after reports the floor, shakes and destroys.
    Frames(1);
    EXPECT_TRUE(bomb->Collider()->Enabled()) << "on for the landing step";
    EXPECT_EQ(Floors(), 0);
    EXPECT_EQ(Shakes(), 0u);
    Frames(1);
    EXPECT_EQ(Floors(), 1);
    EXPECT_EQ(Shakes(), 1u);
    EXPECT_TRUE(bomb->IsBeingDestroyed());
}

TEST_F(ProjectileKindsTest, ABombDestroyedInFlightEndsWithoutLanding) {
    UseKind<BombProjectile>("Bomb");
    RangedWeapon* weapon = Shooter();
    auto* bomb = Fire<BombProjectile>(weapon, weapon->AttackRootPosition() + engine::Vector3(0.0f, 5.5f, 0.0f));
    // Five steps cover at most 1.5 of the 6 units, so the bomb is still rising when it is
    // destroyed.
    Frames(5);
    bomb->PrepareDestroy();
    // The whole flight would take about 20 steps, so 40 leave ample time for a landing that must
    // not come.
    Frames(40);
    EXPECT_EQ(Floors(), 0);
    EXPECT_EQ(ActiveCopies(Pools::EnemyHitsPoolID), 0);
    EXPECT_FALSE(bomb->IsFlying());

    // Its shadow was left shrunk in the air; the copy's next throw starts from the authored size.
    auto* again = Fire<BombProjectile>(weapon, weapon->AttackRootPosition() + engine::Vector3(0.0f, 5.5f, 0.0f));
    ASSERT_EQ(again, bomb);
    Frames(1);
    // After one step of a new throw the shadow is still at its full 2, so any shrinking left over
    // would show.
    EXPECT_NEAR(again->shadow->GetTransform()->LocalScale().x, 2.0f, 1e-4f);
}

TEST_F(ProjectileKindsTest, ABombAimedAtItsOwnStartLandsAtOnceWithoutAnArc) {
    UseKind<BombProjectile>("Bomb");
    RangedWeapon* weapon = Shooter();
    auto* bomb = Fire<BombProjectile>(weapon, weapon->AttackRootFloorPosition());
    ASSERT_NE(bomb, nullptr);
    // Without a direction the extra half unit is not added, so the throw has length 0, not 0.5.
    EXPECT_EQ(bomb->ImpactTargetDistance(), 0.0f);
    Frames(3);
    EXPECT_EQ(Floors(), 1);
    EXPECT_EQ(ActiveCopies(Pools::EnemyHitsPoolID), 1);
    const engine::Vector3 p = bomb->GetTransform()->Position();
    const engine::Vector3 v = bomb->visual->GetTransform()->Position();
    // A travelled share of 0 / 0 would give NaN and spread to the position, the arc and the shadow
    // scale, so each of them is checked.
    for (float f : {p.x, p.y, v.x, v.y, v.z, bomb->shadow->GetTransform()->LocalScale().x})
        EXPECT_TRUE(std::isfinite(f));
    EXPECT_NEAR(engine::Vector3::Dot(v - p, IGameLevelManager::WorldUpVector), 0.0f, 1e-5f) << "no arc";
}

TEST_F(ProjectileKindsTest, ABoomerangBulgesTowardsTheCentreHalfwayAlongEachLegAndReportsItsReturn) {
    UseKind<BoomerangProjectile>("Boomerang", [](BoomerangProjectile& b) {
        b.speed = 0.2f; // seconds per unit: a leg of 5 units takes 1 s
        engine::SceneObject* mesh = engine::SceneObject::Create("Mesh");
        mesh->GetTransform()->SetParent(b.visual->GetTransform(), false);
        b.mesh = mesh;
    });
    // Left of the origin, shooting up: the right axis points more towards the origin.
    RangedWeapon* weapon = Shooter(engine::Vector3(-3.0f, 0.0f, 0.0f));
    const engine::Vector3 home = weapon->AttackRootFloorPosition();
    const engine::Vector3 target = home + engine::Vector3(0.0f, 5.0f, 0.0f);
    auto* boomerang = Fire<BoomerangProjectile>(weapon, target);
    ASSERT_NE(boomerang, nullptr);
    EXPECT_FLOAT_EQ(boomerang->JumpTime(), 1.0f);
    // From x = -3 the origin lies to the right, so the bulge points along +x.
    EXPECT_NEAR(boomerang->TrajectoryVector().x, 1.0f, 1e-5f);

    Frames(5);
    // Five steps at 10 degrees make the 50 compared here.
    const float spin = engine::Quaternion::Angle(boomerang->mesh->GetTransform()->LocalRotation(),
                                                 engine::Quaternion::Euler(50.0f, 0.0f, 0.0f));
    EXPECT_NEAR(spin, 0.0f, 0.05f) << "10 degrees about x per physics step";

    struct Check {
        int step;
        float side; // off the straight line, towards the centre
        float along;
        float tolerance;
    };
    // In-out sine out: halfway in time is halfway in distance; in-circ back: at half time it has
    // come back 1 - sqrt(0.75) of the way. At the target the bulge is gone; the step that ends the
    // first leg also begins the return, one step of bulge (0.8 sin(0.02 pi)) at most.
    const Check checks[] = {
        {25, 0.8f, 2.5f, 2e-3f}, {50, 0.0f, 5.0f, 0.051f}, {75, 0.8f, 5.0f - 5.0f * (1.0f - std::sqrt(0.75f)), 2e-3f}};
    // Five steps have already been run for the spin, so the first check advances only 20 more to
    // reach step 25.
    int step = 5;
    for (const Check& c : checks) {
        Frames(c.step - step);
        step = c.step;
        const engine::Vector3 at = boomerang->GetTransform()->Position() - home;
        EXPECT_NEAR(at.x, c.side, c.tolerance) << "step " << c.step;
        EXPECT_NEAR(at.y, c.along, 2e-3f) << "step " << c.step;
        // Reaching the far end must report nothing, as the shot ends only when it is back.
        EXPECT_TRUE(reported.empty());
    }
    // Both legs together take 100 steps; this goes to step 101, one past the return.
    Frames(26);
    EXPECT_EQ(reported, (std::vector<ProjectileTargetType>{ProjectileTargetType::Unknown}));
    EXPECT_TRUE(boomerang->IsBeingDestroyed());
    const engine::Vector3 back = boomerang->GetTransform()->Position() - home;
    EXPECT_NEAR(back.Magnitude(), 0.0f, 0.02f);
}

TEST_F(ProjectileKindsTest, ABoomerangAtTheOriginTakesTheLeftSideAndAZeroLegDoesNotDivide) {
    UseKind<BoomerangProjectile>("Boomerang", [](BoomerangProjectile& b) { b.speed = 0.2f; });
    // Half a unit down puts the attack root on the origin, so neither side points more towards the
    // centre and the tie has to be decided.
    RangedWeapon* weapon = Shooter(engine::Vector3(0.0f, -0.5f, 0.0f));
    // Aimed at its own start: the legs have no length.
    auto* boomerang = Fire<BoomerangProjectile>(weapon, weapon->AttackRootFloorPosition());
    ASSERT_NE(boomerang, nullptr);
    EXPECT_NEAR(boomerang->TrajectoryVector().x, -1.0f, 1e-5f) << "equal dot products: −right";
    // Zero length times 0.2 s per unit is a leg of no time, where progress as elapsed over total
    // would divide by zero.
    EXPECT_EQ(boomerang->JumpTime(), 0.0f);
    Frames(3);
    const engine::Vector3 p = boomerang->GetTransform()->Position();
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    EXPECT_EQ(reported, (std::vector<ProjectileTargetType>{ProjectileTargetType::Unknown}));
}

TEST_F(ProjectileKindsTest, ASineShotWeavesOnTheGameClockWithAGrowingAmplitudeAlsoWhileDestroyed) {
    projectileTemplate = MakeProjectileTemplate<SineProjectile>("Wave", 1.0f);
    RangedWeapon* weapon = Shooter();
    const engine::Vector3 start = weapon->AttackRootFloorPosition();
    auto* early = Fire<SineProjectile>(weapon, start + engine::Vector3(0.0f, 10.0f, 0.0f));
    ASSERT_NE(early, nullptr);
    // The amplitude grows by 0.02 per step, so 35 steps take it to the 0.7 checked after the loop.
    for (int step = 1; step <= 35; ++step) {
        Frames(1);
        const engine::Vector3 at = early->GetTransform()->Position();
        // The swing is across the centre line, never more than the amplitude reached so far.
        EXPECT_NEAR(at.y - start.y, 15.0f * 0.02f * static_cast<float>(step), 1e-3f);
        // The bound uses step - 1 because a position is worked out with the amplitude from before
        // that step's growth; in the first step the shot is still on the centre line.
        EXPECT_LE(std::abs(at.x - start.x), 0.02f * static_cast<float>(step - 1) + 1e-4f);
    }
    EXPECT_NEAR(early->Amplitude(), 0.7f, 1e-4f) << "0.02 per step, 0.7 after 35";

    auto* late = Fire<SineProjectile>(weapon, start + engine::Vector3(0.0f, 10.0f, 0.0f));
    // 36 steps and not 35, since the late shot swings with the full 0.7 only in the step after it
    // has reached it.
    Frames(36);
    // Both at the full amplitude, both on the one clock: they swing in step, whatever their age.
    const float earlySide = early->GetTransform()->Position().x - start.x;
    const float lateSide = late->GetTransform()->Position().x - start.x;
    EXPECT_NEAR(earlySide, lateSide, 1e-4f);
    EXPECT_LE(std::abs(earlySide), 0.7f + 1e-4f);

    early->PrepareDestroy();
    ASSERT_TRUE(early->GetSceneObject()->ActiveSelf()) << "its trail keeps it a while";
    // The centre line is read because it leaves out the swing: 5 steps of 0.3 units move it 1.5
    // further even though the shot is being destroyed.
    const float before = early->CentreLine().y;
    Frames(5);
    EXPECT_NEAR(early->CentreLine().y - before, 5.0f * 15.0f * 0.02f, 1e-3f) << "it flies and weaves on";
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
