/*
 * Checks how AttackManager::DamageTarget turns an AttackInfo into a recorded hit, with the random
 * chances set to 0 or 100 so that the outcome is fixed. The fixture puts a live AttackManager, a
 * tagged player and an enemy with 1000 health into the scene, and each test then changes just the
 * stats it is about. DamageTarget is called statically but works through the registered manager,
 * so the manager has to exist during the call. Results are read back from the hits, stuns and
 * texts that the test units and the message double record.
 */
#include "combat/attack/AttackManager.h"

#include "tests/combat/support/UnitFixture.h"
#include "tests/combat/units/StatTest.h"

#include "combat/units/PlayerAttributesStatic.h"
#include "combat/units/Trap.h"

#include "engine/assets/Resources.h"
#include "engine/core/Random.h"
#include "engine/render/CameraShake.h"
#include "engine/render/CameraShakePreset.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// The total of the result is (base + additive) * multiplier, so with the two defaults it is simply
// the base.
AttackInfo Attack(float base, float additive = 0.0f, float multiplier = 1.0f) {
    AttackInfo info;
    info.SetBaseDamage(base);
    info.SetAdditiveDamage(additive);
    info.SetDamageMultiplier(multiplier);
    return info;
}

class AttackManagerTest : public UnitFixture {
protected:
    // The starting stats are neutral: no critical, stun, elemental bonus or resistance, and
    // critical damage at 100 percent, so a hit deals exactly its attack's total until a test
    // changes a stat.
    AttackManagerTest() {
        engine::Resources::SetAssetsRoot(std::string(QUARNIS_TEST_FIXTURES) + "/combat/units");
        stats = PlayerAttributesStatic::Instance();
        Set(stats->critChance, 0.0f);
        Set(stats->critDamage, 100.0f);
        Set(stats->stunChance, 0.0f);
        Set(stats->elementalDamage, 0.0f);
        Set(stats->resistance, 0.0f);
        manager = engine::SceneObject::Create("Attacks")->AddComponent<AttackManager>();
        engine::SceneObject* cameraObject = engine::SceneObject::Create("Camera");
        shaker = cameraObject->AddComponent<engine::CameraShake>();
        // The level hands out the same shaker that the fixture keeps, so the shakes caused by
        // critical hits can be counted in its records.
        level.shaker = shaker;
        manager->criticalCameraShake = engine::CameraShakePreset::Create("Critical", 0.2f, 0.1f, 10.0f);
        engine::SceneObject* hero = engine::SceneObject::Create("Hero");
        // The tag is set before TestPlayer is added, so it is already in place when the component
        // starts up.
        hero->SetTag("Player");
        player = hero->AddComponent<TestPlayer>();
        player->SetMaxHealth(1000.0f);
        player->SetCurrentHealth(1000.0f);
        enemy = MakeUnitWithHealth(1000.0f);
    }

    // Points the stat at a newly made asset instead of changing the one it held, so an asset used
    // elsewhere is not modified. Refresh comes after SetBase so that it works on the new base.
    static void Set(PlayerAttributesStatic::Float& stat, float value) {
        auto made = engine::Asset::CreateInstance<TestFloatStat>();
        made->SetBase(value);
        made->Refresh();
        stat = made;
    }

    std::shared_ptr<PlayerAttributesStatic> stats;
    // The components belong to their scene objects and these pointers own nothing, so a test that
    // destroys the manager must not use the pointer afterwards.
    AttackManager* manager = nullptr;
    engine::CameraShake* shaker = nullptr;
    TestPlayer* player = nullptr;
    TestUnit* enemy = nullptr;
};

// The total is (40 + 10) * 0.8 = 40, the critical hit doubles it to 80, and the burning target
// adds 5, which gives 85. Adding the bonus before the critical factor would give 90.
TEST_F(AttackManagerTest, ThePlayersCriticalHitOnABurningEnemyAddsTheElementalBonusLast) {
    Set(stats->critChance, 100.0f);
    Set(stats->critDamage, 200.0f);
    Set(stats->elementalDamage, 5.0f);
    enemy->ApplyEffectPerTick(EffectType::Fire, 0.001f, 10.0f);
    const AttackInfo attack = Attack(40.0f, 10.0f, 0.8f);
    EXPECT_TRUE(AttackManager::DamageTarget(player, enemy, &attack));
    ASSERT_EQ(enemy->hits.size(), 1u);
    EXPECT_FLOAT_EQ(enemy->hits[0].info.Damage(), 85.0f);
    EXPECT_TRUE(enemy->hits[0].info.Critical());
    EXPECT_TRUE(enemy->hits[0].info.MakeSound());
    EXPECT_TRUE(enemy->hits[0].info.SpawnDamageNumber());
}

