/*
 * Follows a pooled shot through its whole life: the first step, the arming of its collider,
 * contacts with modifiers and damage, the end, and the reuse of the same copy. Fields are set on
 * the template before a weapon is made and fired, since the shots are copies of it. The pool hands
 * out earlier copies again, so loops give each case a template with its own name. Results are read
 * from the Destroyed signal, from the hits a target records, or from the active objects in a
 * pool's group. Frames moves time on by 0.02 s each, so frame counts also stand for durations.
 */
#include "combat/attack/HitEffect.h"
#include "combat/attack/ProjectilePoisonModifier.h"

#include "tests/combat/support/ProjectileFixture.h"

#include "engine/core/ConstructionBatch.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/CameraShake.h"
#include "engine/render/CameraShakePreset.h"
#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// Records, per contact, its name, whether the projectile was already marked and how many hits the
// target had taken when it ran.
class LoggingModifier : public HitModifier {
public:
    // Holds a reference to the log and a plain pointer to the target, so both must be alive
    // whenever a contact runs. A null target is logged as 0 hits.
    LoggingModifier(std::string name, std::vector<std::string>& log, const TestUnit* target)
        : _name(std::move(name)), _log(log), _target(target) {}
    using HitModifier::ModifyHit;
    // The using line above keeps the base's other overload visible, which this override alone
    // would hide. An entry reads, for example, "first:marked:hits=0".
    void ModifyHit(engine::Collider2D*, AProjectile& projectile) override {
        _log.push_back(_name + (projectile.AlreadyHit ? ":marked" : ":unmarked") +
                       ":hits=" + std::to_string(_target != nullptr ? _target->hits.size() : 0));
    }

private:
    std::string _name;
    std::vector<std::string>& _log;
    const TestUnit* _target;
};

class ProjectileTest : public ProjectileFixture {
protected:
    // Attaches a listener that puts the type of each report into the member `reported`, which the
    // tests read after stepping frames. It must be attached before the contact of interest.
    std::vector<ProjectileTargetType> Reports(AProjectile* shot) {
        std::vector<ProjectileTargetType> reports;
        shot->Destroyed.AddListener(base::signals::Signal<ProjectileTarget>::Callback::FromLambda(
            [this](ProjectileTarget t) { reported.push_back(t.TargetType); }));
        return reports;
    }
    // Copies that are switched off can remain children of the group, so being a child is not
    // enough to count. Copies of different templates in the same pool are counted together.
    static int ActiveCopies(const std::string& pool) {
        int active = 0;
        engine::Transform* group = platform::spawnpool::SpawnPools::Get(pool)->Group();
        for (std::size_t i = 0; i < group->ChildCount(); ++i)
            if (group->GetChild(i)->GetSceneObject()->ActiveSelf()) ++active;
        return active;
    }
    std::vector<ProjectileTargetType> reported;
};

// No frame is stepped between firing and reading the position, so the move belongs to the firing
// itself: 15 units per second over one step of 0.02 s is 0.3.
TEST_F(ProjectileTest, AStraightShotHasMovedOneStepBeforeTheFirstPhysicsStepAndDrawsItsVisualAtItsHeight) {
    RangedWeapon* weapon = MakeShooter();
    const engine::Vector3 origin = weapon->AttackRootFloorPosition();
    AProjectile* shot = Fire(weapon);
    ASSERT_NE(shot, nullptr);
    const engine::Vector3 p = shot->GetTransform()->Position();
    EXPECT_NEAR(p.y - origin.y, 15.0f * engine::Time::FixedDeltaTime(), 1e-4f);

    // An offset of 2 lifts the visual by half of it, 1, and lowers its z by the full 2, while x
    // stays. The position of the shot itself is not part of this.
    shot->PerspectiveHeightOffset = 2.0f;
    shot->UpdateVisualPosition();
    const engine::Vector3 v = shot->visual->GetTransform()->Position();
    EXPECT_NEAR(v.x, p.x, 1e-4f);
    EXPECT_NEAR(v.y, p.y + 1.0f, 1e-4f);
    EXPECT_NEAR(v.z, p.z - 2.0f, 1e-4f);
}

