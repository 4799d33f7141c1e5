/*
 * Hands a projectile with 10 base damage to each hit modifier and checks what changes: its
 * additive damage, its AlreadyHit flag, or the effects on the unit whose collider was hit. The
 * damage modifiers work without a collider, while the status modifiers need one that sits on the
 * unit's own object. The fixture's level answers the questions the modifiers ask about the world,
 * namely who the player is and which enemies are near, and it records the radii asked for. Effects
 * that last are followed by stepping the engine to a given time.
 */
#include "combat/attack/AttackBoostModifier.h"
#include "combat/attack/BaseBulletModifier.h"
#include "combat/attack/FreezeModifier.h"
#include "combat/attack/ProjectileBurnModifier.h"
#include "combat/attack/ProjectileLightningModifier.h"
#include "combat/attack/ProjectilePoisonModifier.h"
#include "combat/attack/RageModifier.h"
#include "combat/attack/SlowDownTargetModifier.h"

#include "tests/combat/support/UnitFixture.h"
#include "tests/combat/units/StatTest.h"

#include "combat/units/PlayerAttributesStatic.h"

#include "engine/assets/Resources.h"
#include "engine/physics/BoxCollider2D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// Never fired in these tests; the modifiers are called on it directly.
class TestProjectile : public AProjectile {};

class HitModifiersTest : public UnitFixture {
protected:
    HitModifiersTest() {
        engine::Resources::SetAssetsRoot(std::string(QUARNIS_TEST_FIXTURES) + "/combat/units");
        // The player's stats are one shared instance, so the resistance is set to a known 0 before
        // each test.
        std::shared_ptr<PlayerAttributesStatic> stats = PlayerAttributesStatic::Instance();
        auto resistance = engine::Asset::CreateInstance<TestFloatStat>();
        resistance->SetBase(0.0f);
        resistance->Refresh();
        stats->resistance = resistance;
        projectile = engine::SceneObject::Create("Shot")->AddComponent<TestProjectile>();
        // With a base of 10, a share of 50 % is 5, which makes the expected numbers below easy to
        // follow.
        projectile->AttackInfo().SetBaseDamage(10.0f);
    }

    // A unit and the collider on its own object, as a projectile meets it.
    std::pair<TestUnit*, engine::Collider2D*> Target() {
        TestUnit* unit = MakeUnitWithHealth(100.0f);
        auto* collider = unit->GetSceneObject()->AddComponent<engine::BoxCollider2D>();
        driver.Step();
        return {unit, collider};
    }

    TestPlayer* PlayerAt(float current, float max) {
        auto* player = Make<TestPlayer>();
        player->SetMaxHealth(max);
        player->SetCurrentHealth(current);
        // Rage gets no collider in these tests and reads the player's health through the level.
        level.player = player;
        return player;
    }

    // Takes a point in time, not a length, so callers add their own start time. The margin of
    // 0.001 s keeps rounding from costing one more frame.
    void RunUntil(float seconds) {
        while (engine::Time::TimeSinceStart() < seconds - 0.001f) driver.Step();
    }

    TestProjectile* projectile = nullptr;
};

TEST_F(HitModifiersTest, DamageBoostsAddShareOfBaseDamageNotOfTotal) {
    struct Case {
        const char* name;
        float current, max;
        bool withPlayer;
        // A negative value selects the rage modifier; zero or more is the percentage for the plain
        // boost.
        float boostPercent;
        float expectedAdded;
    };
    // Rage adds the missing share of health: at 25 of 100 that is 75 % of 10, or 7.5. At 150 of
    // 100 the share would be negative and has to stay 0, and a maximum of 0 must not lead to a
    // division by zero.
    const Case cases[] = {
        {"boost 50 %", 100, 100, true, 50, 5.0f},
        {"boost 0 %", 100, 100, true, 0, 0.0f},
        {"rage at full health", 100, 100, false, -1, 0.0f},
        {"rage at 25 %", 25, 100, false, -1, 7.5f},
        {"rage above full health", 150, 100, false, -1, 0.0f},
        {"rage at no maximum health", 0, 0, false, -1, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.boostPercent < 0) PlayerAt(c.current, c.max);
        // Earlier boosts and a multiplier must not feed into the share.
        projectile->AttackInfo().SetAdditiveDamage(4.0f);
        // A share taken from 10 + 4 would be 7 at 50 % instead of 5, so a modifier that read more
        // than the base damage would miss the expected value.
        projectile->AttackInfo().SetDamageMultiplier(3.0f);
        if (c.boostPercent >= 0) {
            AttackBoostModifier boost;
            boost.SetDamageIncrementPercentage(c.boostPercent);
            // No collider is needed, since a boost changes the projectile and not the target.
            boost.ModifyHit(nullptr, *projectile);
        } else {
            RageModifier rage;
            rage.ModifyHit(nullptr, *projectile);
        }
        EXPECT_FLOAT_EQ(projectile->AttackInfo().AdditiveDamage(), 4.0f + c.expectedAdded);
        // Catches an infinite or NaN damage, above all in the case without any maximum health.
        EXPECT_TRUE(std::isfinite(projectile->AttackInfo().TotalDamage()));
    }
}