// The critical hit makes 10 into 20 and the bonus adds 5 once, giving 25; a bonus for each of the
// three effects would give 35.
TEST_F(AttackManagerTest, TheElementalBonusComesOnceHoweverManyEffectsTheTargetCarries) {
    Set(stats->critChance, 100.0f);
    Set(stats->critDamage, 200.0f);
    Set(stats->elementalDamage, 5.0f);
    for (EffectType type : {EffectType::Fire, EffectType::Ice, EffectType::Poison})
        enemy->ApplyEffectPerTick(type, 0.001f, 10.0f);
    const AttackInfo attack = Attack(10.0f);
    AttackManager::DamageTarget(player, enemy, &attack);
    ASSERT_EQ(enemy->hits.size(), 1u);
    EXPECT_FLOAT_EQ(enemy->hits[0].info.Damage(), 25.0f);
}

// Resistance is a percentage held between 0 and 100: 30 leaves 70 of 100, 150 counts as 100 and
// leaves 0 instead of healing, and -10 counts as 0 and does not raise the hit to 110. A hit
// reduced to 0 still lands, so the call returns true and the hit is recorded.
TEST_F(AttackManagerTest, ThePlayersResistanceLowersWhatEnemiesDealItClampedToAWholeHit) {
    struct Case {
        float resistance;
        float dealt;
    };
    for (const Case& c : {Case{30.0f, 70.0f}, Case{150.0f, 0.0f}, Case{-10.0f, 100.0f}}) {
        Set(stats->resistance, c.resistance);
        player->hits.clear();
        const AttackInfo attack = Attack(100.0f);
        EXPECT_TRUE(AttackManager::DamageTarget(enemy, player, &attack));
        ASSERT_EQ(player->hits.size(), 1u);
        EXPECT_FLOAT_EQ(player->hits[0].Damage(), c.dealt) << c.resistance;
        EXPECT_FALSE(player->hits[0].Critical());
    }
}

TEST_F(AttackManagerTest, ADodgeShowsTheGreyDodgeTextAndLeavesTheTargetUntouched) {
    enemy->defense.SetDodgeChance(100.0f);
    enemy->GetTransform()->SetPosition(engine::Vector3(1.0f, 2.0f, 0.0f));
    // A certain stun is set up to show that a dodge ends the attack before any stun is applied.
    Set(stats->stunChance, 100.0f);
    int damaged = 0;
    manager->UnitDamagedTarget().AddListener(
        base::signals::Signal<Unit*, IDamageble*>::Callback::FromLambda([&](Unit*, IDamageble*) { ++damaged; }));
    const AttackInfo attack = Attack(30.0f);
    EXPECT_FALSE(AttackManager::DamageTarget(player, enemy, &attack));
    EXPECT_TRUE(enemy->hits.empty());
    EXPECT_TRUE(enemy->stuns.empty());
    EXPECT_FLOAT_EQ(enemy->CurrentHealth(), 1000.0f);
    EXPECT_EQ(damaged, 0);
    ASSERT_EQ(messages.texts.size(), 1u);
    EXPECT_EQ(messages.texts[0].text, "Dodge!");
    EXPECT_EQ(messages.texts[0].color, engine::Color(0.71f, 0.71f, 0.71f, 1.0f));
    EXPECT_EQ(messages.texts[0].position, engine::Vector3(1.0f, 2.0f, 0.0f));
}

TEST_F(AttackManagerTest, CriticalChanceZeroIsNeverCriticalAndAHundredAlwaysShakesTheCamera) {
    const AttackInfo attack = Attack(1.0f);
    // The repeats would bring out a roll that goes wrong only at an edge value, such as a rolled 0
    // counting as a success against a chance of 0.
    for (int i = 0; i < 30; ++i) AttackManager::DamageTarget(player, enemy, &attack);
    for (const TestUnit::Hit& hit : enemy->hits) EXPECT_FALSE(hit.info.Critical());
    EXPECT_TRUE(shaker->Records().empty());

    Set(stats->critChance, 100.0f);
    // The plain hits of the first half have to go, or the loop below would find them not critical.
    enemy->hits.clear();
    for (int i = 0; i < 30; ++i) AttackManager::DamageTarget(player, enemy, &attack);
    for (const TestUnit::Hit& hit : enemy->hits) EXPECT_TRUE(hit.info.Critical());
    EXPECT_EQ(shaker->Records().size(), 30u);
}

TEST_F(AttackManagerTest, TheStunComesBeforeTheDamageForTheServicesStunTime) {
    Set(stats->stunChance, 100.0f);
    // A value other than the default of 2 proves that the duration is read from the manager.
    manager->stunTime = 3.0f;
    const AttackInfo attack = Attack(5.0f);
    AttackManager::DamageTarget(player, enemy, &attack);
    EXPECT_EQ(enemy->stuns, (std::vector<float>{3.0f}));
    // hitsAtStun holds how many hits the unit had taken when it was stunned, so 0 means that the
    // stun came first.
    EXPECT_EQ(enemy->hitsAtStun, (std::vector<std::size_t>{0u}));
    EXPECT_EQ(enemy->hits.size(), 1u);
}