// Without a delay the collider comes on after exactly 2 frames. A delay of 0.1 s is 5 frames more,
// so about 7 in all, and the range of 6 to 8 leaves one frame either way for rounding.
TEST_F(ProjectileTest, TheColliderIsArmedAfterTwoFrameEndsAndTheDelayWithTheOwnerIgnored) {
    struct Case {
        float delay;
        int minFrames, maxFrames;
    };
    // Two frame ends, then the delay counted from the second.
    for (const Case& c : {Case{0.0f, 2, 2}, Case{0.1f, 6, 8}}) {
        // A template of its own: the pool hands out copies made earlier otherwise.
        projectileTemplate = MakeProjectileTemplate("Arrow" + std::to_string(c.delay));
        projectileTemplate->GetComponent<AProjectile>()->colliderDelay = c.delay;
        RangedWeapon* weapon = MakeShooter();
        auto* own = shooter->GetSceneObject()->AddComponent<engine::BoxCollider2D>();
        shooter->SetAllOwnColliders({own});
        // Given known values first, because the arming makes a cast of its own and has to leave
        // these world-wide settings as it found them.
        engine::Physics2D::SetQueriesHitTriggers(false);
        engine::Physics2D::SetQueriesStartInColliders(false);
        AProjectile* shot = Fire(weapon);
        engine::Collider2D* collider = shot->Collider();
        ASSERT_NE(collider, nullptr);
        int frames = 0;
        // The limit of 20 frames lets a collider that never comes on fail the range check below
        // instead of hanging the test.
        while (!collider->Enabled() && frames < 20) {
            Frames(1);
            ++frames;
        }
        EXPECT_GE(frames, c.minFrames) << "delay " << c.delay;
        EXPECT_LE(frames, c.maxFrames) << "delay " << c.delay;
        EXPECT_TRUE(engine::Physics2D::GetIgnoreCollision(*collider, *own));
        EXPECT_FALSE(engine::Physics2D::QueriesHitTriggers()) << "the query settings are put back";
        EXPECT_FALSE(engine::Physics2D::QueriesStartInColliders());
        weapon->BulletManager()->DestroyBullets();
    }
}

// A shot that ends (a hit, the room's end) while its arming still waits keeps its collider off: the
// waits end with it, at the first or the second frame end, or during the delay.
TEST_F(ProjectileTest, AShotEndedWhileArmingKeepsItsColliderOff) {
    // Ending after 0, 1 and 3 frames falls before the first frame end, between the two, and inside
    // the delay that follows the second.
    for (const int framesBeforeTheEnd : {0, 1, 3}) {
        // A trail keeps the ended shot out for a while before it goes back to the pool.
        projectileTemplate = MakeProjectileTemplate("EndedArrow" + std::to_string(framesBeforeTheEnd), 0.5f);
        projectileTemplate->GetComponent<AProjectile>()->colliderDelay = 0.1f;
        RangedWeapon* weapon = MakeShooter();
        AProjectile* shot = Fire(weapon);
        engine::Collider2D* collider = shot->Collider();
        ASSERT_NE(collider, nullptr);
        Frames(framesBeforeTheEnd);
        // The collider must still be off at this point, otherwise the case would say nothing about
        // an interrupted arming.
        ASSERT_FALSE(collider->Enabled()) << framesBeforeTheEnd;
        shot->PrepareDestroy();
        ASSERT_TRUE(shot->IsActiveAndEnabled()) << framesBeforeTheEnd;
        // Twelve frames are 0.24 s. That is longer than the 7 or so a full arming takes, and
        // shorter than the trail's 0.5 s, so the shot is watched while it is still out and could
        // still be armed.
        for (int frame = 0; frame < 12; ++frame) {
            Frames(1);
            EXPECT_FALSE(collider->Enabled()) << "ended after " << framesBeforeTheEnd << ", frame " << frame;
        }
        weapon->BulletManager()->DestroyBullets();
    }
}

