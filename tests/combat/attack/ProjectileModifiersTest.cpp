/*
 * Puts the hit modifiers of projectiles through real contacts and checks where a shot turns, what
 * becomes of its damage and whether it survives. Some tests hand a collider straight to ModifyHit
 * on a bare projectile that stands still, so the effect of a single call can be read; others fire
 * a pooled shot from a weapon and step frames until the physics brings the contacts. Both kinds
 * share the fixture's fake level, whose lists say which enemies exist, which are unseen and which
 * questions were asked. Where survival is checked by a direct call, ShouldDestroy is set to true
 * first, because a modifier keeps a shot by clearing it.
 */
#include "combat/attack/HeadshotModifier.h"
#include "combat/attack/PierceModifier.h"
#include "combat/attack/RicochetModifier.h"
#include "combat/attack/SpellBurnModifier.h"
#include "combat/attack/SpellLightningModifier.h"
#include "combat/attack/SpellPoisonModifier.h"
#include "combat/attack/WallBounceModifier.h"
#include "combat/units/Enemy.h"

#include "tests/combat/support/ProjectileFixture.h"

#include "engine/core/Random.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Physics2D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// A projectile that stands where it is put.
class StillProjectile : public AProjectile {};

// Adds to the shared fixture what the direct calls need, a ready enemy and a projectile without a
// weapon, and the list that CountWalls fills. gtest builds a new fixture object for each test, so
// `reported` starts empty every time.
class ProjectileModifiersTest : public ProjectileFixture {
protected:
    // A ready enemy of the room, with its collider on the unit layer; the fake's closest-enemy rule
    // sees it.
    Enemy* EnemyAt(engine::Vector3 at, float health = 100.0f) {
        Enemy* enemy = Make<Enemy>();
        enemy->GetSceneObject()->SetLayer(UnitLayer);
        enemy->GetTransform()->SetPosition(at);
        enemy->GetSceneObject()->AddComponent<engine::BoxCollider2D>()->SetSize(engine::Vector2(1.0f, 1.0f));
        // Maximum and current health get the same value, so the enemy starts at full health.
        enemy->SetMaxHealth(health);
        enemy->SetCurrentHealth(health);
        enemy->SetReady(true);
        // The list keeps what earlier loop passes added, which is why the table test below empties
        // it for each case.
        level.enemies.push_back(enemy);
        return enemy;
    }
    // Asks for the base type Collider2D, so it finds whichever shape the unit carries. The unit
    // must not be null.
    static engine::Collider2D* ColliderOf(Unit* unit) {
        return unit->GetSceneObject()->GetComponent<engine::Collider2D>();
    }

    // A bare projectile at the origin facing up, with an attack of 10.
    AProjectile* BareProjectile() {
        // No weapon or pool prepares this shot, so its base damage and defaults are set by hand.
        engine::SceneObject* object = engine::SceneObject::Create("Shot");
        auto* projectile = object->AddComponent<StillProjectile>();
        projectile->AttackInfo().SetBaseDamage(10.0f);
        projectile->SetDefaults();
        return projectile;
    }

    // Records the target type of each Destroyed report, walls or not. The signal also fires on
    // contacts that the shot survives: the corridor test gets eight reports before the shot ends.
    // The lambda holds the fixture itself, so it has to be alive whenever the shot reports.
    void CountWalls(AProjectile* shot) {
        shot->Destroyed.AddListener(base::signals::Signal<ProjectileTarget>::Callback::FromLambda(
            [this](ProjectileTarget t) { reported.push_back(t.TargetType); }));
    }
    std::vector<ProjectileTargetType> reported;
};

