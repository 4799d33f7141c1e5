/*
 * Runs Attack as the root of a unit's tree and plays the avatar's part by dispatching its events,
 * or lets the clip's own events do so. Starting the action stops navigation, turns "Shoot" on and
 * adds the avatar listeners; the events then prepare, fire and stop the weapon. A perform stop, or
 * the wait flags, ends the action, with success reported some frames later. The tests read the
 * weapon's shots, the shared log, the agent and the listener counts. CheckWeaponCanAttack is
 * tested at the end.
 */
#include "combat/enemies/Attack.h"

#include "tests/combat/enemies/AttackActionFixture.h"

#include "combat/enemies/CheckWeaponCanAttack.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

const engine::Vector3 kAt{2.5f, 2.5f, 0.0f};
const engine::Vector3 kPlayer{5.5f, 2.5f, 0.0f};

class AttackTest : public AttackActionFixture {
protected:
    Attack& Started(const std::function<void(Attack&)>& configure = {}, const std::vector<ClipEvent>& events = {}) {
        return Start<Attack>(kAt, kPlayer, configure, events);
    }
    // Sums the listeners of five avatar events: a running action has one on each, so 5 means fully
    // attached, and 0 after the end means that none was left behind.
    std::size_t AvatarListeners() const {
        return Avatar().AttackStarted().ListenerCount() + Avatar().AttackStopped().ListenerCount() +
               Avatar().PerformStopped().ListenerCount() + Avatar().FindTarget().ListenerCount() +
               Avatar().AttackPrepared().ListenerCount();
    }
};

