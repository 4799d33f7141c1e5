/*
 * Exercises timed unit effects by applying them to a test unit, advancing the frame driver and
 * reading back the hits that the unit recorded with their amounts and times. The fixture zeroes
 * the player's resistance first, because each expected damage figure assumes an unreduced tick
 * unless a test sets another value. Status queries such as IsFreezing, the recorded speed
 * multipliers and the fake level's list of enemies show the side effects. Expected times are
 * measured from a start value taken after a frame or counted from the first frame, so RunUntil
 * must be given a time on that same clock.
 */
#include "combat/units/EffectsController.h"

#include "tests/combat/support/UnitFixture.h"
#include "tests/combat/units/StatTest.h"

#include "combat/units/PlayerAttributesStatic.h"

#include "engine/assets/Resources.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class EffectsControllerTest : public UnitFixture {
protected:
    EffectsControllerTest() {
        engine::Resources::SetAssetsRoot(std::string(QUARNIS_TEST_FIXTURES) + "/combat/units");
        // Resistance lives on an instance obtained through a static accessor, so it is reset here
        // rather than trusted to hold zero after a test that changed it.
        SetResistance(0.0f);
    }

    static void SetResistance(float percent) {
        std::shared_ptr<PlayerAttributesStatic> stats = PlayerAttributesStatic::Instance();
        // ASSERT_NE only returns from this helper; a null instance is reported as a failure, but
        // the calling test carries on.
        ASSERT_NE(stats, nullptr);
        auto resistance = engine::Asset::CreateInstance<TestFloatStat>();
        resistance->SetBase(percent);
        // A stat reads zero until it is refreshed, so without this call the new base would have no
        // effect.
        resistance->Refresh();
        stats->resistance = resistance;
    }

    // Runs frames until that much game time has passed since the first frame.
    void RunUntil(float seconds) {
        while (engine::Time::TimeSinceStart() < seconds - 0.001f) driver.Step();
    }

    // Keeps the order in which hits arrived, so one comparison checks amounts, count and sequence
    // together.
    static std::vector<float> Damages(const TestUnit& unit) {
        std::vector<float> out;
        for (const TestUnit::Hit& hit : unit.hits) out.push_back(hit.info.Damage());
        return out;
    }
};

TEST_F(EffectsControllerTest, IceAsATotalIsSpreadOverItsTicks) {
    TestUnit* unit = MakeUnitWithHealth(100.0f);
    driver.Step();
    const float start = engine::Time::TimeSinceStart();
    // Ice ticks every 0.5 s, so 2 s hold four ticks and the total of 8 becomes 8 / 4 = 2 per tick.
    unit->ApplyEffectAsTotal(EffectType::Ice, 8.0f, 2.0f);
    EXPECT_TRUE(unit->IsFreezing());
    // Runs a full second past the end of the effect, so that a fifth tick would be caught by the
    // size check.
    RunUntil(start + 3.0f);
    ASSERT_EQ(unit->hits.size(), 4u);
    for (std::size_t i = 0; i < unit->hits.size(); ++i) {
        EXPECT_FLOAT_EQ(unit->hits[i].info.Damage(), 2.0f);
        // The first tick comes one delay after the start, not at once: the expected times are 0.5,
        // 1.0, 1.5 and 2.0 s.
        EXPECT_NEAR(unit->hits[i].time - start, 0.5f * static_cast<float>(i + 1), 0.025f) << i;
        EXPECT_FALSE(unit->hits[i].info.MakeSound()) << "ticks never play a hit sound";
        EXPECT_FALSE(unit->hits[i].info.PerformKnockback());
    }
    EXPECT_FALSE(unit->IsFreezing());
}