// A shooter whose own colliders include one on a child hidden before it ever woke (a protector ball
// that is off): the shot ignores the others, arms once and says nothing.
TEST_F(ProjectileTest, AnOwnColliderThatNeverWokeIsLeftOutOfTheArming) {
    projectileTemplate = MakeProjectileTemplate("HiddenOwnArrow");
    projectileTemplate->GetComponent<AProjectile>()->colliderDelay = 0.1f;
    RangedWeapon* weapon = MakeShooter();
    auto* own = shooter->GetSceneObject()->AddComponent<engine::BoxCollider2D>();
    engine::Collider2D* asleep = nullptr;
    {
        // By the end of this scope the child is already switched off, so its collider has never
        // woken, which is the state under test.
        engine::ConstructionBatch batch;
        engine::SceneObject* hidden = engine::SceneObject::Create("HiddenBall");
        hidden->GetTransform()->SetParent(shooter->GetTransform(), false);
        hidden->SetActive(false);
        asleep = hidden->AddComponent<engine::CircleCollider2D>();
    }
    // The sleeping collider stands first, so leaving it out must not cost the one behind it its
    // turn.
    shooter->SetAllOwnColliders({asleep, own});
    // Started before the firing, so that messages from the whole arming are caught.
    engine::LogCapture log;
    AProjectile* shot = Fire(weapon);
    engine::Collider2D* collider = shot->Collider();
    ASSERT_NE(collider, nullptr);
    Frames(1);
    EXPECT_FALSE(collider->Enabled()) << "the delay holds it off after the arming cast";
    // Counts on from the frame stepped above.
    int frames = 1;
    while (!collider->Enabled() && frames < 20) {
        Frames(1);
        ++frames;
    }
    EXPECT_LE(frames, 8);
    EXPECT_TRUE(engine::Physics2D::GetIgnoreCollision(*collider, *own));
    // gtest evaluates the streamed message only when the check fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().message;
    weapon->BulletManager()->DestroyBullets();
}

// Each case puts a small obstacle right at the muzzle and then asks the physics world whether that
// pair of colliders is ignored. Without such a rule a shot fired along a wall would end on it at
// once.
TEST_F(ProjectileTest, TheArmingCastLetsTheShotPassMuzzleObstaclesThatDoNotFaceTheShooter) {
    struct Case {
        const char* name;
        engine::Vector3 direction;
        bool ignored;
    };
    // The shooter faces up: an obstacle met head-on by an upward shot faces it and keeps colliding;
    // the side of one met by a shot to the right does not face it and is passed.
    for (const Case& c : {Case{"up", engine::Vector3(0.0f, 1.0f, 0.0f), false},
                          Case{"right", engine::Vector3(1.0f, 0.0f, 0.0f), true}}) {
        projectileTemplate = MakeProjectileTemplate(std::string("Arrow-") + c.name);
        projectileTemplate->GetComponent<AProjectile>()->colliderInitIgnoreMask = engine::LayerMask(1 << WallLayer);
        RangedWeapon* weapon = MakeShooter();
        const engine::Vector3 origin = weapon->AttackRootFloorPosition();
        AProjectile* shot = Fire(weapon, origin + c.direction * 10.0f);
        // By the first frame end the shot has made one more step; the obstacle's face lies just within
        // the cast's reach from there.
        const engine::Vector3 atCast = shot->GetTransform()->Position() + c.direction * (15.0f * 0.02f);
        // The obstacle is 0.5 wide, so its near face is 0.4 - 0.25 = 0.15 ahead of the point where
        // the cast starts.
        engine::BoxCollider2D* obstacle = MakeWall(atCast + c.direction * 0.4f, engine::Vector2(0.5f, 0.5f));
        Frames(2);
        ASSERT_TRUE(shot->Collider()->Enabled());
        EXPECT_EQ(engine::Physics2D::GetIgnoreCollision(*shot->Collider(), *obstacle), c.ignored) << c.name;
        weapon->BulletManager()->DestroyBullets();
    }
}