TEST_F(AttackManagerTest, WithoutThePlayerAttackingTheHitIsPlainAndTakesOneRoll) {
    // With both chances at 100, a critical or stun roll made for an attacker other than the player
    // would show in the result.
    Set(stats->critChance, 100.0f);
    Set(stats->stunChance, 100.0f);
    Set(stats->critDamage, 300.0f);
    TestUnit* other = MakeUnitWithHealth(100.0f);
    Trap* trap = Make<Trap>();
    for (Unit* attacker : std::vector<Unit*>{other, trap, nullptr}) {
        SCOPED_TRACE(attacker == nullptr ? "no attacker" : attacker == trap ? "trap" : "enemy");
        enemy->hits.clear();
        // The draw after the call is compared with the second draw of a fresh sequence from the
        // same seed. They match when the call used exactly one draw; an extra roll would shift the
        // sequence.
        engine::Random::InitState(77);
        const AttackInfo attack = Attack(12.0f);
        EXPECT_TRUE(AttackManager::DamageTarget(attacker, enemy, &attack));
        const int next = engine::Random::Range(0, 100);
        engine::Random::InitState(77);
        engine::Random::Range(0, 100);
        EXPECT_EQ(next, engine::Random::Range(0, 100)) << "only the dodge was rolled";
        ASSERT_EQ(enemy->hits.size(), 1u);
        EXPECT_FLOAT_EQ(enemy->hits[0].info.Damage(), 12.0f);
        EXPECT_FALSE(enemy->hits[0].info.Critical());
    }
    EXPECT_TRUE(enemy->stuns.empty());
}

// The player is both attacker and target here. The attacker decides the branch, so the 50 percent
// resistance is not applied and the hit stays at 40 instead of 20.
TEST_F(AttackManagerTest, ThePlayerHittingItselfUsesTheAttackBranchWithoutResistance) {
    Set(stats->resistance, 50.0f);
    const AttackInfo attack = Attack(40.0f);
    AttackManager::DamageTarget(player, player, &attack);
    ASSERT_EQ(player->hits.size(), 1u);
    EXPECT_FLOAT_EQ(player->hits[0].Damage(), 40.0f);
}

TEST_F(AttackManagerTest, TheKnockbackFlagOfTheAttackReachesTheTarget) {
    for (bool knockback : {true, false}) {
        enemy->hits.clear();
        AttackInfo attack = Attack(1.0f);
        attack.SetPerformKnockback(knockback);
        // Both directions are tried because hits by the player and hits on the player are computed
        // in different branches. The player's hits are not cleared between rounds, so back() picks
        // the newest one.
        AttackManager::DamageTarget(enemy, player, &attack);
        AttackManager::DamageTarget(player, enemy, &attack);
        EXPECT_EQ(player->hits.back().PerformKnockback(), knockback);
        EXPECT_EQ(enemy->hits.back().info.PerformKnockback(), knockback);
    }
}

TEST_F(AttackManagerTest, EveryLandedHitWithAnAttackerIsReportedOnce) {
    std::vector<std::pair<Unit*, IDamageble*>> reported;
    manager->UnitDamagedTarget().AddListener(base::signals::Signal<Unit*, IDamageble*>::Callback::FromLambda(
        [&](Unit* attacker, IDamageble* target) { reported.emplace_back(attacker, target); }));
    const AttackInfo attack = Attack(1.0f);
    AttackManager::DamageTarget(player, enemy, &attack);
    // This hit lands too, but without an attacker it raises no signal, so three calls give two
    // reports.
    AttackManager::DamageTarget(nullptr, enemy, &attack);
    AttackManager::DamageTarget(enemy, player, &attack);
    using Pair = std::pair<Unit*, IDamageble*>;
    EXPECT_EQ(reported, (std::vector<Pair>{{player, enemy}, {enemy, player}}));
}

TEST_F(AttackManagerTest, BadCallsDamageNothing) {
    const AttackInfo attack = Attack(10.0f);
    EXPECT_THROW(AttackManager::DamageTarget(player, nullptr, &attack), std::invalid_argument);
    EXPECT_THROW(AttackManager::DamageTarget(player, enemy, nullptr), std::invalid_argument);
    // The manager is destroyed last because the calls above need it to get as far as their
    // argument checks.
    engine::Object::DestroyImmediate(manager);
    try {
        AttackManager::DamageTarget(player, enemy, &attack);
        ADD_FAILURE() << "no error";
    } catch (const std::logic_error& e) {
        // std::invalid_argument is also a std::logic_error, so the service's name in the message
        // is what identifies this failure.
        EXPECT_NE(std::string(e.what()).find("AttackManager"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(enemy->hits.empty());
}

TEST_F(AttackManagerTest, TheServiceHasItsDefaultsAndIsRegisteredWhileItLives) {
    EXPECT_FLOAT_EQ(manager->StunTime(), 2.0f);
    EXPECT_FLOAT_EQ(manager->KnockbackMultiplier(), 0.4f);
    EXPECT_FLOAT_EQ(manager->KnockbackDuration(), 0.1f);
    EXPECT_EQ(Service<AttackManager>(), manager);
    // DestroyImmediate takes effect before it returns, so the registration must already be gone on
    // the next line.
    engine::Object::DestroyImmediate(manager);
    EXPECT_EQ(Service<AttackManager>(), nullptr);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