TEST_F(AttackTest, WithoutAWeaponThatCanAttackItSucceedsAtItsFirstTickWithoutAnimation) {
    struct Case {
        const char* name;
        std::function<void(Attack&, TestWeapon&)> configure;
    };
    const std::vector<Case> cases = {
        {"no weapon", [](Attack& a, TestWeapon&) { a.Weapon = engine::Ref<Weapon>(); }},
        {"cannot attack", [](Attack&, TestWeapon& w) { w.canAttack = false; }},
        {"the attack clip fails",
         [](Attack&, TestWeapon& w) { w.attackAnimation = static_cast<UnitAttackAnimation>(99); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Start assigns the member weapon before it calls configure, and configure runs before the
        // frame that starts the action. So *weapon is this case's weapon, and the change is in
        // place at the first tick.
        Attack& action = Started([&](Attack& a) { c.configure(a, *weapon); });
        EXPECT_EQ(action.Status(), TaskStatus::Success);
        EXPECT_FALSE(Shooting());
        EXPECT_FALSE(agent->IsStopped()) << "navigation stays on";
        EXPECT_EQ(AvatarListeners(), 0u);
        // Sent after the action has ended: a listener left on the avatar would put a shot in the
        // list.
        AttackEvent();
        EXPECT_TRUE(weapon->shots.empty());
        Discard();
    }
}

TEST_F(AttackTest, TheStartStopsNavigationPlaysTheClipAndListensToTheAvatar) {
    Attack& action = Started();
    EXPECT_EQ(action.Status(), TaskStatus::Running);
    EXPECT_TRUE(agent->IsStopped());
    EXPECT_TRUE(Shooting());
    EXPECT_FLOAT_EQ(action.AttackAnimTime(), kClipLength);
    EXPECT_EQ(AvatarListeners(), 5u);
    ASSERT_TRUE(action.Target().has_value());
    EXPECT_EQ(*action.Target(), kPlayer);
}

TEST_F(AttackTest, WithoutStopNavigationAgentTheUnitKeepsItsNavigation) {
    Started([](Attack& a) { a.StopNavigationAgent = false; });
    EXPECT_FALSE(agent->IsStopped());
    EXPECT_TRUE(Shooting());
}

TEST_F(AttackTest, TheAttackEventFiresAtTheRecordedTargetOrTakesItAgain) {
    const engine::Vector3 moved{7.5f, 6.5f, 0.0f};
    struct Case {
        const char* name;
        bool findOnPerform;
        bool findTargetEvent;
        engine::Vector3 expected;
    };
    const std::vector<Case> cases = {
        {"recorded at the start", false, false, kPlayer},
        {"FindTargetOnPerform", true, false, moved},
        {"the find-target event", false, true, moved},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Started([&](Attack& a) { a.FindTargetOnPerform = c.findOnPerform; });
        // Moved after the start, so that the recorded position (x 5.5) and one taken afresh (x
        // 7.5) can be told apart.
        level.player->GetTransform()->SetPosition(moved);
        // Must come before the attack event: the shot uses the target as it stands at that moment,
        // and no frame runs in between.
        if (c.findTargetEvent) Avatar().FindTarget().Dispatch();
        AttackEvent(0.3f);
        ASSERT_EQ(weapon->shots.size(), 1u);
        ASSERT_TRUE(weapon->shots[0].aim.has_value());
        EXPECT_EQ(*weapon->shots[0].aim, c.expected);
        Discard();
    }
}

TEST_F(AttackTest, WithoutATargetTheWeaponAttacksWithoutOne) {
    Attack& action = Started();
    ASSERT_TRUE(action.Target().has_value());
    // A unit that began without a target has nothing to take the position from.
    tree->SetEnabled(false);
    unit->SetCurrentTarget(nullptr);
    // The target is recorded when the action starts, so clearing the unit's target does not affect
    // a run under way. Turning the tree off ends that run, and turning it on with one step begins
    // another that finds no target.
    tree->SetEnabled(true);
    driver.Step();
    EXPECT_FALSE(action.Target().has_value());
    AttackEvent();
    ASSERT_EQ(weapon->shots.size(), 1u);
    // An empty aim shows that the weapon's Attack without a position was called, not the one with
    // some default point.
    EXPECT_FALSE(weapon->shots[0].aim.has_value());
}

TEST_F(AttackTest, TheWeaponIsPreparedAndStoppedAndThePerformStopEndsTheAction) {
    Attack& action = Started();
    Avatar().AttackPrepared().Dispatch();
    // The attack stop reaches the weapon but does not end the action; that takes the perform stop
    // below.
    Avatar().AttackStopped().Dispatch();
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"Weapon.PrepareAttack", "Weapon.StopAttack"}));
    Avatar().PerformStopped().Dispatch();
    EXPECT_FALSE(Shooting()) << "the attack clip is left at once";
    EXPECT_FALSE(agent->IsStopped()) << "navigation on at once";
    // Frame by frame after the perform stop: the first leaves the action performing, the second
    // clears the flag, and at the third the tree ticks, sees it and reports success.
    driver.Step();
    EXPECT_TRUE(action.IsPerforming());
    driver.Step();
    EXPECT_FALSE(action.IsPerforming()) << "two frames later";
    driver.Step();
    EXPECT_EQ(tree->ExecutionStatus(), TaskStatus::Success);
    EXPECT_EQ(AvatarListeners(), 0u);
    AttackEvent();
    EXPECT_TRUE(weapon->shots.empty()) << "an ended action hears no more events";
}

TEST_F(AttackTest, AnActionEndedBeforeItsStopLeavesTheClipAndTheAvatar) {
    Attack& action = Started();
    tree->SetEnabled(false);
    // Checked without a step: ending the tree cleans up within the call, so nothing may be left to
    // a later frame.
    EXPECT_FALSE(action.IsPerforming());
    EXPECT_FALSE(Shooting());
    EXPECT_FALSE(agent->IsStopped());
    EXPECT_EQ(AvatarListeners(), 0u);
}

TEST_F(AttackTest, WithBothWaitFlagsOffItRunsUntilThePerformStop) {
    Attack& action = Started();
    // Far longer than the 0.5 s clip, so the end of the clip alone does not finish the action.
    driver.Run(200);
    EXPECT_EQ(action.Status(), TaskStatus::Running);
    Avatar().PerformStopped().Dispatch();
    // Two frames until the action stops performing and one more for the tick that reports it.
    driver.Run(3);
    EXPECT_EQ(action.Status(), TaskStatus::Success);
}

