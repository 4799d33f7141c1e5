/*
 * Puts units through hits, heals, shields and death, and checks health, damage numbers, bars and
 * the order of the calls made. Each test builds its unit with the fixture's helpers, acts on it
 * directly and runs frames through the driver where the effect is delayed. Damage numbers collect
 * in messages.numbers, while signals and the unit's side effects go into the shared calls log.
 * Both outlive a single unit, so tests that loop over several units clear the one they read.
 */
#include "combat/units/DamagableUnit.h"

#include "tests/combat/support/FakeRendererFadeOut.h"
#include "tests/combat/support/UnitFixture.h"

#include "combat/units/ShieldController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// The colour tells the kind of number: white for a plain hit, grey for one a shield stops whole,
// kCritical for a critical hit and green for a heal.
const engine::Color kWhite(1.0f, 1.0f, 1.0f, 1.0f);
const engine::Color kGrey(0.5f, 0.5f, 0.5f, 1.0f);
const engine::Color kCritical(1.0f, 0.4f, 0.0f, 0.89f);
const engine::Color kGreen(0.0f, 1.0f, 0.0f, 1.0f);

class DamagableUnitTest : public UnitFixture {
protected:
    // Logs UnitPreparedToDie and UnitDied of the unit.
    void Watch(TestUnit& unit) {
        // Both signals write to the same log as the weapons and the animation, so one comparison
        // can check the order across all of them.
        unit.UnitPreparedToDie.AddListener(
            base::signals::Signal<>::Callback::FromLambda([this] { calls.push_back("UnitPreparedToDie"); }));
        unit.UnitDied.AddListener(
            base::signals::Signal<>::Callback::FromLambda([this] { calls.push_back("UnitDied"); }));
    }
    // Needs an earlier Watch on the unit; without it the log holds no UnitDied and this stays
    // false.
    bool Died() const { return std::find(calls.begin(), calls.end(), "UnitDied") != calls.end(); }

    // A shield on the unit, raised by its first frame.
    ShieldController* AddShield(TestUnit& unit, bool damageable, float durability) {
        auto* shield = unit.GetSceneObject()->AddComponent<ShieldController>();
        shield->_isDamageable = damageable;
        shield->CurrentDurability = durability;
        // The unit must know its protector before the frame below, in which the shield goes up.
        // Callers can then hit the unit at once.
        unit.protectorComponent = shield;
        driver.Step();
        return shield;
    }
};

TEST_F(DamagableUnitTest, DamageNumbersShowTheDamageRoundedHalvesToEven) {
    struct Case {
        float damage;
        bool critical;
        int shown; // 0: no number
        engine::Color color;
    };
    // The halves show the rule: 0.5 goes to 0, 2.5 to 2 and 3.5 to 4. A result of 0 gives no
    // number at all. The critical row changes the colour but still costs exactly 3 health.
    const std::vector<Case> cases{
        {0.4f, false, 0, kWhite}, {0.5f, false, 0, kWhite},   {2.5f, false, 2, kWhite},
        {3.5f, false, 4, kWhite}, {3.0f, true, 3, kCritical},
    };
    for (const Case& c : cases) {
        TestUnit* unit = MakeUnitWithHealth(100.0f);
        messages.numbers.clear();
        Take(*unit, Hit(c.damage, false, c.critical));
        // Health loses the unrounded damage, so a hit of 0.4 leaves 99.6 even though no number
        // appears.
        EXPECT_FLOAT_EQ(unit->CurrentHealth(), 100.0f - c.damage) << c.damage;
        if (c.shown == 0) {
            EXPECT_TRUE(messages.numbers.empty()) << c.damage;
            continue;
        }
        // An assertion that stops the test, since the following lines index the first number.
        ASSERT_EQ(messages.numbers.size(), 1u) << c.damage;
        EXPECT_EQ(messages.numbers[0].number, c.shown);
        EXPECT_EQ(messages.numbers[0].color, c.color) << c.damage;
        EXPECT_EQ(messages.numbers[0].position, unit->GetTransform()->Position() + engine::Vector3(0.0f, 0.9f, 0.0f));
    }
}

TEST_F(DamagableUnitTest, TheKillingHitReturnsTrueOnceAndHealthMayGoBelowZero) {
    TestUnit* unit = MakeUnitWithHealth(5.0f);
    EXPECT_TRUE(Take(*unit, Hit(8.0f)));
    // 5 - 8 is kept as -3 and not clamped to zero.
    EXPECT_FLOAT_EQ(unit->CurrentHealth(), -3.0f);
    EXPECT_TRUE(unit->IsDead());
    // Returning false the second time lets a caller count the kill once.
    EXPECT_FALSE(Take(*unit, Hit(8.0f)));
    EXPECT_FLOAT_EQ(unit->CurrentHealth(), -3.0f) << "a dead unit ignores hits";
}

