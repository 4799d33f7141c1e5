/*
 * Checks when an animator moves from one state to another: by bools, triggers from any state,
 * compared numbers and exit times. Most tests take a unit controller with a base layer and a Dead
 * layer, or build a small one of their own, then set parameters and step time with Update. The
 * transition is judged by the name of the current state afterwards. An update that takes a
 * transition leaves the new state at time 0, so the time sums in these tests start with the update
 * after it. Broken transition data is checked last, by the path and message of the refusal.
 */
#include "engine/assets/DescribedTypeOf.h"
#include "engine/render/Animator.h"
#include "tests/engine/assets/AssetTest.h"
#include "tests/engine/render/AnimationTestSupport.h"
#include "tests/engine/render/ExpectRefused.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::test {

// Shared by all loggers and kept between tests, so the fixture's constructor has to empty it.
std::vector<std::string>& TransitionLog() {
    static std::vector<std::string> log;
    return log;
}

// Writes "Enter:State" and "Exit:State" for the states of the unit controller.
class StateLogger : public StateMachineBehaviour {
public:
    void OnStateEnter(Animator&, const AnimatorStateInfo& info, int) override { Write("Enter", info); }
    void OnStateExit(Animator&, const AnimatorStateInfo& info, int) override { Write("Exit", info); }

private:
    // Steps in states outside this list, such as Alive and Dead, leave no entry.
    static void Write(const char* step, const AnimatorStateInfo& info) {
        for (const char* state : {"Idle", "Attack", "Hit"}) {
            if (info.IsName(state)) TransitionLog().push_back(std::string(step) + ":" + state);
        }
    }
};

ENGINE_REGISTER_TYPE(StateLogger, "Tests.StateLogger", "Tests", StateMachineBehaviour);

namespace QUARNIS_FILE_SCOPE {

using ::testing::ElementsAre;
using Type = AnimatorControllerParameterType;
using Mode = AnimatorConditionMode;

class AnimatorTransitionTest : public AssetTest {
protected:
    AnimatorTransitionTest() { TransitionLog().clear(); }

    // Started: in its default states after a first update.
    Animator* NewUnit(std::shared_ptr<AnimatorController> controller = MakeUnitController(), bool started = true) {
        // The object gets no EventReceiver; a test that looks at animation events adds one itself.
        auto* animator = SceneObject::Create("Unit")->AddComponent<Animator>();
        animator->SetController(std::move(controller));
        // Skipped when a test needs its parameters set before any state has been entered.
        if (started) animator->Update(0.0f);
        return animator;
    }
    static bool In(const Animator* animator, const char* state, int layer = 0) {
        return animator->GetCurrentAnimatorStateInfo(layer).IsName(state);
    }
};

TEST_F(AnimatorTransitionTest, ABoolMovesBetweenIdleAndAttackAtOnce) {
    Animator* animator = NewUnit();
    ASSERT_TRUE(In(animator, "Idle"));
    animator->SetBool("Shoot", true);
    animator->Update(0.02f);
    EXPECT_TRUE(In(animator, "Attack"));
    // The 0.02 s of this update is not given to Attack, which starts at exactly 0.
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f); // no blending
    // Shoot is still true, and a second update with nothing changed must not move the state.
    animator->Update(0.02f);
    EXPECT_TRUE(In(animator, "Attack"));
    animator->SetBool("Shoot", false);
    animator->Update(0.02f);
    EXPECT_TRUE(In(animator, "Idle"));
}