// Each case makes one contact with a target and has one other enemy to turn to. A contact can
// count without a turn: with the next enemy 4 away the counter still goes from 1 to 2, the
// multiplier falls to 0.5 and the target is remembered, while heading and destroy mark stay. Just
// two cases leave everything as it was: no reflections allowed, and the same target again.
TEST_F(ProjectileModifiersTest, RicochetTurnsOnlyForANewTargetWithANextEnemyInsideTheSquaredThreshold) {
    struct Case {
        const char* name;
        int maxReflections;
        int counterBefore; // from 1 on, a contact is reduced
        bool sameTargetAsLast;
        engine::Vector3 next;
        bool turns;
    };
    // The threshold 10 is compared with the squared distance: 16 is not below it, 9 is.
    const Case cases[] = {
        {"no reflections allowed", 0, 0, false, engine::Vector3(3.0f, 0.0f, 0.0f), false},
        {"the same target again", 5, 1, true, engine::Vector3(3.0f, 0.0f, 0.0f), false},
        {"next enemy 4 away", 5, 1, false, engine::Vector3(4.0f, 0.0f, 0.0f), false},
        {"next enemy 3 away", 5, 1, false, engine::Vector3(3.0f, 0.0f, 0.0f), true},
        {"next enemy up and left", 5, 1, false, engine::Vector3(-2.0f, 2.0f, 0.0f), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the enemy 3 away from the second case would still be listed in the third,
        // which expects nobody within the threshold.
        level.enemies.clear();
        Enemy* target = EnemyAt(engine::Vector3(0.0f, 0.5f, 0.0f));
        EnemyAt(c.next);
        driver.Step();
        AProjectile* projectile = BareProjectile();
        projectile->UnitReflectionCounter = c.counterBefore;
        // Marked as if the contact were about to end the shot, so a cleared flag afterwards comes
        // from the modifier.
        projectile->ShouldDestroy = true;
        if (c.sameTargetAsLast) projectile->LastDamagedObj = target;
        RicochetModifier ricochet;
        ricochet.SetMaxReflections(c.maxReflections);
        ricochet.SetDamageReductionPercentage(50.0f);
        const int countBefore = projectile->UnitReflectionCounter;
        ricochet.ModifyHit(ColliderOf(target), *projectile);

        const engine::Vector3 up = projectile->GetTransform()->Up();
        if (c.turns) {
            // The projectile stands at the origin, so the enemy's position is also the direction
            // to it. For (-2, 2, 0) the squared distance is 8, under 10, and the heading is about
            // (-0.707, 0.707, 0).
            const engine::Vector3 heading = c.next.Normalized();
            EXPECT_NEAR(up.x, heading.x, 1e-4f);
            EXPECT_NEAR(up.y, heading.y, 1e-4f);
            // The turn must be about z alone. A rotation that tipped the shot around x or y could
            // pass the two checks above and still leave the plane of the game.
            const engine::Vector3 euler = projectile->GetTransform()->EulerAngles();
            EXPECT_NEAR(euler.x, 0.0f, 1e-3f);
            EXPECT_NEAR(euler.y, 0.0f, 1e-3f);
            EXPECT_FALSE(projectile->ShouldDestroy);
        } else {
            EXPECT_NEAR(up.y, 1.0f, 1e-5f) << "no turn";
            EXPECT_TRUE(projectile->ShouldDestroy);
        }
        const bool nothingAtAll = c.maxReflections == 0 || c.sameTargetAsLast;
        EXPECT_EQ(projectile->UnitReflectionCounter, nothingAtAll ? countBefore : countBefore + 1);
        EXPECT_FLOAT_EQ(projectile->AttackInfo().DamageMultiplier(), nothingAtAll ? 1.0f : 0.5f);
        // Three outcomes in one expression: a shot without reflections still has null, a repeated
        // contact keeps the target set beforehand, and a counted contact stores the new one.
        EXPECT_EQ(projectile->LastDamagedObj,
                  static_cast<IDamageble*>(nothingAtAll && !c.sameTargetAsLast ? nullptr : target));
    }
}

// The first contact costs nothing and each later one multiplies by 0.5. With three reflections
// allowed, the fourth contact is still reduced, to 0.125, but the shot keeps its destroy mark.
TEST_F(ProjectileModifiersTest, RicochetReductionCompoundsFromTheSecondTargetAndReachesTheLastOfTheChain) {
    std::vector<Enemy*> targets;
    for (int i = 0; i < 4; ++i) targets.push_back(EnemyAt(engine::Vector3(static_cast<float>(i), 0.0f, 0.0f)));
    driver.Step();
    AProjectile* projectile = BareProjectile();
    RicochetModifier ricochet;
    ricochet.SetMaxReflections(3);
    ricochet.SetDamageReductionPercentage(50.0f);
    std::vector<float> multipliers;
    std::vector<bool> kept;
    // The projectile does not move between the calls, so the next enemy in line is at a squared
    // distance of 1, then 4, then 9, still below the threshold of 10.
    for (Enemy* target : targets) {
        // Set again for each contact, because the call before has cleared it.
        projectile->ShouldDestroy = true;
        ricochet.ModifyHit(ColliderOf(target), *projectile);
        multipliers.push_back(projectile->AttackInfo().DamageMultiplier());
        kept.push_back(!projectile->ShouldDestroy);
    }
    EXPECT_EQ(multipliers, (std::vector<float>{1.0f, 0.5f, 0.25f, 0.125f}));
    EXPECT_EQ(kept, (std::vector<bool>{true, true, true, false})) << "the fourth target ends the chain";
    // Three entries for four contacts: the one that ends the chain is not recorded.
    EXPECT_EQ(projectile->DamagedEnemies.size(), 3u);
}

// Three of the four enemies are ruled out for different reasons: one is being hit, one is unseen,
// one is not ready. The last two stand 1 away, nearer than the remaining enemy 2 below, so if
// either rule failed the shot would turn sideways instead of down.
TEST_F(ProjectileModifiersTest, RicochetAsksForTheClosestEnemyNotHitYetFromTheProjectile) {
    Enemy* first = EnemyAt(engine::Vector3(0.0f, 0.5f, 0.0f));
    Enemy* hidden = EnemyAt(engine::Vector3(1.0f, 0.0f, 0.0f));
    Enemy* dead = EnemyAt(engine::Vector3(-1.0f, 0.0f, 0.0f));
    EnemyAt(engine::Vector3(0.0f, -2.0f, 0.0f));
    level.unseen = {hidden};
    dead->SetReady(false);
    driver.Step();
    AProjectile* projectile = BareProjectile();
    RicochetModifier ricochet;
    ricochet.ModifyHit(ColliderOf(first), *projectile);
    // One contact asks the level exactly once. The last test of this file reads the same list to
    // show that nothing was asked.
    ASSERT_EQ(level.closestEnemyPositions.size(), 1u);
    const engine::Vector3 up = projectile->GetTransform()->Up();
    EXPECT_NEAR(up.y, -1.0f, 1e-4f) << "the one seen, ready enemy not hit yet: straight down";
}

// On the contact with `first` the ricochet passes to a copy from the pool, which turns to `side`,
// while the shot itself goes on up to `ahead`. With a base of 10, `first` and `side` take 10 each
// and end at 90; `ahead` is the shot's second pierced target and takes 10 x 0.5, ending at 95.
TEST_F(ProjectileModifiersTest, PierceWithRicochetSplitsACopyThatTurnsWhileTheHitterFliesOnStraight) {
    // The player character's shots: its manager holds both, so the next ricochet splits.
    projectileTemplate->GetComponent<AProjectile>()->defaultCollisionMask = engine::LayerMask(1 << UnitLayer);
    RangedWeapon* weapon = MakeShooter<RangedWeapon>("Player", [](RangedWeapon& w) {
        auto pierce = std::make_shared<PierceModifier>();
        pierce->SetDamageReductionPercentage(50.0f);
        w.HitModifiers.push_back(pierce);
        w.HitModifiers.push_back(std::make_shared<RicochetModifier>());
    });
    weapon->SetupWeapon(10.0f);
    Enemy* first = EnemyAt(engine::Vector3(0.0f, 3.0f, 0.0f));
    // Chosen so that this is the one enemy in reach at the split. From the underside of the first
    // box, at y 2.5, its squared distance is 4 + 2.25 = 6.25, below 10, while the enemy ahead is
    // at 5 x 5 = 25.
    Enemy* side = EnemyAt(engine::Vector3(2.0f, 4.0f, 0.0f));
    Enemy* ahead = EnemyAt(engine::Vector3(0.0f, 7.5f, 0.0f));
    MakeWall(engine::Vector3(0.0f, 12.0f, 0.0f), engine::Vector2(20.0f, 1.0f));
    driver.Step();
    AProjectile* shot = Fire(weapon);
    ASSERT_NE(shot, nullptr);
    // The flag is already set when the shot is fired, before it has touched anything.
    EXPECT_TRUE(shot->SplitToRicochet);

    AProjectile* copy = nullptr;
    // Stops on the frame in which the copy appears, so that its heading is read early in its
    // flight. The limit of 40 frames turns a split that never comes into a failed assertion
    // instead of an endless loop.
    for (int i = 0; i < 40 && copy == nullptr; ++i) {
        Frames(1);
        if (weapon->BulletManager()->ActiveProjectileCount() == 2) {
            engine::Transform* group = platform::spawnpool::SpawnPools::Get(Pools::PlayerProjectilesPoolID)->Group();
            for (std::size_t c = 0; c < group->ChildCount(); ++c) {
                // Each child of the group is expected to carry an AProjectile, as the result is
                // used without a null check. The group can also hold copies that are switched off,
                // hence the question about ActiveSelf.
                auto* p = group->GetChild(c)->GetSceneObject()->GetComponent<AProjectile>();
                if (p != shot && p->GetSceneObject()->ActiveSelf()) copy = p;
            }
        }
    }
    ASSERT_NE(copy, nullptr) << "the first contact split a copy off";
    EXPECT_EQ(first->CurrentHealth(), 90.0f);
    // The copy appears where this enemy was just hit. Remembering it keeps the copy from damaging
    // it a second time, which the last check of the test confirms.
    EXPECT_EQ(copy->UnitSplitBullet, static_cast<IDamageble*>(first));
    // Neither of the two can split again: the copy has lost its pierce, the shot its ricochet, and
    // the split flag is off in both.
    EXPECT_FALSE(copy->ShouldPierce);
    EXPECT_FALSE(copy->SplitToRicochet);
    EXPECT_FALSE(shot->ShouldRicochet);
    EXPECT_FALSE(shot->SplitToRicochet);
    // From a contact near y 2.5 the way to `side` is (2, 1.5), which normalizes to 0.8 in x. The
    // bound of 0.5 leaves room for the exact frame of the contact.
    const engine::Vector3 copyUp = copy->GetTransform()->Up();
    EXPECT_GT(copyUp.x, 0.5f) << "the copy turns to the enemy at the side";

    Frames(60);
    EXPECT_NEAR(shot->GetTransform()->Position().x, 0.0f, 1e-4f) << "the hitter never turned";
    // Shot and copy share one attack record, as the next test shows, so the order of the hits
    // matters. The copy has a little over 2 units to fly and the shot 4.5, so the copy deals its
    // full 10 before the shot's second contact halves the multiplier.
    EXPECT_EQ(ahead->CurrentHealth(), 95.0f) << "the hitter pierced on, at half damage";
    EXPECT_EQ(side->CurrentHealth(), 90.0f) << "the copy reached the side enemy at full damage";
    EXPECT_EQ(first->CurrentHealth(), 90.0f) << "the copy ignored the target it split from";
}

// Pierce takes 0 percent here, so the multiplier moves where the test writes it. The copy's 0.2 is
// seen by the shot; the shot's ModifyDamage(0.5) makes it 0.2 x 0.5 = 0.1, seen by the copy. Both
// then take 10 x 0.1 = 1 off an enemy's 100.
TEST_F(ProjectileModifiersTest, TheSplitCopySharesTheAttackRecordOfTheShotItSplitFrom) {
    projectileTemplate->GetComponent<AProjectile>()->defaultCollisionMask = engine::LayerMask(1 << UnitLayer);
    RangedWeapon* weapon = MakeShooter<RangedWeapon>("Player", [](RangedWeapon& w) {
        auto pierce = std::make_shared<PierceModifier>();
        pierce->SetDamageReductionPercentage(0.0f);
        w.HitModifiers.push_back(pierce);
        w.HitModifiers.push_back(std::make_shared<RicochetModifier>());
    });
    weapon->SetupWeapon(10.0f);
    EnemyAt(engine::Vector3(0.0f, 3.0f, 0.0f));
    Enemy* side = EnemyAt(engine::Vector3(2.0f, 4.0f, 0.0f));
    Enemy* ahead = EnemyAt(engine::Vector3(0.0f, 7.5f, 0.0f));
    driver.Step();
    AProjectile* shot = Fire(weapon);
    ASSERT_NE(shot, nullptr);

    AProjectile* copy = nullptr;
    for (int i = 0; i < 40 && copy == nullptr; ++i) {
        Frames(1);
        engine::Transform* group = platform::spawnpool::SpawnPools::Get(Pools::PlayerProjectilesPoolID)->Group();
        for (std::size_t c = 0; c < group->ChildCount(); ++c) {
            auto* p = group->GetChild(c)->GetSceneObject()->GetComponent<AProjectile>();
            if (p != shot && p->GetSceneObject()->ActiveSelf()) copy = p;
        }
    }
    ASSERT_NE(copy, nullptr);
    // A reduction on the split reaches the shot it split from, and the other way round.
    copy->AttackInfo().SetDamageMultiplier(0.2f);
    EXPECT_FLOAT_EQ(shot->AttackInfo().DamageMultiplier(), 0.2f);
    shot->ModifyDamage(0.5f);
    EXPECT_FLOAT_EQ(copy->AttackInfo().DamageMultiplier(), 0.1f);
    EXPECT_FLOAT_EQ(weapon->AttackInfo().DamageMultiplier(), 1.0f) << "the weapon's own record is apart";

    Frames(60);
    EXPECT_EQ(side->CurrentHealth(), 99.0f) << "the copy hit at 10 x 0.1";
    EXPECT_EQ(ahead->CurrentHealth(), 99.0f) << "and so did the shot";
}

// The first contact is free and each later one halves the damage, and the post uses up the free
// one although it has no health. From a base of 8 the targets therefore take 4, 2 and 1. The
// counter ends at 4, so the wall is not counted.
TEST_F(ProjectileModifiersTest, PierceKeepsTheShotThroughEveryNonWallContactAtHalvingDamage) {
    // An obstacle without health on a layer of the shot's mask, then three targets, then a wall.
    projectileTemplate->GetComponent<AProjectile>()->defaultCollisionMask =
        engine::LayerMask((1 << UnitLayer) | (1 << OtherLayer));
    RangedWeapon* weapon = MakeShooter<RangedWeapon>("", [](RangedWeapon& w) {
        auto pierce = std::make_shared<PierceModifier>();
        pierce->SetDamageReductionPercentage(50.0f);
        w.HitModifiers.push_back(pierce);
    });
    weapon->SetupWeapon(8.0f);
    engine::SceneObject* post = engine::SceneObject::Create("Post");
    // This layer has to be in the shot's mask. Otherwise the post would be passed without a
    // contact and the targets would take 8, 4 and 2.
    post->SetLayer(OtherLayer);
    post->GetTransform()->SetPosition(engine::Vector3(0.0f, 2.0f, 0.0f));
    post->AddComponent<engine::BoxCollider2D>()->SetSize(engine::Vector2(1.0f, 0.5f));
    std::vector<TestUnit*> targets;
    for (float y : {4.0f, 6.0f, 8.0f}) targets.push_back(MakeTarget(engine::Vector3(0.0f, y, 0.0f)));
    MakeWall(engine::Vector3(0.0f, 11.0f, 0.0f), engine::Vector2(20.0f, 1.0f));
    // Aimed well beyond the wall, so the flight is a straight line up through all the targets.
    AProjectile* shot = Fire(weapon, engine::Vector3(0.0f, 20.0f, 0.0f));
    // Soon enough after the firing to miss nothing, because the shot's collider is still off
    // during its first frames.
    CountWalls(shot);
    Frames(60);
    std::vector<float> dealt;
    for (TestUnit* t : targets) {
        // The shot passes right through a target, yet each one must be hit exactly once.
        ASSERT_EQ(t->hits.size(), 1u);
        dealt.push_back(t->hits[0].info.Damage());
    }
    // The post counted as the first contact: the targets are the second to fourth.
    EXPECT_EQ(dealt, (std::vector<float>{4.0f, 2.0f, 1.0f}));
    EXPECT_EQ(shot->UnitPierceCounter, 4);
    // Post and targets may report as well, so the wall is looked for in the last entry.
    EXPECT_EQ(reported.back(), ProjectileTargetType::Wall);
    EXPECT_TRUE(shot->IsBeingDestroyed()) << "pierce never acts on a wall";
}

// The inner faces are at y 2.5 and -2.5, and each bounce flips the heading between straight up and
// straight down. The modifier runs with its default limit, which allows eight bounces.
TEST_F(ProjectileModifiersTest, WallBounceReflectsOffTheCastNormalAndTheNinthWallEnds) {
    RangedWeapon* weapon = MakeShooter<RangedWeapon>(
        "", [](RangedWeapon& w) { w.HitModifiers.push_back(std::make_shared<WallBounceModifier>()); });
    // A corridor: the shot goes up and down between two walls.
    MakeWall(engine::Vector3(0.0f, 3.0f, 0.0f), engine::Vector2(10.0f, 1.0f));
    MakeWall(engine::Vector3(0.0f, -3.0f, 0.0f), engine::Vector2(10.0f, 1.0f));
    AProjectile* shot = Fire(weapon);
    CountWalls(shot);
    int frames = 0;
    // A crossing of 5 units at 15 per second takes about 17 frames, so nine walls need roughly
    // 150. The limit of 400 is shared with the second loop, as `frames` is not reset, and ends the
    // test if the shot escapes.
    while (reported.size() < 8 && frames < 400) {
        Frames(1);
        ++frames;
    }
    ASSERT_EQ(reported.size(), 8u);
    EXPECT_FALSE(shot->IsBeingDestroyed()) << "eight bounces";
    EXPECT_EQ(shot->ObstacleReflectionCounter, 8);
    while (reported.size() < 9 && frames < 400) {
        Frames(1);
        ++frames;
    }
    ASSERT_EQ(reported.size(), 9u);
    EXPECT_TRUE(shot->IsBeingDestroyed()) << "the ninth wall ends it";
}

// The modifier casts from the shot along its heading to find the wall's normal. Heading (0.707,
// 0.707) against the underside, whose normal is (0, -1), becomes (0.707, -0.707) and counts as one
// bounce. When the cast finds nothing, the heading and the counter stay, but the shot is kept all
// the same.
TEST_F(ProjectileModifiersTest, WallBounceTurnsByTheReflectionOrFliesOnUnturnedWhenTheCastMisses) {
    struct Case {
        const char* name;
        float heading; // degrees, Euler z
        engine::Vector2 expected;
        int bounces;
    };
    // A wall above; the shot stands just below it. Heading up-right (z −45) it meets the underside and
    // goes down-right; heading down (z 180) the cast finds nothing.
    const Case cases[] = {
        {"into the wall", -45.0f, engine::Vector2(1.0f, -1.0f).Normalized(), 1},
        {"away from it", 180.0f, engine::Vector2(0.0f, -1.0f), 0},
    };
    // The underside is at y 2.5, so from the shot at y 1.5 it is 1 unit straight up and about 1.41
    // along the heading of the first case.
    engine::BoxCollider2D* wall = MakeWall(engine::Vector3(0.0f, 3.0f, 0.0f), engine::Vector2(20.0f, 1.0f));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AProjectile* shot = Fire(MakeShooter());
        // At speed 0 the shot stays where it is put while the frames that arm its collider go by.
        shot->SetSpeed(0.0f);
        shot->GetTransform()->SetPosition(engine::Vector3(0.0f, 1.5f, 0.0f));
        shot->GetTransform()->SetEulerAngles(engine::Vector3(0.0f, 0.0f, c.heading));
        Frames(3); // armed, and the collider's place known to the world
        ASSERT_TRUE(shot->Collider()->Enabled());
        // Both flags start at the opposite of what is expected below, so the modifier must have
        // changed them.
        shot->ShouldDestroy = true;
        shot->ShouldSpawnHitParticles = false;
        // These settings belong to the whole physics world. The modifier's cast may change them
        // for itself, but a value left behind would alter later queries made elsewhere; the two
        // differ from each other, so a mix-up shows as well.
        engine::Physics2D::SetQueriesHitTriggers(true);
        engine::Physics2D::SetQueriesStartInColliders(false);
        WallBounceModifier bounce;
        bounce.ModifyHit(wall, *shot);
        EXPECT_TRUE(engine::Physics2D::QueriesHitTriggers()) << "the query settings are put back";
        EXPECT_FALSE(engine::Physics2D::QueriesStartInColliders());
        const engine::Vector3 up = shot->GetTransform()->Up();
        EXPECT_NEAR(up.x, c.expected.x, 1e-4f);
        EXPECT_NEAR(up.y, c.expected.y, 1e-4f);
        EXPECT_EQ(shot->ObstacleReflectionCounter, c.bounces);
        EXPECT_FALSE(shot->ShouldDestroy) << "kept in both cases";
        EXPECT_TRUE(shot->ShouldSpawnHitParticles);
        // Ended by hand, because a shot at speed 0 would otherwise still be standing there in the
        // next case.
        shot->PrepareDestroy();
    }
}