// Ignored pairs are kept by the physics world between two colliders, and a pooled shot keeps its
// collider. What one arming ignored would therefore hold in the next flight too, unless it is
// undone.
TEST_F(ProjectileTest, APooledShotFiredAgainForgetsWhatItsLastArmingIgnored) {
    projectileTemplate->GetComponent<AProjectile>()->colliderInitIgnoreMask = engine::LayerMask(1 << WallLayer);
    RangedWeapon* first = MakeShooter();
    // Kept aside because the second MakeShooter puts another unit into `shooter`.
    TestUnit* firstShooter = shooter;
    auto* firstOwn = firstShooter->GetSceneObject()->AddComponent<engine::BoxCollider2D>();
    firstShooter->SetAllOwnColliders({firstOwn});
    // A shot to the right passes the side of an obstacle at the muzzle (see the arming cast's test).
    const engine::Vector3 right(1.0f, 0.0f, 0.0f);
    AProjectile* shot = Fire(first, first->AttackRootFloorPosition() + right * 10.0f);
    ASSERT_NE(shot, nullptr);
    const engine::Vector3 atCast = shot->GetTransform()->Position() + right * (15.0f * 0.02f);
    engine::BoxCollider2D* obstacle = MakeWall(atCast + right * 0.4f, engine::Vector2(0.5f, 0.5f));
    Frames(2);
    engine::Collider2D* collider = shot->Collider();
    // Both pairs must really be ignored now, or finding them not ignored later would prove
    // nothing.
    ASSERT_TRUE(engine::Physics2D::GetIgnoreCollision(*collider, *obstacle));
    ASSERT_TRUE(engine::Physics2D::GetIgnoreCollision(*collider, *firstOwn));
    first->BulletManager()->DestroyBullets();

    // The same copy, fired straight up by another shooter far from the obstacle, meets both again.
    RangedWeapon* second = MakeShooter();
    // Far enough away that the second arming cast cannot reach the old obstacle and ignore it
    // anew.
    shooter->GetTransform()->SetPosition(engine::Vector3(-20.0f, -20.0f, 0.0f));
    auto* secondOwn = shooter->GetSceneObject()->AddComponent<engine::BoxCollider2D>();
    shooter->SetAllOwnColliders({secondOwn});
    AProjectile* again = Fire(second, second->AttackRootFloorPosition() + engine::Vector3(0.0f, 10.0f, 0.0f));
    ASSERT_EQ(again, shot) << "the pool hands out the copy that came back";
    Frames(2);
    EXPECT_FALSE(engine::Physics2D::GetIgnoreCollision(*collider, *obstacle));
    EXPECT_FALSE(engine::Physics2D::GetIgnoreCollision(*collider, *firstOwn));
    EXPECT_TRUE(engine::Physics2D::GetIgnoreCollision(*collider, *secondOwn));
    second->BulletManager()->DestroyBullets();
}

// Each log entry holds the state at the moment its modifier ran. "marked" shows that the default
// modifier came before the list, and hits=0 in both entries shows that the damage came after it.
TEST_F(ProjectileTest, TheChainRunsTheDefaultModifierThenTheListThenTheFormula) {
    std::vector<std::string> log;
    TestUnit* target = nullptr;
    // The default modifier leaves the unit layer out, so it marks the contact.
    level.enemyModifierMask = engine::LayerMask(1 << WallLayer);
    projectileTemplate->GetComponent<AProjectile>()->defaultCollisionMask = engine::LayerMask(1 << UnitLayer);
    // Made before the weapon, because the modifiers copy this pointer when the weapon is set up;
    // made later, they would hold null.
    target = MakeTarget(engine::Vector3(0.0f, 3.0f, 0.0f));
    RangedWeapon* weapon = MakeShooter<RangedWeapon>("", [&](RangedWeapon& w) {
        w.HitModifiers.push_back(std::make_shared<LoggingModifier>("first", log, target));
        w.HitModifiers.push_back(std::make_shared<LoggingModifier>("second", log, target));
    });
    weapon->SetupWeapon(10.0f);
    Fire(weapon);
    Frames(30);
    EXPECT_EQ(log, (std::vector<std::string>{"first:marked:hits=0", "second:marked:hits=0"}));
    ASSERT_EQ(target->hits.size(), 1u);
    EXPECT_FALSE(weapon->BulletManager()->AnyProjectilesActive()) << "the hit ended the flight";
}

