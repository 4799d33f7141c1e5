/*
 * Checks the timer by which a brain heals its unit: when it starts, how often it fires, and what
 * stops it. A unit that records its heal requests takes the place of the plain one, so the tests
 * can tell a request from a change in health. Time advances in whole frames through RunSeconds,
 * and the waits end a little before or after a due heal.
 */
#include "combat/enemies/SelfHealerBrain.h"

#include "tests/combat/enemies/EnemyBrainFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class HealCountingUnit : public TestUnit {
public:
    bool HealPercentage(float percentage) override {
        // Recorded before the real heal runs, so a request that adds no health still counts.
        heals.push_back(percentage);
        return TestUnit::HealPercentage(percentage);
    }
    std::vector<float> heals;
};

class SelfHealerBrainTest : public EnemyBrainFixture {
protected:
    HealCountingUnit* MakeHealer(float maxHealth, float health) {
        // The delay of 10 s is longer than the wait for the first heal, so a brain that respected
        // it would fail the first test.
        HealCountingUnit* unit = MakeWithBrain<HealCountingUnit, SelfHealerBrain>(
            {2.5f, 2.5f, 0.0f}, {}, [](HealCountingUnit& u) { u.SetBaseStartDelay(10.0f); });
        unit->SetMaxHealth(maxHealth);
        unit->SetCurrentHealth(health);
        return unit;
    }
    // Frames of 0.02 s.
    void RunSeconds(float seconds) { driver.Run(static_cast<int>(seconds / 0.02f + 0.5f)); }
};

TEST_F(SelfHealerBrainTest, ItHealsTenPercentEveryThreeSecondsFromInitializeUntilItDies) {
    HealCountingUnit* unit = MakeHealer(200.0f, 100.0f);
    driver.Step();
    RunSeconds(5.0f);
    EXPECT_TRUE(unit->heals.empty()) << "nothing before the start of play";
    level.startGamePlay.Dispatch();
    RunSeconds(2.9f);
    EXPECT_TRUE(unit->heals.empty());
    RunSeconds(0.2f);
    EXPECT_EQ(unit->heals, std::vector<float>{10.0f}) << "the start delay of 10 s does not hold it back";
    // Ten percent is taken of the maximum, 200, not of the current health: 100 + 20.
    EXPECT_FLOAT_EQ(unit->CurrentHealth(), 120.0f);
    // Stuns do not pause it.
    brain->PauseMovementAndBehavior();
    RunSeconds(3.0f);
    EXPECT_EQ(unit->heals.size(), 2u);
    EXPECT_FLOAT_EQ(unit->CurrentHealth(), 140.0f);
    unit->UnitPreparedToDie.Dispatch();
    // Nine seconds would hold three more heals.
    RunSeconds(9.0f);
    EXPECT_EQ(unit->heals.size(), 2u) << "its death stops it";
}

TEST_F(SelfHealerBrainTest, AtFullHealthItStillHealsAndShowsNoNumber) {
    HealCountingUnit* unit = MakeHealer(100.0f, 100.0f);
    brain->Initialize();
    RunSeconds(6.1f);
    EXPECT_EQ(unit->heals, (std::vector<float>{10.0f, 10.0f}));
    EXPECT_FLOAT_EQ(unit->CurrentHealth(), 100.0f);
    EXPECT_TRUE(messages.numbers.empty());
    unit->SetCurrentHealth(50.0f);
    // The third heal falls due at 9 s, and this wait ends at 9.1 s.
    RunSeconds(3.0f);
    EXPECT_FLOAT_EQ(unit->CurrentHealth(), 60.0f);
    EXPECT_EQ(messages.numbers.size(), 1u);
}

TEST_F(SelfHealerBrainTest, ASecondInitializeDoesNotHealTwiceAsOften) {
    HealCountingUnit* unit = MakeHealer(200.0f, 100.0f);
    brain->Initialize();
    RunSeconds(1.0f);
    brain->Initialize();
    RunSeconds(5.9f);
    // The second call restarts the wait at 1 s, so by 6.9 s there is one heal, at 4 s. A timer
    // kept from the first call would give two, at 3 and 6 s, and two timers side by side three.
    EXPECT_EQ(unit->heals.size(), 1u);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