// Two contacts that must change nothing: a target that is no wall, with all bounces left, and a
// wall, with the eight bounces used up. In both the destroy mark stays, so the shot would end.
TEST_F(ProjectileModifiersTest, WallBounceIgnoresOtherContactsAndSpentCounters) {
    engine::BoxCollider2D* wall = MakeWall(engine::Vector3(0.0f, 3.0f, 0.0f), engine::Vector2(20.0f, 1.0f));
    TestUnit* target = MakeTarget(engine::Vector3(0.0f, 5.0f, 0.0f));
    AProjectile* projectile = BareProjectile();
    WallBounceModifier bounce;
    // The pair type written out in the first entry fixes the element type of the list; the second
    // entry is converted to it, its box collider pointer becoming a base pointer.
    for (auto [collider, counter] : {std::pair<engine::Collider2D*, int>{ColliderOf(target), 0}, {wall, 8}}) {
        projectile->ShouldDestroy = true;
        projectile->ObstacleReflectionCounter = counter;
        bounce.ModifyHit(collider, *projectile);
        EXPECT_TRUE(projectile->ShouldDestroy);
        EXPECT_EQ(projectile->ObstacleReflectionCounter, counter);
    }
}

// A seed whose first roll of 0 to 99 is `roll`.
int SeedRolling(int roll) {
    // Tries seeds one after another; a given roll turns up about once in a hundred. The matching
    // roll has already been drawn when the seed is returned, so the caller must call InitState
    // with it again to get that roll as its next one.
    for (int seed = 1; seed < 100000; ++seed) {
        engine::Random::InitState(seed);
        if (engine::Random::Range(0, 100) == roll) return seed;
    }
    // Marks the test as failed without stopping it; the caller goes on with seed 0.
    ADD_FAILURE() << "no seed rolls " << roll;
    return 0;
}