TEST_F(HitModifiersTest, RageWithoutPlayerCharacterAddsNothing) {
    level.player = nullptr;
    RageModifier rage;
    rage.ModifyHit(nullptr, *projectile);
    EXPECT_FLOAT_EQ(projectile->AttackInfo().AdditiveDamage(), 0.0f);
}

TEST_F(HitModifiersTest, StatusModifiersPutTheirEffectOnTheUnitHit) {
    auto [unit, collider] = Target();
    EffectsController& effects = *unit->EffectsController();
    projectile->AttackInfo().SetAdditiveDamage(90.0f); // ignored: shares read the base damage

    // 60 % of 10 gives a total of 6, spread over the whole ticks within the duration. If the delay
    // were 0.5 s, six ticks of 1 would fit into 3 s.
    ProjectileBurnModifier burn;
    burn.SetDamagePercentage(60.0f);
    burn.SetDuration(3.0f);
    burn.ModifyHit(collider, *projectile);
    const EffectData* fire = effects.GetEffectData(EffectType::Fire);
    ASSERT_EQ(fire->DamageDealers().size(), 1u);
    // A total of 6 cut into the ticks that fit in 3 s.
    EXPECT_FLOAT_EQ(fire->DamageDealers()[0].Damage * std::floor(3.0f / fire->DelayTime), 6.0f);
    EXPECT_TRUE(unit->IsBurning());

    ProjectilePoisonModifier poison;
    poison.SetDamagePercentage(20.0f);
    poison.ModifyHit(collider, *projectile);
    const EffectData* venom = effects.GetEffectData(EffectType::Poison);
    ASSERT_EQ(venom->DamageDealers().size(), 1u);
    // Poison is not spread over ticks: the full 20 % of 10 is the damage of its dealer, and with
    // no duration given it runs on without end.
    EXPECT_FLOAT_EQ(venom->DamageDealers()[0].Damage, 2.0f);
    EXPECT_EQ(venom->DamageDealers()[0].Duration, std::numeric_limits<float>::infinity());

    FreezeModifier freeze;
    // A reduction of 40 % leaves a speed multiplier of 1 - 0.4 = 0.6, which is looked up further
    // down. The ice itself deals no damage.
    freeze.SetSpeedReductionPercentage(40.0f);
    freeze.SetDuration(2.0f);
    const float start = engine::Time::TimeSinceStart();
    freeze.ModifyHit(collider, *projectile);
    const EffectData* ice = effects.GetEffectData(EffectType::Ice);
    ASSERT_EQ(ice->DamageDealers().size(), 1u);
    EXPECT_FLOAT_EQ(ice->DamageDealers()[0].Damage, 0.0f);
    EXPECT_TRUE(unit->IsFreezing());
    // 1.8 s lies inside the duration of 2 s and 2.6 s clearly behind it, so a frame more or less
    // does not matter.
    RunUntil(start + 1.8f);
    EXPECT_TRUE(unit->IsFreezing());
    EXPECT_TRUE(effects.GetSlowdownData().Active);
    // Searched for in the whole list, because its place among the recorded multipliers does not
    // matter here.
    EXPECT_NE(std::find(unit->multipliers.begin(), unit->multipliers.end(), 0.6f), unit->multipliers.end());
    RunUntil(start + 2.6f);
    EXPECT_FALSE(unit->IsFreezing()) << "the ice lasts the duration";
    EXPECT_FALSE(effects.GetSlowdownData().Active) << "and so does the slow-down";
    EXPECT_TRUE(unit->IsPoisoned()) << "poison has no end";
}

TEST_F(HitModifiersTest, SlowDownModifierOnlySlows) {
    auto [unit, collider] = Target();
    SlowDownTargetModifier slow;
    slow.SetSpeedReductionPercentage(25.0f);
    slow.SetDuration(1.5f);
    slow.ModifyHit(collider, *projectile);
    driver.Step();
    ASSERT_FALSE(unit->multipliers.empty());
    // 1 - 0.25 = 0.75. The checks after it show that the slow-down comes without the ice state
    // that the freeze modifier brings.
    EXPECT_FLOAT_EQ(unit->multipliers.front(), 0.75f);
    EXPECT_TRUE(unit->EffectsController()->GetSlowdownData().Active);
    EXPECT_FALSE(unit->IsFreezing());
}