// The first half flies the shot through a unit whose layer its mask leaves out: no report, no hit,
// and the flight goes on. The second half marks the shot as ending and then hands it a target that
// would otherwise count.
TEST_F(ProjectileTest, AContactOutsideTheMaskOrDuringDestructionDoesNothing) {
    TestUnit* stranger = MakeTarget(engine::Vector3(0.0f, 2.0f, 0.0f), 100.0f, OtherLayer);
    RangedWeapon* weapon = MakeShooter();
    AProjectile* shot = Fire(weapon);
    Reports(shot);
    Frames(20);
    EXPECT_TRUE(reported.empty());
    EXPECT_TRUE(stranger->hits.empty());
    EXPECT_FALSE(shot->IsBeingDestroyed());

    TestUnit* target = MakeTarget(engine::Vector3(0.0f, 0.0f, 0.0f));
    shot->PrepareDestroy();
    // Called directly, so the result does not depend on whether the physics would still deliver a
    // contact to an ending shot.
    shot->OnHit(target->GetSceneObject()->GetComponent<engine::Collider2D>());
    EXPECT_TRUE(reported.empty());
    EXPECT_TRUE(target->hits.empty());
}

// A dodge chance of 100 makes the outcome certain. The contact is still reported and the poison
// still lands; what the dodge cancels is the hit, its effect and the end of the shot.
TEST_F(ProjectileTest, ADodgeRunsTheModifiersButDealsNothingSpawnsNothingAndTheShotFliesOn) {
    projectileTemplate->GetComponent<AProjectile>()->hitParticles = MakeSplashTemplate("Spark");
    TestUnit* target = MakeTarget(engine::Vector3(0.0f, 3.0f, 0.0f));
    target->defense.SetDodgeChance(100.0f);
    RangedWeapon* weapon = MakeShooter<RangedWeapon>("", [](RangedWeapon& w) {
        auto poison = std::make_shared<ProjectilePoisonModifier>();
        poison->damagePercentage = 10.0f;
        w.HitModifiers.push_back(poison);
    });
    weapon->SetupWeapon(10.0f);
    AProjectile* shot = Fire(weapon);
    Reports(shot);
    Frames(20);
    EXPECT_EQ(reported, (std::vector<ProjectileTargetType>{ProjectileTargetType::Damageable}));
    EXPECT_TRUE(target->hits.empty());
    EXPECT_TRUE(target->IsPoisoned()) << "the modifier ran";
    EXPECT_EQ(ActiveCopies(Pools::EnemyHitsPoolID), 0);
    EXPECT_FALSE(shot->IsBeingDestroyed());

    level.levelCleared.Dispatch();
    // 50 frames are 1 s, beyond the 0.82 s by which the room clear test below sees an untouched
    // shot explode.
    Frames(50);
    EXPECT_FALSE(shot->IsBeingDestroyed()) << "a shot that touched a damageable does not explode";
}

// One contact gives two reports in a fixed order, the damageable first and then the wall.
TEST_F(ProjectileTest, ADamageableOnAWallLayerReportsBoth) {
    MakeTarget(engine::Vector3(0.0f, 3.0f, 0.0f), 100.0f, WallLayer);
    AProjectile* shot = Fire(MakeShooter());
    Reports(shot);
    Frames(20);
    EXPECT_EQ(reported,
              (std::vector<ProjectileTargetType>{ProjectileTargetType::Damageable, ProjectileTargetType::Wall}));
}

TEST_F(ProjectileTest, AtTheRoomClearAFlyingShotExplodesWithItsWallEffectWithinHalfASecondOrSo) {
    projectileTemplate->GetComponent<AProjectile>()->wallHitParticle = MakeSplashTemplate("Dust");
    AProjectile* shot = Fire(MakeShooter());
    Frames(2);
    level.levelCleared.Dispatch();
    // The two checks enclose the delay: the shot still flies after 0.38 s and has ended by 0.82 s.
    Frames(19); // 0.38 s
    EXPECT_FALSE(shot->IsBeingDestroyed());
    Frames(22); // 0.82 s
    EXPECT_TRUE(shot->IsBeingDestroyed());
    // No target or wall was placed in its way, so the one active effect comes from the explosion.
    EXPECT_EQ(ActiveCopies(Pools::EnemyHitsPoolID), 1);
}