// The target dies when the roll is not above the chance, so both ends count: chance 0 still kills
// on a roll of 0, and chance 50 kills on 0 to 50, which is 51 rolls of 100. A target at 80 of 100
// lives even with chance 99 and roll 0.
TEST_F(ProjectileModifiersTest, HeadshotKillsWhenTheChanceReachesTheRollAndOnlyAtFullHealth) {
    struct Case {
        const char* name;
        float chance;
        int roll;
        float health; // of 100
        bool killed;
    };
    const Case cases[] = {
        {"chance 0, roll 0", 0.0f, 0, 100.0f, true},     {"chance 0, roll 1", 0.0f, 1, 100.0f, false},
        {"chance 99, roll 99", 99.0f, 99, 100.0f, true}, {"chance 99, roll 42", 99.0f, 42, 100.0f, true},
        {"chance 50, roll 50", 50.0f, 50, 100.0f, true}, {"chance 50, roll 51", 50.0f, 51, 100.0f, false},
        {"damaged target", 99.0f, 0, 80.0f, false},
    };
    AProjectile* projectile = BareProjectile();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestUnit* target = MakeTarget(engine::Vector3(0.0f, 2.0f, 0.0f));
        target->SetCurrentHealth(c.health);
        HeadshotModifier headshot;
        headshot.SetChance(c.chance);
        // Starts the sequence afresh, so the modifier's first draw is the roll of the case.
        // Nothing that draws a random number may come between this line and the contact.
        engine::Random::InitState(SeedRolling(c.roll));
        headshot.ModifyHit(ColliderOf(target), *projectile);
        EXPECT_EQ(target->CurrentHealth() <= 0.0f, c.killed);
    }
}