TEST_F(AnimatorTransitionTest, ATriggerFromAnyStateIsUsedUpAndNeverReentersItsState) {
    auto controller = MakeUnitController();
    // Index 2 is the Hit state. The logger is added before the animator gets the controller,
    // because the animator runs copies made from it.
    controller->Layers()[0].stateMachine.states[2].AddBehaviour<StateLogger>();
    Animator* animator = NewUnit(controller);
    animator->SetBool("Shoot", true);
    animator->Update(0.02f);
    animator->SetTrigger("Hit");
    animator->Update(0.02f);
    EXPECT_TRUE(In(animator, "Hit"));
    // Taking the transition clears the trigger. Otherwise the any-state transition could fire
    // again on the next update.
    EXPECT_FALSE(animator->GetBool("Hit"));
    animator->Update(0.2f);
    EXPECT_TRUE(In(animator, "Hit"));
    // Hit therefore lasts 0.4 s: 0.2 s is half of it, and the next 0.2 s brings it to its end.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-5f);
    EXPECT_THAT(TransitionLog(), ElementsAre("Enter:Hit"));
    // Its exit time ends it, then Shoot, still set, goes on to Attack.
    animator->Update(0.2f);
    EXPECT_TRUE(In(animator, "Idle"));
    // The update that ended Hit stopped in Idle, although Shoot was already set. Going on to
    // Attack takes an update of its own.
    animator->Update(0.02f);
    EXPECT_TRUE(In(animator, "Attack"));
    EXPECT_THAT(TransitionLog(), ElementsAre("Enter:Hit", "Exit:Hit"));
}

TEST_F(AnimatorTransitionTest, TheDeadLayerEntersDeadAndStaysOnItsLastFrame) {
    Animator* animator = NewUnit();
    const int layer = animator->GetLayerIndex("Dead");
    ASSERT_EQ(layer, 1);
    EXPECT_TRUE(In(animator, "Alive", layer));
    animator->SetTrigger("Dead");
    animator->Update(0.02f);
    EXPECT_TRUE(In(animator, "Dead", layer));
    animator->Update(0.25f);
    // Two updates of 0.25 s make up the 0.5 s length, so the normalised time reaches 1. The check
    // allows more than 1, since time may run on past the end.
    animator->Update(0.25f);
    const AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(layer);
    EXPECT_TRUE(info.IsName("Dead"));
    EXPECT_GE(info.normalizedTime, 1.0f);
    EXPECT_FLOAT_EQ(info.length, 0.5f);
    // One more full length passes, and the state still does not leave or start again.
    animator->Update(0.5f);
    EXPECT_TRUE(In(animator, "Dead", layer));
    EXPECT_FALSE(animator->GetBool("Dead"));
    EXPECT_TRUE(In(animator, "Idle")); // the base layer goes its own way
}

TEST_F(AnimatorTransitionTest, ConditionsCompareTheirParameter) {
    // A value is held as a float whatever the parameter's type: bools and triggers use 0 and 1,
    // ints are cast back before they are set.
    struct Case {
        Mode mode;
        Type type;
        float value;
        float threshold;
        bool fires;
    };
    // The rows with equal numbers fix the bounds as strict: 0.5 is not Greater than 0.5, and 1 is
    // not Less than 1.
    const std::vector<Case> cases = {
        {Mode::If, Type::Bool, 1, 0, true},
        {Mode::If, Type::Bool, 0, 0, false},
        {Mode::IfNot, Type::Bool, 0, 0, true},
        {Mode::IfNot, Type::Trigger, 1, 0, false},
        {Mode::Greater, Type::Float, 0.6f, 0.5f, true},
        {Mode::Greater, Type::Float, 0.5f, 0.5f, false},
        {Mode::Less, Type::Float, 0.4f, 0.5f, true},
        {Mode::Less, Type::Int, 1, 1, false},
        {Mode::Greater, Type::Int, 2, 1, true},
        {Mode::Equals, Type::Int, 3, 3, true},
        {Mode::Equals, Type::Int, 2, 3, false},
        {Mode::NotEqual, Type::Int, 2, 3, true},
        {Mode::NotEqual, Type::Int, 3, 3, false},
    };
    for (const Case& c : cases) {
        // Names the row in a failure message, as all rows share the same expectation below.
        SCOPED_TRACE(std::string(base::runtime::EnumName(c.mode)) + " on a " +
                     std::string(base::runtime::EnumName(c.type)) + " of " + std::to_string(c.value));
        auto controller = AnimatorController::Create("Gate");
        controller->AddParameter("P", c.type);
        AnimatorStateMachine& base = controller->AddLayer("Base").stateMachine;
        // No exit time is given, so the condition alone decides. The target is named before it is
        // added, which works because a transition refers to its state by name.
        base.AddState("From").AddTransition("To").AddCondition(c.mode, "P", c.threshold);
        base.AddState("To");
        Animator* animator = NewUnit(controller, false);
        switch (c.type) {
        case Type::Bool: animator->SetBool("P", c.value != 0); break;
        case Type::Trigger:
            // A trigger can only be set, so a value of 0 is expressed by leaving it alone.
            if (c.value != 0) animator->SetTrigger("P");
            break;
        case Type::Float: animator->SetFloat("P", c.value); break;
        case Type::Int: animator->SetInteger("P", static_cast<int>(c.value)); break;
        }
        // The animator was not started, so this single update enters From and also tests its
        // transition.
        animator->Update(0.02f);
        EXPECT_EQ(In(animator, "To"), c.fires);
    }
}