TEST_F(ProjectileTest, AShotWhoseTrailsLastFiveSecondsReturnsToThePoolAfterTwo) {
    // The trail would ask for 5 s, but the wait is capped at 2.
    projectileTemplate = MakeProjectileTemplate("Comet", 5.0f);
    MakeWall(engine::Vector3(0.0f, 3.0f, 0.0f), engine::Vector2(10.0f, 1.0f));
    RangedWeapon* weapon = MakeShooter();
    AProjectile* shot = Fire(weapon);
    EXPECT_FLOAT_EQ(shot->DestroyWaitTime(), 2.0f);
    // Stops on the frame in which the shot ends, since the two seconds count from there.
    for (int i = 0; i < 30 && !shot->IsBeingDestroyed(); ++i) Frames(1);
    ASSERT_TRUE(shot->IsBeingDestroyed());
    // 95 frames leave the shot out at 1.9 s; the ten that follow pass the limit, at 2.1 s.
    Frames(95); // 1.9 s
    EXPECT_TRUE(weapon->BulletManager()->AnyProjectilesActive());
    Frames(10);
    EXPECT_FALSE(weapon->BulletManager()->AnyProjectilesActive());
    EXPECT_FALSE(shot->GetSceneObject()->ActiveSelf());
}

// At its end a shot switches off the plain parts of its visual at once, and a pooled shot fired again
// switches them back on; a part the template keeps off stays off throughout.
TEST_F(ProjectileTest, TheVisualsPlainPartsGoOffAtTheEndAndBackOnWhenFiredAgainButAnOffPartStaysOff) {
    projectileTemplate = MakeProjectileTemplate("Glowing");
    engine::Transform* visual = projectileTemplate->GetTransform()->Find("Visual");
    ASSERT_NE(visual, nullptr);
    for (const char* name : {"Glow", "Spare"}) {
        engine::SceneObject* part = engine::SceneObject::Create(name);
        part->GetTransform()->SetParent(visual, false);
        part->SetActive(std::string(name) == "Glow");
    }
    MakeWall(engine::Vector3(0.0f, 3.0f, 0.0f), engine::Vector2(10.0f, 1.0f));
    RangedWeapon* weapon = MakeShooter();
    // Finds the part by name within the given shot, since a fired copy has parts of its own, apart
    // from the template's. Both names must exist, as nothing is checked for null.
    const auto part = [](AProjectile* shot, const char* name) {
        return shot->GetTransform()->Find("Visual")->Find(name)->GetSceneObject();
    };
    AProjectile* shot = Fire(weapon);
    EXPECT_TRUE(part(shot, "Glow")->ActiveSelf());
    EXPECT_FALSE(part(shot, "Spare")->ActiveSelf());
    for (int i = 0; i < 30 && !shot->IsBeingDestroyed(); ++i) Frames(1);
    ASSERT_TRUE(shot->IsBeingDestroyed());
    EXPECT_FALSE(part(shot, "Glow")->ActiveSelf());
    // 1.2 s give the ended shot time to return to the pool; if it were still out, the next firing
    // would get another copy.
    Frames(60);
    AProjectile* again = Fire(weapon);
    ASSERT_EQ(again, shot) << "the pool hands the same shot out again";
    EXPECT_TRUE(part(again, "Glow")->ActiveSelf());
    EXPECT_FALSE(part(again, "Spare")->ActiveSelf());
}

// The shake depends on the weapon's flag and not on damage, so the dodged contact shakes as well,
// although that shot flies on.
TEST_F(ProjectileTest, EachContactShakesTheCameraWithTheShotsPresetWhenItsWeaponShakesEvenOnADodge) {
    engine::CameraShake* shaker = engine::SceneObject::Create("Camera")->AddComponent<engine::CameraShake>();
    level.shaker = shaker;
    struct Case {
        const char* name;
        bool weaponShakes;
        bool dodge;
        std::size_t shakes;
    };
    for (const Case& c :
         {Case{"shaking", true, false, 1}, Case{"still", false, false, 0}, Case{"dodged", true, true, 1}}) {
        projectileTemplate = MakeProjectileTemplate(std::string("Arrow-") + c.name);
        const auto preset = engine::CameraShakePreset::Create(c.name, 0.2f, 0.1f, 10.0f);
        projectileTemplate->GetComponent<AProjectile>()->cameraShakePreset = preset;
        TestUnit* target = MakeTarget(engine::Vector3(0.0f, 3.0f, 0.0f));
        if (c.dodge) target->defense.SetDodgeChance(100.0f);
        RangedWeapon* weapon = MakeShooter<RangedWeapon>("", [&](RangedWeapon& w) { w.shakeCamera = c.weaponShakes; });
        weapon->SetupWeapon(10.0f);
        // The records pile up over the cases, so each case is judged by the difference.
        const std::size_t before = shaker->Records().size();
        AProjectile* shot = Fire(weapon);
        Frames(20);
        ASSERT_EQ(shaker->Records().size() - before, c.shakes) << c.name;
        if (c.shakes > 0) {
            EXPECT_EQ(shaker->Records().back().preset, preset) << c.name;
        }
        EXPECT_EQ(shot->IsBeingDestroyed(), !c.dodge) << c.name;
        // Needed above all after the dodge, whose shot is still flying when the next case starts.
        weapon->BulletManager()->DestroyBullets();
        target->GetSceneObject()->SetActive(false);
    }
}