// The spells sit in a weapon's list and are reached by a real contact. Additive damage and
// multiplier are set on the shot after it was fired, which shows that the effect is worked out
// from the shot's own attack when it hits.
TEST_F(ProjectileModifiersTest, SpellModifiersSpendTheAttacksTotalDamageAndWorkInAProjectilesList) {
    struct Case {
        const char* name;
        // A factory, because the duration is set on the concrete type while the weapon's list
        // takes the base pointer.
        std::function<std::shared_ptr<HitModifier>()> make;
        EffectType type;
    };
    const Case cases[] = {
        {"burn",
         [] {
             auto m = std::make_shared<SpellBurnModifier>();
             m->SetDuration(3.0f);
             return m;
         },
         EffectType::Fire},
        {"poison",
         [] {
             auto m = std::make_shared<SpellPoisonModifier>();
             m->SetDuration(3.0f);
             return m;
         },
         EffectType::Poison},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A template name for each case, so that the poison case is not handed a pooled shot from
        // the burn case.
        projectileTemplate = MakeProjectileTemplate(std::string("Bolt-") + c.name);
        RangedWeapon* weapon =
            MakeShooter<RangedWeapon>("", [&](RangedWeapon& w) { w.HitModifiers.push_back(c.make()); });
        weapon->SetupWeapon(10.0f);
        TestUnit* target = MakeTarget(engine::Vector3(0.0f, 3.0f, 0.0f), 1000.0f);
        AProjectile* shot = Fire(weapon);
        shot->AttackInfo().SetAdditiveDamage(5.0f);
        shot->AttackInfo().SetDamageMultiplier(2.0f);
        Frames(20);
        ASSERT_EQ(target->hits.size(), 1u);
        const EffectData* effect = target->EffectsController()->GetEffectData(c.type);
        // The effect stores damage per tick, so the check multiplies it by the whole ticks that
        // fit into the duration. With a delay of 0.5 s, for instance, that would be 6 ticks of 5,
        // again 30.
        ASSERT_EQ(effect->DamageDealers().size(), 1u);
        // (10 + 5) × 2 spread over the ticks of 3 s.
        EXPECT_NEAR(effect->DamageDealers()[0].Damage * std::floor(3.0f / effect->DelayTime), 30.0f, 1e-3f);
        // The next case puts its target on the same spot, where its shot would otherwise meet this
        // one too.
        target->GetSceneObject()->SetActive(false);
    }
}