TEST_F(AttackTest, WaitForEndOfAnimationEndsItTheClipsLengthAfterTheFrameEnd) {
    // Taken before Started, which itself steps one frame; the expected span is therefore the
    // clip's 0.5 s plus a frame.
    const float started = engine::Time::TimeSinceStart();
    Attack& action = Started([](Attack& a) { a.WaitForEndOfAnimation = true; });
    ASSERT_TRUE(RunUntil([&] { return !Shooting(); }));
    EXPECT_NEAR(engine::Time::TimeSinceStart() - started, kClipLength + driver.FrameTime(), driver.FrameTime() * 1.5f);
    // "Shoot" goes off when the stop is prepared, while performing lasts two frames longer, so the
    // two differ here.
    EXPECT_TRUE(action.IsPerforming());
    driver.Run(3);
    EXPECT_EQ(tree->ExecutionStatus(), TaskStatus::Success);
}

TEST_F(AttackTest, WaitForEndOfAttackWaitsWhileTheWeaponIsAttacking) {
    Attack& action = Started([](Attack& a) {
        a.WaitForEndOfAttack = true;
        a.WaitForEndOfAnimation = true;
    });
    // Set before the attack event because TestWeapon copies busy into its attacking state just
    // when it is asked to attack. From then on Finish is what clears that state.
    weapon->busy = true;
    AttackEvent();
    driver.Run(100);
    EXPECT_TRUE(Shooting()) << "the clip is over, the weapon still attacks";
    EXPECT_EQ(action.Status(), TaskStatus::Running);
    weapon->Finish();
    driver.Run(4);
    EXPECT_FALSE(Shooting());
    EXPECT_EQ(tree->ExecutionStatus(), TaskStatus::Success);
}

TEST_F(AttackTest, TheClipsEventsDriveTheWholeAttack) {
    // No event is dispatched by hand here: the clip calls them by name as it plays. Both wait
    // flags are off, so it is the last one, at 0.4 s and still inside the 0.5 s clip, that ends
    // the action.
    Attack& action = Started({}, {{"PrepareAttackByAnim", 0.1f},
                                  {"PerformAttackByAnim", 0.2f},
                                  {"StopAttackByAnim", 0.3f},
                                  {"StopPerformingByAnim", 0.4f}});
    ASSERT_TRUE(RunUntil([&] { return action.Status() != TaskStatus::Running; }, 100));
    EXPECT_EQ(tree->ExecutionStatus(), TaskStatus::Success);
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"Weapon.PrepareAttack", "Weapon.StopAttack"}));
    ASSERT_EQ(weapon->shots.size(), 1u);
    // A shot without an aim becomes the zero vector, which differs from kPlayer, so the check
    // fails instead of reading an empty optional.
    EXPECT_EQ(weapon->shots[0].aim.value_or(engine::Vector3()), kPlayer);
    EXPECT_FALSE(agent->IsStopped());
}

TEST_F(AttackTest, CheckWeaponCanAttackSucceedsOnlyForASetWeaponThatCanAttack) {
    struct Case {
        const char* name;
        bool set;
        bool canAttack;
        TaskStatus expected;
    };
    // The case without a weapon keeps canAttack true, so that its failure can come from nothing
    // but the unset reference.
    const std::vector<Case> cases = {
        {"no weapon", false, true, TaskStatus::Failure},
        {"cannot attack", true, false, TaskStatus::Failure},
        {"can attack", true, true, TaskStatus::Success},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Started serves here to make a weapon. The check itself stands outside the tree, and its
        // OnUpdate is called directly.
        Started();
        weapon->canAttack = c.canAttack;
        CheckWeaponCanAttack check;
        if (c.set) check.Weapon = engine::Ref<Weapon>(weapon);
        EXPECT_EQ(check.OnUpdate(), c.expected);
        Discard();
    }
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