TEST_F(EffectsControllerTest, TheSameDamageRenewsItsSourceAndADifferentOneAddsOne) {
    TestUnit* unit = MakeUnitWithHealth(1000.0f);
    EffectsController* effects = unit->EffectsController();
    const EffectData& fire = *effects->GetEffectData(EffectType::Fire);

    effects->ApplyEffectPerTick(EffectType::Fire, 3.0f, 5.0f);
    // 3.00001 differs from 3 as a float but counts as the same damage, so it renews the first
    // source instead of adding another. The shorter duration wins because the new one replaces the
    // old, with no maximum taken.
    effects->ApplyEffectPerTick(EffectType::Fire, 3.00001f, 1.0f);
    ASSERT_EQ(fire.DamageDealers().size(), 1u);
    EXPECT_FLOAT_EQ(fire.DamageDealers()[0].Duration, 1.0f) << "replaced, even when shorter";

    effects->ApplyEffectPerTick(EffectType::Fire, 7.0f, 1.0f);
    ASSERT_EQ(fire.DamageDealers().size(), 2u);
    // Four fire ticks at 0.3 s apart take 1.2 s, so this point lies after the last expected hit.
    RunUntil(1.5f);
    // The first tick's amount was decided when the first source started the routine; the source of 7
    // lasting 1 s then ticks three times.
    EXPECT_EQ(Damages(*unit), (std::vector<float>{3.0f, 7.0f, 7.0f, 7.0f})) << "the larger source, never the sum";
}

TEST_F(EffectsControllerTest, ThePlayersResistanceLowersEveryTick) {
    struct Case {
        float resistance;
        float dealt;
        bool number;
    };
    // A resistance of 40 leaves 10 * 0.6 = 6. A value above 100 stops at zero damage instead of
    // healing, and a negative one does not raise the damage above 10.
    for (const Case& c : {Case{40.0f, 6.0f, true}, Case{150.0f, 0.0f, false}, Case{-20.0f, 10.0f, true}}) {
        SetResistance(c.resistance);
        TestUnit* unit = MakeUnitWithHealth(100.0f);
        // The message log is shared by the cases, so numbers shown for the previous unit have to
        // go before this one is counted.
        messages.numbers.clear();
        // The duration of 0.1 s is shorter than fire's 0.3 s delay, yet one tick is still
        // expected.
        unit->ApplyEffectPerTick(EffectType::Fire, 10.0f, 0.1f);
        for (int i = 0; i < 20; ++i) driver.Step();
        ASSERT_EQ(unit->hits.size(), 1u) << c.resistance;
        EXPECT_FLOAT_EQ(unit->hits[0].info.Damage(), c.dealt) << c.resistance;
        // A fully resisted tick still reaches the unit as a hit of 0; what is left out is the
        // damage number.
        EXPECT_EQ(messages.numbers.size(), c.number ? 1u : 0u) << c.resistance;
    }
}

TEST_F(EffectsControllerTest, ALightningRangeEffectHitsEveryEnemyFoundOnce) {
    TestUnit* source = MakeUnitWithHealth(100.0f);
    TestUnit* near = MakeUnitWithHealth(100.0f);
    TestUnit* other = MakeUnitWithHealth(100.0f);
    // The fake level hands out this list as the result of the search, so the test does not depend
    // on where the units stand.
    level.enemiesNear = {near, other};
    driver.Step();
    const float start = engine::Time::TimeSinceStart();
    source->ApplyRangeEffect(EffectType::Lightning, 12.0f, 0.0f, 3.0f);
    // The search is made once, inside the call itself and before another frame runs.
    EXPECT_EQ(level.radiiAsked, (std::vector<float>{3.0f}));
    // One second covers five lightning delays of 0.2 s, so a repeated tick would make the count
    // below exceed one.
    RunUntil(start + 1.0f);
    for (TestUnit* enemy : {near, other}) {
        ASSERT_EQ(enemy->hits.size(), 1u);
        EXPECT_FLOAT_EQ(enemy->hits[0].info.Damage(), 12.0f);
        EXPECT_NEAR(enemy->hits[0].time - start, 0.2f, 0.025f);
    }
    EXPECT_TRUE(source->hits.empty()) << "only the enemies the run service found";
}