TEST_F(DamagableUnitTest, KnockbackHitsDispatchTheKnockbackSignalWithOne) {
    TestUnit* unit = MakeUnitWithHealth(50.0f);
    std::vector<float> strengths;
    unit->KnockbackSignal.AddListener(
        base::signals::Signal<float>::Callback::FromLambda([&](float s) { strengths.push_back(s); }));
    // The second argument of Hit asks for knockback. The hit without it must add nothing, so one
    // entry is left.
    Take(*unit, Hit(1.0f, false));
    Take(*unit, Hit(1.0f, true));
    EXPECT_EQ(strengths, (std::vector<float>{1.0f}));
}

TEST_F(DamagableUnitTest, HealsShowGreenNumbersOnlyBelowFullHealth) {
    TestUnit* unit = MakeUnitWithHealth(99.0f);
    // At full health the heal reports true, changes nothing and shows no number.
    EXPECT_TRUE(unit->Heal(10));
    EXPECT_TRUE(messages.numbers.empty());
    EXPECT_FLOAT_EQ(unit->CurrentHealth(), 99.0f);

    unit->SetCurrentHealth(10.0f);
    // The percentage is taken from the maximum, not from the current 10, which would give 5. Half
    // of 99 is 49.5, cut to 49, and 10 + 49 = 59.
    EXPECT_FALSE(unit->HealPercentage(50.0f));
    EXPECT_FLOAT_EQ(unit->CurrentHealth(), 59.0f) << "50 % of 99 truncated is 49";
    ASSERT_EQ(messages.numbers.size(), 1u);
    EXPECT_EQ(messages.numbers[0].number, 49);
    EXPECT_EQ(messages.numbers[0].color, kGreen);
    EXPECT_FALSE(unit->Heal(0));
}

TEST_F(DamagableUnitTest, BoostsAndLoweringsNeverKill) {
    TestUnit* boosted = MakeUnitWithHealth(300.0f);
    boosted->BoostHP(-500);
    // The maximum stops at 1, but the same -500 takes current health to 300 - 500 = -200. The unit
    // still counts as alive, so being dead is not simply a matter of health below zero.
    EXPECT_FLOAT_EQ(boosted->MaxHealth(), 1.0f);
    EXPECT_FLOAT_EQ(boosted->CurrentHealth(), -200.0f);
    EXPECT_TRUE(boosted->IsUnitAlive());

    TestUnit* raised = MakeUnitWithHealth(300.0f);
    raised->BoostHP(50);
    EXPECT_FLOAT_EQ(raised->MaxHealth(), 350.0f);
    EXPECT_FLOAT_EQ(raised->CurrentHealth(), 350.0f);

    TestUnit* lowered = MakeUnitWithHealth(300.0f);
    lowered->LowerHP(1000);
    // Unlike a negative boost, lowering stops current health at 1 instead of letting it reach
    // -700.
    EXPECT_FLOAT_EQ(lowered->CurrentHealth(), 1.0f);
    EXPECT_TRUE(lowered->IsUnitAlive());
}

TEST_F(DamagableUnitTest, InstantKillOnlyKillsAUnitAtFullHealth) {
    TestUnit* hurt = MakeUnitWithHealth(100.0f);
    // Just under the maximum is enough to make the call do nothing.
    hurt->SetCurrentHealth(99.9f);
    hurt->InstantKill();
    EXPECT_FLOAT_EQ(hurt->CurrentHealth(), 99.9f);
    EXPECT_TRUE(hurt->IsUnitAlive());

    TestUnit* full = MakeUnitWithHealth(100.0f);
    full->InstantKill();
    EXPECT_TRUE(full->IsDead());
}

TEST_F(DamagableUnitTest, ExplodingKillsWithoutANumberOrTheDeathAnimation) {
    TestUnit* unit = MakeUnitWithHealth(40.0f);
    Watch(*unit);
    unit->Explode();
    EXPECT_TRUE(unit->IsDead());
    EXPECT_TRUE(unit->ExcludeFromLifeSteal());
    EXPECT_TRUE(messages.numbers.empty());
    // Without the animation, death arrives within these few frames.
    driver.Run(3);
    EXPECT_TRUE(Died());
    EXPECT_FALSE(animator->GetCurrentAnimatorStateInfo(animator->GetLayerIndex("Dead")).IsName("Dead"));
}