// Runs the same hit twice with the same colours and size on the shot, once with the default
// particle and once without. In the second run they must be left unused.
TEST_F(ProjectileTest, TheHitEffectTakesTheShotsColoursAndSizeOnlyWithTheDefaultParticle) {
    const engine::Color sprite(1.0f, 0.0f, 0.0f, 1.0f);
    const engine::Color sparkle(0.0f, 0.0f, 1.0f, 0.5f);
    for (const bool useDefault : {true, false}) {
        const std::string name = useDefault ? "Tinted" : "Plain";
        engine::SceneObject* effect = engine::SceneObject::Create(name);
        // The effect serves as a template and is off, so the search for active copies below cannot
        // be met by the template itself.
        effect->SetActive(false);
        auto* look = effect->AddComponent<HitEffect>();
        look->SpriteColor = effect->AddComponent<engine::SpriteRenderer>();
        engine::SceneObject* glint = engine::SceneObject::Create("Glint");
        glint->GetTransform()->SetParent(effect->GetTransform(), false);
        look->SparkleColor = glint->AddComponent<engine::SpriteRenderer>();
        projectileTemplate = MakeProjectileTemplate("Arrow-" + name);
        auto* shotTemplate = projectileTemplate->GetComponent<AProjectile>();
        shotTemplate->hitParticles = effect;
        shotTemplate->useDefaultParticle = useDefault;
        shotTemplate->particleSize = 2.5f;
        shotTemplate->particleSpriteColor = sprite;
        shotTemplate->particleSparkleColor = sparkle;
        TestUnit* target = MakeTarget(engine::Vector3(0.0f, 3.0f, 0.0f));
        RangedWeapon* weapon = MakeShooter();
        Fire(weapon);
        Frames(20);
        ASSERT_EQ(target->hits.size(), 1u) << name;

        HitEffect* spawned = nullptr;
        engine::Transform* group = platform::spawnpool::SpawnPools::Get(Pools::EnemyHitsPoolID)->Group();
        for (std::size_t i = 0; i < group->ChildCount(); ++i) {
            engine::SceneObject* copy = group->GetChild(i)->GetSceneObject();
            // The group can hold effects from both passes. rfind(name, 0) == 0 is true when the
            // copy's name begins with this pass's name, whatever follows it.
            if (copy->ActiveSelf() && copy->Name().rfind(name, 0) == 0) spawned = copy->GetComponent<HitEffect>();
        }
        ASSERT_NE(spawned, nullptr) << name;
        // Without the default particle the effect keeps the look of its own template: white
        // sprites at scale 1.
        const engine::Color expectedSprite = useDefault ? sprite : engine::Color::White();
        const engine::Color expectedSparkle = useDefault ? sparkle : engine::Color::White();
        const float expectedSize = useDefault ? 2.5f : 1.0f;
        EXPECT_EQ(spawned->SpriteColor->GetColor(), expectedSprite) << name;
        EXPECT_EQ(spawned->SparkleColor->GetColor(), expectedSparkle) << name;
        EXPECT_EQ(spawned->GetTransform()->LocalScale(), engine::Vector3(expectedSize, expectedSize, expectedSize))
            << name;
        // Switched off, because the second pass puts its target in the same place.
        target->GetSceneObject()->SetActive(false);
    }
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