// The unit that is struck is not the one touched: the fake level names `near` as the enemy around,
// and it takes 10 x 1.5 = 15.
TEST_F(ProjectileModifiersTest, SpellLightningStrikesTheEnemiesAroundWithTheTotalOnce) {
    TestUnit* target = MakeTarget(engine::Vector3(0.0f, 3.0f, 0.0f));
    TestUnit* near = MakeUnitWithHealth(100.0f);
    driver.Step();
    level.enemiesNear = {near};
    AProjectile* projectile = BareProjectile();
    projectile->AttackInfo().SetDamageMultiplier(1.5f);
    SpellLightningModifier lightning;
    lightning.SetRadius(2.5f);
    // Called through the base type, as a list of modifiers would do, so the projectile form is
    // found whatever overloads the derived class declares.
    HitModifier& asListed = lightning;
    asListed.ModifyHit(ColliderOf(target), *projectile);
    ASSERT_EQ(level.radiiAsked, (std::vector<float>{2.5f}));
    // 75 frames of 0.02 s are 1.5 s, which gives a repeated strike time to show.
    Frames(75);
    ASSERT_EQ(near->hits.size(), 1u) << "a range effect of duration 0 strikes once";
    EXPECT_FLOAT_EQ(near->hits[0].info.Damage(), 15.0f);
}