TEST_F(DamagableUnitTest, ANonDamageableShieldShowsAGreyZeroAndLosesNothing) {
    TestUnit* unit = MakeUnitWithHealth(30.0f);
    auto* bar = unit->GetSceneObject()->AddComponent<FakeManaBar>();
    unit->manaBar = bar;
    ShieldController* shield = AddShield(*unit, false, 0.0f);
    // Three hits of 12 add up to 36, more than the unit's 30 health, so damage leaking through
    // would show.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Take(*unit, Hit(12.0f)));
    EXPECT_FLOAT_EQ(unit->CurrentHealth(), 30.0f);
    // A durability of 0 does not end the protection while the shield is not damageable.
    EXPECT_TRUE(shield->IsProtecting());
    ASSERT_EQ(messages.numbers.size(), 3u);
    EXPECT_EQ(messages.numbers[0].number, 0);
    EXPECT_EQ(messages.numbers[0].color, kGrey);
    // The bar is told the durability once for each hit, even though it does not change.
    EXPECT_EQ(bar->values, (std::vector<float>{0.0f, 0.0f, 0.0f}));
}

TEST_F(DamagableUnitTest, ADamageableShieldBreaksWhenAHitReachesItsDurability) {
    TestUnit* unit = MakeUnitWithHealth(30.0f);
    auto* bar = unit->GetSceneObject()->AddComponent<FakeManaBar>();
    unit->manaBar = bar;
    ShieldController* shield = AddShield(*unit, true, 10.0f);
    // Reaching the durability exactly is enough to break the shield, and this hit is still
    // absorbed whole: health stays at 30.
    EXPECT_FALSE(Take(*unit, Hit(10.0f)));
    EXPECT_FLOAT_EQ(shield->CurrentDurability, 0.0f);
    EXPECT_FALSE(shield->IsProtecting());
    EXPECT_FLOAT_EQ(unit->CurrentHealth(), 30.0f);
    EXPECT_EQ(bar->values, (std::vector<float>{0.0f}));

    Take(*unit, Hit(4.0f));
    EXPECT_FLOAT_EQ(unit->CurrentHealth(), 26.0f) << "a broken shield no longer protects";
}

TEST_F(DamagableUnitTest, ARaisedShieldSwapsTheBarsExceptOnABoss) {
    for (bool boss : {false, true}) {
        TestUnit* unit = MakeUnitWithHealth(30.0f);
        unit->isBoss = boss;
        engine::SceneObject* healthObject = engine::SceneObject::Create("HealthBar");
        unit->healthBar = healthObject->AddComponent<FakeHealthBar>();
        engine::SceneObject* shieldObject = engine::SceneObject::Create("ShieldBar");
        unit->manaBar = shieldObject->AddComponent<FakeManaBar>();
        // Hidden at first, so that finding it shown can be put down to the raised shield.
        shieldObject->SetActive(false);
        AddShield(*unit, true, 5.0f);
        EXPECT_EQ(shieldObject->ActiveSelf(), !boss);
        EXPECT_EQ(healthObject->ActiveSelf(), boss);
    }
}

TEST_F(DamagableUnitTest, PreparingToDieRunsItsStepsInOrder) {
    TestUnit* unit = MakeUnitWithHealth(5.0f);
    AddWeapon(*unit, "Left");
    AddWeapon(*unit, "Right");
    Watch(*unit);
    // Drops whatever building the unit and its weapons has logged, as the whole log is compared
    // below.
    calls.clear();
    Take(*unit, Hit(5.0f));
    // Listeners hear first, then the weapons stop in the order they were added, then targeting
    // ends and the animation starts. UnitDied is absent because it waits for later frames.
    EXPECT_EQ(calls, (CallLog{"UnitPreparedToDie", "Left.StopAttack", "Right.StopAttack", "SetCanBeTargeted:false",
                              "AnimateDead"}));
}

TEST_F(DamagableUnitTest, TheDeathAnimationEndsInDie) {
    TestUnit* unit = MakeUnitWithHealth(5.0f);
    Watch(*unit);
    Take(*unit, Hit(5.0f));
    // The hit sets the trigger; the animator enters the state in this frame.
    driver.Step();
    const int deadLayer = animator->GetLayerIndex("Dead");
    EXPECT_TRUE(unit->AnimatorIsPlaying("Dead", deadLayer)) << "\"Dead\" was triggered";
    EXPECT_FALSE(Died());
    // With the step above that is 21 frames of 0.02 s. The 10 after it bring the total to 0.62 s,
    // past the end of the clip.
    driver.Run(20);
    EXPECT_FALSE(Died()) << "0.42 s of a 0.5 s clip";
    driver.Run(10);
    EXPECT_TRUE(Died());
    EXPECT_FALSE(unit->GetSceneObject()->ActiveSelf()) << "the body is hidden";
}