TEST_F(EffectsControllerTest, ASecondSlowDownOnlyExtendsTheFirst) {
    TestUnit* unit = MakeUnitWithHealth(100.0f);
    driver.Step();
    const float start = engine::Time::TimeSinceStart();
    unit->SlowDown(30.0f, 2.0f);
    // A reduction of 30 percent is passed on as the multiplier 1 - 0.3 = 0.7, at once.
    EXPECT_EQ(unit->multipliers, (std::vector<float>{0.7f}));
    EXPECT_TRUE(unit->IsSlowedDown());
    RunUntil(start + 1.0f);
    // Given at 1.0 s for 1.5 s, this moves the end from 2.0 s to 2.5 s. The checks at 2.3 s and
    // 2.6 s lie on either side of the new end, and the first of them is already past the old one.
    unit->SlowDown(80.0f, 1.5f);
    RunUntil(start + 2.3f);
    EXPECT_EQ(unit->multipliers, (std::vector<float>{0.7f})) << "the second reduction is not applied";
    RunUntil(start + 2.6f);
    EXPECT_EQ(unit->multipliers, (std::vector<float>{0.7f, 1.0f}));
    EXPECT_FALSE(unit->IsSlowedDown());
}

TEST_F(EffectsControllerTest, StoppingAllEffectsAlsoEndsASlowDown) {
    TestUnit* unit = MakeUnitWithHealth(100.0f);
    unit->SlowDown(30.0f, 2.0f);
    unit->ApplyEffectPerTick(EffectType::Poison, 1.0f, 10.0f);
    driver.Step();
    unit->EffectsController()->StopAllEffects();
    // The multiplier 1.0 that restores the speed is sent during the stop call, without waiting for
    // a frame.
    EXPECT_EQ(unit->multipliers, (std::vector<float>{0.7f, 1.0f}));
    EXPECT_FALSE(unit->IsSlowedDown());
    EXPECT_FALSE(unit->IsPoisoned());

    const float start = engine::Time::TimeSinceStart();
    unit->SlowDown(50.0f, 0.5f);
    EXPECT_EQ(unit->multipliers, (std::vector<float>{0.7f, 1.0f, 0.5f})) << "the next slow-down starts anew";
    // Long enough for the new slow-down to end at 0.5 s and also for a poison tick, due every 0.8
    // s, to land if the poison were still running.
    RunUntil(start + 1.0f);
    EXPECT_EQ(unit->multipliers, (std::vector<float>{0.7f, 1.0f, 0.5f, 1.0f}));
    EXPECT_TRUE(unit->hits.empty()) << "the poison ended too";
}

TEST_F(EffectsControllerTest, UnitDiedEndsEveryEffect) {
    TestUnit* unit = MakeUnitWithHealth(100.0f);
    unit->ApplyEffectPerTick(EffectType::Fire, 1.0f, 10.0f);
    unit->ApplyEffectPerTick(EffectType::Ice, 1.0f, 10.0f);
    // The signal is raised by hand while the unit still has its health, so the effects must end
    // because of the signal and not because damage killed the unit.
    unit->UnitDied.Dispatch();
    EXPECT_FALSE(unit->IsBurning());
    EXPECT_FALSE(unit->IsFreezing());
    driver.Run(60);
    EXPECT_TRUE(unit->hits.empty());
}

TEST_F(EffectsControllerTest, OnlyTheFourElementsHaveALook) {
    TestUnit* unit = MakeUnit();
    EffectsController* effects = unit->EffectsController();
    for (EffectType type : {EffectType::Poison, EffectType::Fire, EffectType::Ice, EffectType::Lightning})
        EXPECT_NO_THROW(effects->GetEffect(type));
    try {
        effects->GetEffect(static_cast<EffectType>(4));
        // Without this line a call that returned normally would let the test pass unnoticed.
        ADD_FAILURE() << "no error";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "type");
    }
}

TEST_F(EffectsControllerTest, EntriesKeepTheirElementOrderAndTickDelays) {
    TestUnit* unit = MakeUnit();
    EffectsController* effects = unit->EffectsController();
    struct Case {
        EffectType type;
        float delay;
    };
    // The timings in the other tests rest on these delays; changing one of them shifts the
    // expected tick counts and times there.
    for (const Case& c : {Case{EffectType::Fire, 0.3f}, Case{EffectType::Ice, 0.5f}, Case{EffectType::Poison, 0.8f},
                          Case{EffectType::Lightning, 0.2f}})
        EXPECT_FLOAT_EQ(effects->GetEffectData(c.type)->DelayTime, c.delay);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