TEST_F(HitModifiersTest, LightningStrikesEveryEnemyAroundTheUnitOnce) {
    auto [unit, collider] = Target();
    TestUnit* near = MakeUnitWithHealth(100.0f);
    driver.Step();
    // The level returns this list when asked for enemies. The unit that was hit is left out, so
    // only the other one can be struck.
    level.enemiesNear = {near};
    ProjectileLightningModifier lightning;
    lightning.SetDamagePercentage(50.0f);
    lightning.SetRadius(4.0f);
    const float start = engine::Time::TimeSinceStart();
    lightning.ModifyHit(collider, *projectile);
    ASSERT_EQ(level.radiiAsked.size(), 1u);
    EXPECT_FLOAT_EQ(level.radiiAsked[0], 4.0f);
    // Waits well past the first strike, so that a second one would show up in the hits; 50 % of 10
    // makes the damage 5.
    RunUntil(start + 1.5f);
    ASSERT_EQ(near->hits.size(), 1u) << "duration 0: one strike";
    EXPECT_FLOAT_EQ(near->hits[0].info.Damage(), 5.0f);
    EXPECT_TRUE(unit->hits.empty()) << "the unit hit is not among the enemies found";
}

TEST_F(HitModifiersTest, StatusModifiersDoNothingOnAColliderWithoutItsOwnUnit) {
    // A wall piece under a unit: the unit above it is not the one hit.
    TestUnit* unit = MakeUnitWithHealth(100.0f);
    engine::SceneObject* wall = engine::SceneObject::Create("Wall");
    wall->GetTransform()->SetParent(unit->GetTransform(), false);
    auto* collider = wall->AddComponent<engine::BoxCollider2D>();
    driver.Step();
    // The unit is offered as a nearby enemy, so lightning would strike it if the modifier got as
    // far as asking the level.
    level.enemiesNear = {unit};

    ProjectileBurnModifier burn;
    burn.SetDamagePercentage(50.0f);
    burn.SetDuration(2.0f);
    ProjectilePoisonModifier poison;
    poison.SetDamagePercentage(50.0f);
    FreezeModifier freeze;
    freeze.SetSpeedReductionPercentage(50.0f);
    freeze.SetDuration(2.0f);
    SlowDownTargetModifier slow;
    slow.SetSpeedReductionPercentage(50.0f);
    slow.SetDuration(2.0f);
    ProjectileLightningModifier lightning;
    lightning.SetDamagePercentage(50.0f);
    lightning.SetRadius(3.0f);
    // Each modifier runs through the common base type on the same collider, and none of them may
    // find the unit on the parent object.
    for (HitModifier* modifier : std::initializer_list<HitModifier*>{&burn, &poison, &freeze, &slow, &lightning})
        modifier->ModifyHit(collider, *projectile);
    driver.Step();

    for (EffectType type : {EffectType::Fire, EffectType::Poison, EffectType::Ice, EffectType::Lightning})
        EXPECT_TRUE(unit->EffectsController()->GetEffectData(type)->DamageDealers().empty());
    EXPECT_TRUE(unit->multipliers.empty());
    // An empty list means that lightning gave up before its search, not that the search found
    // nobody.
    EXPECT_TRUE(level.radiiAsked.empty());
    EXPECT_FLOAT_EQ(projectile->AttackInfo().TotalDamage(), 10.0f);
}

TEST_F(HitModifiersTest, DefaultModifierMarksContactsOutsideItsMask) {
    constexpr int kWallLayer = 4;
    constexpr int kUnitLayer = 3;
    BaseBulletModifier modifier;
    // The mask takes bits, so the layer number is shifted: layer 3 is inside it and layer 4 is
    // not.
    modifier.SetMask(engine::LayerMask(1 << kUnitLayer));
    engine::SceneObject* object = engine::SceneObject::Create("Other");
    auto* collider = object->AddComponent<engine::BoxCollider2D>();
    for (auto [layer, expected] : {std::pair{kUnitLayer, false}, std::pair{kWallLayer, true}}) {
        object->SetLayer(layer);
        // Cleared before each contact, so that the flag tells about this contact alone and not
        // about the one before.
        projectile->AlreadyHit = false;
        modifier.ModifyHit(collider, *projectile);
        EXPECT_EQ(projectile->AlreadyHit, expected) << layer;
    }
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