// ModifyHit has one form for a projectile and one for an attack description. In the second form
// these three leave the multiplier at 1 and the target at full health, even with a headshot chance
// of 100, and do not ask the level for an enemy.
TEST_F(ProjectileModifiersTest, ProjectileModifiersDoNothingInAnAttackDescriptionList) {
    TestUnit* target = MakeTarget(engine::Vector3(0.0f, 3.0f, 0.0f));
    // Close enough for a ricochet, so the empty list of questions at the end is not due to an
    // empty room.
    Enemy* next = EnemyAt(engine::Vector3(0.0f, 4.0f, 0.0f));
    (void)next;
    driver.Step();
    // What a splash hit does with its list: the attack-description form.
    quarnis::AttackInfo attack;
    attack.SetBaseDamage(10.0f);
    PierceModifier pierce;
    pierce.SetDamageReductionPercentage(50.0f);
    RicochetModifier ricochet;
    ricochet.SetDamageReductionPercentage(50.0f);
    HeadshotModifier headshot;
    headshot.SetChance(100.0f);
    // Three contacts each, because pierce and ricochet take nothing off at the first one; a single
    // contact would not show whether they reduce.
    for (HitModifier* modifier : std::initializer_list<HitModifier*>{&pierce, &ricochet, &headshot})
        for (int contact = 0; contact < 3; ++contact) modifier->ModifyHit(ColliderOf(target), attack);
    EXPECT_FLOAT_EQ(attack.DamageMultiplier(), 1.0f);
    EXPECT_FLOAT_EQ(target->CurrentHealth(), 100.0f);
    EXPECT_TRUE(level.closestEnemyPositions.empty());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
