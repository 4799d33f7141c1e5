/*
 * Tests a shield that cycles between down and up while a bool stat is on, and writes its state
 * into the resistance stat as a flat modifier of 0 or 100. The tests load the services, switch the
 * stat on through a skill and step whole seconds, reading the shield after each frame. The order
 * matters: the cycle starts when the stat turns on, so frames are counted from SwitchOn, or from a
 * full refresh, which runs the skill again.
 */
#include "runs/skills/InvincibilityShieldBehaviour.h"

#include "engine/core/Time.h"

#include "tests/runs/skills/AbilityFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace invincibility_shield_behaviour_test {

using namespace quarnis;
using quarnis::test::AbilityFixture;

// timeOff 3 and timeOn 2; frames of one second of game time.
class InvincibilityShieldBehaviourTest : public AbilityFixture {
protected:
    InvincibilityShieldBehaviourTest() {
        shield = std::make_shared<InvincibilityShieldBehaviour>();
        enabled = Bool();
        shield->enabled = enabled;
        shield->timeOff = 3.0f;
        shield->timeOn = 2.0f;
        ability = Ability(shield);
        // Attached before Load, so it also records changes from loading and from the first cycle;
        // a test that counts signals clears the list first.
        shield->ShieldStateChanged.AddListener(
            base::signals::Signal<bool>::Callback::FromLambda([this](bool up) { told.push_back(up); }));
    }

    void SwitchOn() {
        Skill([this] { enabled->SetModifier("Skill", true); });
    }
    // The shield's state after each of `frames` one-second frames.
    std::vector<bool> Run(int frames) {
        std::vector<bool> states;
        for (int i = 0; i < frames; ++i) {
            driver.Step(1.0f);
            // Read after the step, so the first entry is the state one second on.
            states.push_back(shield->ShieldEnabled);
        }
        return states;
    }
    // The resistance modifier, or -1 without one.
    float Reduction() const {
        // A modifier of 0 and a missing modifier are different results, hence the -1.
        float value = 0.0f;
        return resistance->TryGetValueModifier(InvincibilityShieldBehaviour::ModifierID, value,
                                               FloatAttributeModifierType::Flat)
                   ? value
                   : -1.0f;
    }

    std::shared_ptr<InvincibilityShieldBehaviour> shield;
    std::shared_ptr<quarnis::test::TestBoolStat> enabled;
    std::shared_ptr<AbilityDefinition> ability;
    std::vector<bool> told;
};

TEST_F(InvincibilityShieldBehaviourTest, TheShieldIsDownForTimeOffThenUpForTimeOnWhileTheStatIsOn) {
    Load();
    // Loading alone sets the modifier, at 0, before the stat is ever on.
    EXPECT_EQ(Reduction(), 0.0f);
    SwitchOn();
    EXPECT_TRUE(ability->IsActive());
    EXPECT_TRUE(shield->IsCycleRunning());
    EXPECT_FALSE(shield->ShieldEnabled);

    EXPECT_EQ(Run(2), (std::vector<bool>{false, false}));
    EXPECT_EQ(Reduction(), 0.0f);
    EXPECT_EQ(Run(1), std::vector<bool>{true});
    EXPECT_EQ(Reduction(), 100.0f);
    EXPECT_EQ(resistance->CurrentValue(), 100.0f);
    EXPECT_EQ(Run(1), std::vector<bool>{true});
    // Counted from SwitchOn, the shield is up after seconds 3 and 4, down after 5, 6 and 7, and up
    // again after 8.
    EXPECT_EQ(Run(4), (std::vector<bool>{false, false, false, true}));
    EXPECT_EQ(Reduction(), 100.0f);
}

TEST_F(InvincibilityShieldBehaviourTest, TurningTheStatOffWhileUpLowersTheShieldAtOnceAndStopsTheCycle) {
    Load();
    SwitchOn();
    Run(3);
    ASSERT_TRUE(shield->ShieldEnabled);
    told.clear();

    enabled->RemoveModifier("Skill");
    EXPECT_FALSE(shield->ShieldEnabled);
    EXPECT_FALSE(shield->IsCycleRunning());
    // Exactly one signal: the shield going down is told once.
    EXPECT_EQ(told, std::vector<bool>{false});
    EXPECT_EQ(Reduction(), 0.0f);
    // Ten seconds cover two full cycles of 3 + 2, so a cycle still running would show up.
    EXPECT_EQ(Run(10), std::vector<bool>(10, false));
}

// The refresh clears the resistance modifier with every other; the shield sets it again, and starts
// its cycle over with a down phase.
TEST_F(InvincibilityShieldBehaviourTest, AFullRefreshRestartsTheCycleDownAndSetsTheModifierAgain) {
    Load();
    SwitchOn();
    Run(3);
    ASSERT_TRUE(shield->ShieldEnabled);

    // Comes one second into the up phase; the three seconds down are then due in full again.
    FullRefresh();
    EXPECT_FALSE(shield->ShieldEnabled);
    EXPECT_TRUE(shield->IsCycleRunning());
    EXPECT_EQ(Reduction(), 0.0f);
    EXPECT_EQ(Run(3), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(Reduction(), 100.0f);
}

TEST_F(InvincibilityShieldBehaviourTest, TheCycleStandsStillAtTimeScaleZero) {
    Load();
    SwitchOn();
    engine::Time::SetTimeScale(0.0f);
    EXPECT_EQ(Run(10), std::vector<bool>(10, false));
    // The time scale is global, so it has to go back to 1 for the frames below to count. The ten
    // frames at 0 used up nothing of the down phase.
    engine::Time::SetTimeScale(1.0f);
    EXPECT_EQ(Run(3), (std::vector<bool>{false, false, true}));
}

} // namespace invincibility_shield_behaviour_test