TEST_F(DamagableUnitTest, WithoutTheDeathAnimationDieComesTwoFramesLater) {
    TestUnit* unit = MakeUnitWithHealth(5.0f);
    unit->shouldAnimDeath = false;
    Watch(*unit);
    Take(*unit, Hit(5.0f));
    driver.Step();
    EXPECT_FALSE(Died());
    driver.Step();
    EXPECT_TRUE(Died());
}

TEST_F(DamagableUnitTest, AnInactiveUnitDiesAtOnce) {
    TestUnit* unit = MakeUnitWithHealth(5.0f);
    Watch(*unit);
    // A disabled unit cannot count on later frames, so death has to be complete when Take returns;
    // no step is run.
    unit->SetEnabled(false);
    Take(*unit, Hit(5.0f));
    EXPECT_TRUE(Died());
}

TEST_F(DamagableUnitTest, DieHidesOnlyANonBossAndDisablesEveryBehaviour) {
    for (bool boss : {false, true}) {
        TestUnit* unit = MakeUnitWithHealth(5.0f);
        unit->isBoss = boss;
        // Cleared after the unit is built and before it dies, so the first pass and the setup
        // leave nothing in the comparison.
        calls.clear();
        Watch(*unit);
        unit->Die();
        EXPECT_EQ(unit->GetSceneObject()->ActiveSelf(), boss);
        EXPECT_FALSE(unit->Enabled());
        EXPECT_FALSE(unit->EffectsController()->Enabled());
        // Calling Die directly skips the preparation: no UnitPreparedToDie, no stopped weapons, no
        // animation.
        EXPECT_EQ(calls, (CallLog{"UnitDied"}));
    }
}

TEST_F(DamagableUnitTest, AFinishedAvatarFadeOutEndsInDie) {
    // The fade-out is put into the avatar's configuration through the setup callback of MakeUnit,
    // not added to the finished unit.
    TestUnit* unit = MakeUnit(
        [](TestUnit& u) { u.AvatarConfig()->avatarFadeOut = u.Avatar()->AddComponent<FakeRendererFadeOut>(); });
    Watch(*unit);
    // The cast holds because the callback above installed exactly this type. Completing it leads
    // to Die within the call, without a frame.
    static_cast<FakeRendererFadeOut*>(unit->AvatarFadeOut())->Complete();
    EXPECT_TRUE(Died());
}

TEST_F(DamagableUnitTest, TheHealthBarFollowsHealthAndReadiness) {
    TestUnit* unit = MakeUnitWithHealth(20.0f);
    engine::SceneObject* barObject = engine::SceneObject::Create("HealthBar");
    auto* bar = barObject->AddComponent<FakeHealthBar>();
    unit->healthBar = bar;
    Take(*unit, Hit(5.0f));
    EXPECT_FLOAT_EQ(bar->lastMax, 20.0f);
    EXPECT_FLOAT_EQ(bar->lastCurrent, 15.0f);
    // The maximum falls below the current 15, so both end at 10 and the bar hears of it at once.
    unit->SetMaxHealth(10.0f);
    EXPECT_FLOAT_EQ(bar->lastCurrent, 10.0f) << "a lower maximum lowers current health";
    unit->SetReady(false);
    EXPECT_FALSE(barObject->ActiveSelf());
    unit->SetReady(true);
    EXPECT_TRUE(barObject->ActiveSelf());
}

TEST_F(DamagableUnitTest, HiddenBarsComeBackButABarHiddenBeforeStaysHidden) {
    TestUnit* unit = MakeUnitWithHealth(10.0f);
    engine::SceneObject* healthObject = engine::SceneObject::Create("Health");
    auto* health = healthObject->AddComponent<FakeHealthBar>();
    // This field names the object that SetBarsActive switches; here it is the object carrying the
    // bar.
    health->HealthBarGOField = healthObject;
    unit->healthBar = health;
    engine::SceneObject* manaObject = engine::SceneObject::Create("Mana");
    auto* mana = manaObject->AddComponent<FakeManaBar>();
    mana->ManaBarGOField = manaObject;
    unit->manaBar = mana;
    healthObject->SetActive(true);
    manaObject->SetActive(false);

    unit->SetBarsActive(false);
    EXPECT_FALSE(healthObject->ActiveSelf());
    EXPECT_FALSE(manaObject->ActiveSelf());
    // Hiding twice must not record the bars as hidden, or the health bar would not return with the
    // next call.
    unit->SetBarsActive(false);
    unit->SetBarsActive(true);
    EXPECT_TRUE(healthObject->ActiveSelf());
    EXPECT_FALSE(manaObject->ActiveSelf()) << "it was not shown before";
    // Showing again must not reveal the mana bar either.
    unit->SetBarsActive(true);
    EXPECT_FALSE(manaObject->ActiveSelf());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
