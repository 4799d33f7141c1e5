/*
 * Tests where a slide attack ends, how long it takes, what rotation it keeps and when it finishes.
 * Start places the unit and the player character and returns the running action, AttackEvent sets
 * the slide going, and the tests then step frames until the unit's position equals Destination.
 * The tests that loop call Discard before they start another action.
 */
#include "combat/enemies/SlideAttack.h"

#include "tests/combat/enemies/AttackActionFixture.h"

#include "engine/math/Quaternion.h"
#include "platform/behaviour/SharedVariable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// Both points share y and z, so the way to the player character runs along x alone and is 2 long.
const engine::Vector3 kAt{2.5f, 5.5f, -0.25f};
const engine::Vector3 kPlayer{4.5f, 5.5f, -0.25f};

class SlideAttackTest : public AttackActionFixture {};

TEST_F(SlideAttackTest, TheDestinationLiesHalfAsFarAgainBeyondThePlayerCharacterOrAtTheOverride) {
    struct Case {
        const char* name;
        std::function<void(SlideAttack&)> configure;
        engine::Vector3 expected;
    };
    // Beyond the player character means 4.5 + 2 / 2 = 5.5 in x. The override is moved from 7.4,
    // 2.6 to the node centre at 7.5, 2.5.
    const std::vector<Case> cases = {
        {"beyond", {}, {5.5f, 5.5f, -kFloor}},
        {"override",
         [](SlideAttack& a) {
             a.OverrideTarget = true;
             a.TargetOverride = engine::Vector3{7.4f, 2.6f, 0.0f};
         },
         {7.5f, 2.5f, -kFloor}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Start<SlideAttack>(kAt, kPlayer, c.configure).Destination(), c.expected);
        Discard();
    }
}

TEST_F(SlideAttackTest, ARandomDistanceLiesFourToSixAlongTheWay) {
    for (int i = 0; i < 20; ++i) {
        const engine::Vector3 d =
            Start<SlideAttack>(kAt, kPlayer, [](SlideAttack& a) { a.RandomDistance = true; }).Destination();
        EXPECT_FLOAT_EQ(d.y, kAt.y);
        // The half unit on either side allows for the move to a node centre, so from a start at
        // 2.5 the destination's x may lie between 6.0 and 9.0.
        EXPECT_GE(d.x - kAt.x, 4.0f - 0.5f);
        EXPECT_LE(d.x - kAt.x, 6.0f + 0.5f);
        Discard();
    }
}

TEST_F(SlideAttackTest, AnEventTimeReplacesTheSlideTimeForLaterSlides) {
    auto bound = std::make_shared<platform::behaviour::VariableOf<float>>(1.0f);
    SlideAttack& action = Start<SlideAttack>(kAt, kPlayer, [&](SlideAttack& a) { a.SlideTime.Bind(bound); });
    const engine::Vector3 destination = action.Destination();
    float begun = engine::Time::TimeSinceStart();
    // The event brings 0.4 while the bound variable says 1.0, so the time measured below tells
    // which of them was used.
    AttackEvent(0.4f);
    EXPECT_FLOAT_EQ(action.SlideTime.Value(), 0.4f);
    EXPECT_FLOAT_EQ(bound->Value(), 1.0f) << "the bound variable is not written";
    ASSERT_TRUE(RunUntil([&] { return Position() == destination; }, 100));
    EXPECT_NEAR(engine::Time::TimeSinceStart() - begun, 0.4f, driver.FrameTime() * 1.5f);

    // The next run slides back over the kept time; an event without one keeps it.
    driver.Run(3);
    ASSERT_EQ(tree->ExecutionStatus(), TaskStatus::Success);
    // Disabling and enabling the tree runs the same action again, so the reference stays in use.
    // The unit is put back in between to give the new slide a distance to cover.
    tree->SetEnabled(false);
    unit->GetTransform()->SetPosition(kAt);
    tree->SetEnabled(true);
    driver.Step();
    begun = engine::Time::TimeSinceStart();
    AttackEvent();
    ASSERT_TRUE(RunUntil([&] { return Position() == action.Destination(); }, 100));
    EXPECT_NEAR(engine::Time::TimeSinceStart() - begun, 0.4f, driver.FrameTime() * 1.5f);
}

TEST_F(SlideAttackTest, ItHoldsItsStartRotationAndEndsOnArrivalNotOnThePerformStop) {
    SlideAttack& action = Start<SlideAttack>(kAt, kPlayer);
    const engine::Quaternion turned = engine::Quaternion::Euler(0.0f, 0.0f, 40.0f);
    // Turned after the action has started but before the attack event, so the rotation to be held
    // is the one at the event.
    unit->GetTransform()->SetRotation(turned);
    AttackEvent();
    ASSERT_EQ(weapon->shots.size(), 1u);
    EXPECT_EQ(weapon->shots[0].aim.value_or(engine::Vector3()), kAt);
    Avatar().PerformStopped().Dispatch();
    for (int i = 0; i < 20; ++i) {
        driver.Step();
        // Another rotation is forced in between frames; the next step must bring back the 40
        // degrees.
        unit->GetTransform()->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, 90.0f));
        driver.Step();
        EXPECT_LT(engine::Quaternion::Angle(unit->GetTransform()->Rotation(), turned), 0.01f) << i;
    }
    EXPECT_TRUE(action.IsPerforming());
    // Takes out what was logged so far, so the later comparison sees just what the arrival causes.
    TakeLog();
    ASSERT_TRUE(RunUntil([&] { return !Shooting(); }, 100));
    EXPECT_EQ(Position(), action.Destination());
    EXPECT_EQ(TakeLog(), std::vector<std::string>{"Weapon.StopAttack"});
    driver.Run(3);
    EXPECT_EQ(tree->ExecutionStatus(), TaskStatus::Success);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