TEST_F(AnimatorTransitionTest, AnExitTimeWaitsForTheStateToRunThatFar) {
    auto controller = AnimatorController::Create("Timed");
    controller->AddParameter("Go", Type::Bool);
    AnimatorStateMachine& base = controller->AddLayer("Base").stateMachine;
    // The transition has an exit time of 0.75, a fraction of the state's length. It needs both
    // that much time and Go.
    base.AddState("Windup", MakeClip("Windup", 1.0f, true))
        .AddTransition("Swing", true, 0.75f)
        .AddCondition(Mode::If, "Go");
    base.AddState("Swing");
    Animator* animator = NewUnit(controller);
    animator->SetBool("Go", true);
    // Go is already true, but 0.7 of the 1 s clip is short of 0.75. The next 0.1 s passes it at
    // 0.8.
    animator->Update(0.7f);
    EXPECT_TRUE(In(animator, "Windup"));
    animator->Update(0.1f);
    EXPECT_TRUE(In(animator, "Swing"));
}

TEST_F(AnimatorTransitionTest, AStatesLengthIsItsClipsOverItsSpeed) {
    auto controller = AnimatorController::Create("Paced");
    AnimatorStateMachine& base = controller->AddLayer("Base").stateMachine;
    base.AddState("Fast", MakeClip("Run", 1.0f, true), 2.0f);
    base.AddState("Instant", MakeClip("Blink", 0.0f, false, {{"WithInt", 0.0f}}));
    Animator* animator = NewUnit(controller);
    animator->Update(0.1f);
    AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    // A 1 s clip at speed 2 lasts 0.5 s, so 0.1 s is 0.2 of it.
    EXPECT_FLOAT_EQ(info.length, 0.5f);
    EXPECT_NEAR(info.normalizedTime, 0.2f, 1e-5f);
    // A clip of no length is over at once; its event fires once.
    animator->GetSceneObject()->AddComponent<EventReceiver>();
    AnimationEventLog().clear();
    animator->Play("Instant");
    animator->Update(0.02f);
    animator->Update(0.02f);
    EXPECT_GE(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);
    // Two updates ran after Play but the log holds one entry, so the event at time 0 is not fired
    // again.
    EXPECT_EQ(AnimationEventLog(), std::vector<std::string>{"WithInt:0"});
}

TEST_F(AnimatorTransitionTest, BadTransitionsInDataAreRefused) {
    // Each refusal must give the full path of the faulty field, so that an author can find it in
    // the data. Here the state name is misspelled.
    ExpectRefused("render/BadTransitionState", "layers[0].stateMachine.states[0].transitions[0].destinationState",
                  "state 'Atack' is not a state of this layer");
    ExpectRefused("render/BadConditionParameter",
                  "layers[0].stateMachine.anyStateTransitions[0].conditions[0].parameter",
                  "parameter 'Hurt' does not exist");
    // The path ends at conditions[1], the second condition. The parameter exists, but a bool has
    // no order for Greater to test.
    ExpectRefused("render/BadConditionKind", "layers[0].stateMachine.states[0].transitions[0].conditions[1].mode",
                  "a condition 'Greater' cannot test parameter 'Shoot', a Bool");

    // The sound counterpart: a controller read from data moves between states just as one built in
    // code does.
    auto controller = Resources::Load<AnimatorController>("render/Unit");
    ASSERT_TRUE(controller);
    Animator* animator = NewUnit(controller);
    animator->SetBool("Shoot", true);
    animator->Update(0.02f);
    EXPECT_TRUE(In(animator, "Attack"));
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).length, 1.0f); // the clip's length
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace engine::test
