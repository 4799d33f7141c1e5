/*
 * Drives animators over a small hand-built controller and checks parameters, state time, Play,
 * behaviour steps and controller swaps. The behaviours defined here write their enter and exit
 * steps into one static log, which the fixture empties before each test, so the order of calls can
 * be compared as a list. Time moves either through the fixture's driver, in steps of 0.02 s, or by
 * calling Update directly with a chosen delta. A request made with Play shows only after an
 * update, so tests that need the state at once call Update with 0. The last tests load controllers
 * from data and pin the stored numbers of the parameter types.
 */
#include "engine/render/Animator.h"
#include "engine/assets/AssetFormatError.h"
#include "engine/assets/DescribedTypeOf.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "tests/engine/assets/AssetTest.h"
#include "tests/engine/render/ExpectRefused.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::test {

// One log for all recorders of all animators, so the steps of different behaviours keep their
// order relative to each other.
std::vector<std::string>& StepLog() {
    static std::vector<std::string> log;
    return log;
}

// Writes every step into the log as "Step:tag[:state]".
class StepRecorder : public StateMachineBehaviour {
public:
    // Only tag is listed in Fields and so belongs to the described data, which lets a controller
    // asset set it. The two counters are run-time state of one instance.
    std::string tag;
    int awakes = 0;
    int updates = 0;

    void Awake() override { ++awakes; }
    void OnStateEnter(Animator&, const AnimatorStateInfo& info, int) override { Write("Enter", info); }
    // Counted rather than logged, so that the number of updates in a test does not disturb the
    // exact lists of enter and exit steps.
    void OnStateUpdate(Animator&, const AnimatorStateInfo&, int) override { ++updates; }
    void OnStateExit(Animator&, const AnimatorStateInfo& info, int) override { Write("Exit", info); }
    // Machine steps are given no state info, so these entries end at the tag, as in
    // "MachineEnter:combat".
    void OnStateMachineEnter(Animator&, int) override { StepLog().push_back("MachineEnter:" + tag); }
    void OnStateMachineExit(Animator&, int) override { StepLog().push_back("MachineExit:" + tag); }

    template <class V>
    void Fields(V& v) {
        v("tag", tag);
    }

private:
    // The state info is asked about each known name in turn, since it answers by comparing names.
    // A recorder tagged "combat" that enters Block writes "Enter:combat:Block". A state whose name
    // is not in this list leaves no entry, so a new state must be added here before its steps can
    // be checked.
    void Write(const char* step, const AnimatorStateInfo& info) {
        for (const char* state : {"Idle", "Outside", "Attack", "Block"}) {
            if (info.IsName(state)) StepLog().push_back(std::string(step) + ":" + tag + ":" + state);
        }
    }
};

// Picks a pose when its machine is entered, as a random-animation behaviour does.
class PickPose : public StateMachineBehaviour {
public:
    void OnStateMachineEnter(Animator& animator, int) override { animator.SetInteger("Pose", 2); }
};

// Swaps its animator's controller from inside a step, which frees every behaviour of the old one.
class Swapper : public StateMachineBehaviour {
public:
    // Static, so that a test can hand over the controller without reaching the instance the
    // animator made. It keeps the controller alive until it is reset.
    static inline std::shared_ptr<AnimatorController> next;
    void OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) override {
        animator.SetController(next);
        tag = "swapped"; // this instance must still be alive here
    }
    std::string tag;
};

ENGINE_REGISTER_TYPE(Swapper, "Tests.Swapper", "Tests", StateMachineBehaviour);
ENGINE_REGISTER_TYPE(StepRecorder, "Tests.StepRecorder", "Tests", StateMachineBehaviour);
ENGINE_REGISTER_TYPE(PickPose, "Tests.PickPose", "Tests", StateMachineBehaviour);

namespace QUARNIS_FILE_SCOPE {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Deliberately has no ENGINE_REGISTER_TYPE line: a controller holding it must be refused.
class Unregistered : public StateMachineBehaviour {};

class AnimatorTest : public AssetTest {
protected:
    AnimatorTest() { StepLog().clear(); }

    // Base: Idle (2 s, default), Outside; Base.Combat: Attack, Block, with a recorder on the machine.
    std::shared_ptr<AnimatorController> MakeController() {
        // Speed and Grounded have defaults other than 0 and false, so a test can tell a value that
        // was restored to its default from one that was merely cleared.
        auto controller = AnimatorController::Create("Hero");
        controller->AddParameter("Jump", AnimatorControllerParameterType::Trigger);
        controller->AddParameter("Speed", AnimatorControllerParameterType::Float).defaultFloat = 1.5f;
        controller->AddParameter("Pose", AnimatorControllerParameterType::Int);
        controller->AddParameter("Grounded", AnimatorControllerParameterType::Bool).defaultBool = true;
        AnimatorStateMachine& base = controller->AddLayer("Base").stateMachine;
        base.defaultState = "Idle";
        base.AddState("Idle", 2.0f);
        base.AddState("Outside").AddBehaviour<StepRecorder>().tag = "outside";
        AnimatorStateMachine& combat = base.AddStateMachine("Combat");
        // A recorder on the machine receives the steps of every state inside it, here Attack and
        // Block. The one tagged "attack" sits on its state and sees that state alone.
        combat.AddBehaviour<StepRecorder>().tag = "combat";
        combat.AddBehaviour<PickPose>();
        combat.AddState("Attack", 0.5f).AddBehaviour<StepRecorder>().tag = "attack";
        // One second long at speed 2, so one second of animator time runs through it twice.
        combat.AddState("Block", 1.0f, 2.0f);
        return controller;
    }
    // Looks among this animator's own copies, not the controller's behaviours. Returns null when
    // no recorder has the tag; the callers here use tags that MakeController sets.
    static StepRecorder* Tagged(const Animator* animator, const std::string& tag) {
        for (StepRecorder* r : animator->GetBehaviours<StepRecorder>()) {
            if (r->tag == tag) return r;
        }
        return nullptr;
    }
    // No update is run here, so the animator has no current state yet. Tests call Update or run
    // the driver before they look at one.
    Animator* NewAnimator(const std::string& name, std::shared_ptr<AnimatorController> controller) {
        auto* animator = SceneObject::Create(name)->AddComponent<Animator>();
        animator->SetController(std::move(controller));
        return animator;
    }
};

TEST_F(AnimatorTest, ATriggerSetByHashIsTheOneSetByName) {
    Animator* animator = NewAnimator("Hero", MakeController());
    // The second string is put together at run time, so equal characters must give equal hashes
    // wherever the string is stored.
    EXPECT_EQ(Animator::StringToHash("Jump"), Animator::StringToHash(std::string("Ju") + "mp"));
    animator->SetTrigger(Animator::StringToHash("Jump"));
    EXPECT_TRUE(animator->GetBool("Jump"));
    animator->ResetTrigger("Jump");
    EXPECT_FALSE(animator->GetBool(Animator::StringToHash("Jump")));
    animator->SetFloat(Animator::StringToHash("Speed"), 3.0f);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 3.0f);
    animator->SetInteger("Pose", 4);
    EXPECT_EQ(animator->GetInteger(Animator::StringToHash("Pose")), 4);
    EXPECT_EQ(animator->ParameterCount(), 4);
    // Parameters are indexed in the order they were added: Jump is 0, Speed is 1.
    EXPECT_EQ(animator->GetParameter(1).name, "Speed");
    // Rebind puts parameters back to the controller's defaults, so Speed goes from 3.0 to 1.5.
    animator->Rebind();
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 1.5f);
    EXPECT_TRUE(animator->GetBool("Grounded"));
}

TEST_F(AnimatorTest, UnknownOrMistypedParametersWarnAndChangeNothing) {
    Animator* animator = NewAnimator("Hero", MakeController());
    // Capturing starts after the animator is set up, so the six entries below match the six calls
    // one for one and in order.
    LogCapture capture;
    animator->SetFloat("Sped", 2.0f);
    animator->SetBool("Speed", true);
    animator->SetTrigger(Animator::StringToHash("Grounded"));
    // A hash cannot be turned back into a name, so the message has to give the number.
    animator->SetInteger(12345, 1);
    animator->Play("Nowhere");
    animator->Play("Idle", 3);
    ASSERT_EQ(capture.Entries().size(), 6u);
    EXPECT_THAT(capture.Entries()[0].message, HasSubstr("parameter 'Sped' does not exist"));
    EXPECT_THAT(capture.Entries()[1].message, HasSubstr("parameter 'Speed' is a Float, not a Bool"));
    EXPECT_THAT(capture.Entries()[2].message, HasSubstr("parameter 'Grounded' is a Bool, not a Trigger"));
    EXPECT_THAT(capture.Entries()[3].message, HasSubstr("parameter with hash 12345 does not exist"));
    EXPECT_THAT(capture.Entries()[4].message, HasSubstr("state 'Nowhere' could not be found"));
    EXPECT_THAT(capture.Entries()[5].message, HasSubstr("layer 3 does not exist"));
    // SetBool on Speed and SetTrigger on Grounded named real parameters of another type; both must
    // still hold their defaults.
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 1.5f);
    EXPECT_TRUE(animator->GetBool("Grounded"));
}

TEST_F(AnimatorTest, NormalisedTimeRunsOverTheStateLength) {
    Animator* animator = NewAnimator("Hero", MakeController());
    animator->Play("Idle");
    driver.Run(25); // 0.5 s
    AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Idle"));
    EXPECT_TRUE(info.IsName("Base.Idle"));
    EXPECT_EQ(info.shortNameHash, Animator::StringToHash("Idle"));
    // 0.5 s over a length of 2 s gives 0.25. All 25 steps count, so the step that carries out Play
    // also moves the state on.
    EXPECT_NEAR(info.normalizedTime, 0.25f, 1e-5f);
    EXPECT_FLOAT_EQ(info.length, 2.0f);

    // The animator's and the state's speeds multiply; a disabled animator stands still.
    animator->SetSpeed(2.0f);
    animator->Play("Base.Combat.Block", 0, 0.0f);
    driver.Run(5); // 0.1 s x 2 x 2 over 1 s
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.4f, 1e-5f);
    animator->SetEnabled(false);
    // The same five steps as before, but the time stays at 0.4.
    driver.Run(5);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.4f, 1e-5f);
    animator->SetEnabled(true);

    // Scaled time unless set to unscaled.
    Time::SetTimeScale(0.0f);
    // Back to 1, so that the numbers below depend on the time scale and the update mode alone.
    animator->SetSpeed(1.0f);
    animator->Play("Idle", 0, 0.5f);
    // Carries out Play by hand, so the state stands at 0.5 before the driver runs.
    animator->Update(0.0f);
    driver.Run(10);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-5f);
    animator->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
    // Ten steps of 0.02 s are 0.2 s of unscaled time, a tenth of the 2 s state, which takes 0.5 to
    // 0.6 although the time scale is still 0.
    driver.Run(10);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.6f, 1e-5f);
}

TEST_F(AnimatorTest, PlayTakesEffectAtTheNextUpdate) {
    Animator* animator = NewAnimator("Hero", MakeController());
    // Before the first update there is no current state, and its hash reads 0.
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).shortNameHash, 0);
    animator->Update(0.0f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle")); // the default state
    animator->Play(Animator::StringToHash("Attack"), 0, 0.5f);
    // Play only records the request, so the old state is reported until the next update.
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    animator->Update(0.0f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Attack"));
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    // Playing the state it is in goes on where it is, unless a time is given.
    animator->Update(0.1f);
    animator->Play("Attack");
    animator->Update(0.0f);
    // Attack lasts 0.5 s, so the 0.1 s update added 0.2 to the 0.5 it started from. A restart
    // would show 0 here.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.7f, 1e-5f);
}

TEST_F(AnimatorTest, AMachineIsEnteredFromOutsideAndLeftOnceMovesInsideCallNeither) {
    Animator* animator = NewAnimator("Hero", MakeController());
    animator->Play("Outside");
    animator->Update(0.0f);
    // Drops the entry written on entering Outside, so the next list starts with the step that
    // leaves it.
    StepLog().clear();

    animator->Play("Attack");
    animator->Update(0.1f);
    // Coming from outside, the old state is left first, then the machine is entered, then the
    // state. For the state's own Enter the machine's recorder is called before the state's.
    EXPECT_THAT(StepLog(), ElementsAre("Exit:outside:Outside", "MachineEnter:combat", "Enter:combat:Attack",
                                       "Enter:attack:Attack"));
    // PickPose set this during the machine's enter step, and the value stays after the update.
    EXPECT_EQ(animator->GetInteger("Pose"), 2);
    StepLog().clear();

    animator->Play("Block");
    animator->Update(0.1f);
    // Leaving runs the other way round, the state's recorder before the machine's. Both states lie
    // in Combat, so no machine step appears; Block has no recorder of its own, so only "combat"
    // reports it.
    EXPECT_THAT(StepLog(), ElementsAre("Exit:attack:Attack", "Exit:combat:Attack", "Enter:combat:Block"));
    StepLog().clear();

    animator->Play("Idle");
    animator->Update(0.1f);
    // The state is left before its machine. Idle has no recorder, so entering it adds nothing.
    EXPECT_THAT(StepLog(), ElementsAre("Exit:combat:Block", "MachineExit:combat"));
    EXPECT_GT(Tagged(animator, "combat")->updates, 0);
}

TEST_F(AnimatorTest, AnimatorsOfOneControllerHoldTheirOwnBehaviours) {
    auto controller = MakeController();
    Animator* a = NewAnimator("A", controller);
    Animator* b = NewAnimator("B", controller);
    const std::vector<StepRecorder*> ofA = a->GetBehaviours<StepRecorder>();
    const std::vector<StepRecorder*> ofB = b->GetBehaviours<StepRecorder>();
    // Three recorders: one on Outside, one on Combat and one on Attack. The assert also keeps the
    // loop below within both lists.
    ASSERT_EQ(ofA.size(), 3u);
    ASSERT_EQ(ofB.size(), 3u);
    for (std::size_t i = 0; i < ofA.size(); ++i) {
        EXPECT_NE(ofA[i], ofB[i]);
        EXPECT_EQ(ofA[i]->tag, ofB[i]->tag); // fields copied from the controller
        // Awake has run once for each copy, although no update has happened yet.
        EXPECT_EQ(ofA[i]->awakes, 1);
    }
    a->Play("Attack");
    driver.Run(3);
    EXPECT_GT(Tagged(a, "attack")->updates, 0);
    EXPECT_EQ(Tagged(b, "attack")->updates, 0); // b is in Idle
    // The controller's own behaviours are data only: no step ever reaches them.
    const auto& prototype = controller->Layers()[0].stateMachine.stateMachines[0].behaviours[0];
    // The cast is unchecked and relies on the recorder having been added to Combat before
    // PickPose. Changing that order in MakeController would make this read the wrong type.
    EXPECT_EQ(static_cast<StepRecorder&>(*prototype).awakes, 0);
}

TEST_F(AnimatorTest, AControllerThatCannotBeUsedIsRefused) {
    Animator* animator = NewAnimator("Hero", MakeController());
    auto broken = AnimatorController::Create("Broken");
    // A state given a length of 0 directly is refused; normalised time is measured against the
    // length.
    broken->AddLayer("Base").stateMachine.AddState("Idle", 0.0f);
    EXPECT_THROW(animator->SetController(broken), std::invalid_argument);
    auto stranger = AnimatorController::Create("Stranger");
    stranger->AddLayer("Base").stateMachine.AddState("Idle").AddBehaviour<Unregistered>();
    EXPECT_THROW(animator->SetController(stranger), std::invalid_argument);
    // It keeps what it had.
    EXPECT_EQ(animator->Controller()->Name(), "Hero");
    EXPECT_EQ(animator->GetBehaviours<StepRecorder>().size(), 3u);

    LogCapture capture;
    auto* bare = SceneObject::Create("Bare")->AddComponent<Animator>();
    // With no controller set, Play logs a message and does not throw.
    bare->Play("Idle");
    EXPECT_TRUE(capture.Contains("no controller"));
}

TEST_F(AnimatorTest, ABehaviourThatSwapsTheControllerEndsTheStepSafely) {
    auto first = AnimatorController::Create("First");
    AnimatorState& start = first->AddLayer("Base").stateMachine.AddState("Start");
    start.AddBehaviour<Swapper>();
    start.AddBehaviour<StepRecorder>().tag = "after";
    Swapper::next = MakeController();
    Animator* animator = NewAnimator("Hero", first);
    animator->Update(0.1f);
    EXPECT_EQ(animator->Controller(), Swapper::next);
    EXPECT_TRUE(StepLog().empty()); // the old controller's later behaviours are not called
    animator->Update(0.1f);
    // The new controller starts from its own default state; nothing is carried over from Start.
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    // The static pointer would otherwise keep the controller alive after this test.
    Swapper::next.reset();
}

TEST_F(AnimatorTest, ControllersLoadFromDataWithTheirBehaviours) {
    auto controller = Resources::Load<AnimatorController>("render/Door");
    ASSERT_TRUE(controller);
    Animator* animator = NewAnimator("Door", controller);
    EXPECT_EQ(animator->LayerCount(), 1);
    EXPECT_EQ(animator->GetLayerIndex("Base"), 0);
    EXPECT_TRUE(animator->GetBool("isOpen") == false);
    animator->Update(0.0f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("ClosedIdle"));
    EXPECT_TRUE(animator->HasState(0, Animator::StringToHash("OpenIdle")));
    ASSERT_NE(animator->GetBehaviour<StepRecorder>(), nullptr);
    // No code here sets "door", so the tag comes from the data and shows that a behaviour's fields
    // are loaded with it.
    EXPECT_EQ(animator->GetBehaviour<StepRecorder>()->tag, "door");

    // The path names the second of the two states, the one that repeats the name.
    ExpectRefused("render/BadController", "layers[0].stateMachine.states[1].name", "state 'Idle' is given twice");
}

// Controller data stores a parameter's type by number; the numbers are the engine's and fixed.
TEST(AnimatorControllerParameterTest, TypesKeepTheirStoredNumbers) {
    // The numbers have gaps, so they cannot follow from the order of the enumerators. If one
    // changed, stored controllers would be read with the wrong parameter types.
    const std::pair<AnimatorControllerParameterType, int> types[] = {{AnimatorControllerParameterType::Float, 1},
                                                                     {AnimatorControllerParameterType::Int, 3},
                                                                     {AnimatorControllerParameterType::Bool, 4},
                                                                     {AnimatorControllerParameterType::Trigger, 9}};
    for (const auto& [type, number] : types) EXPECT_EQ(static_cast<int>(type), number) << base::runtime::EnumName(type);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace engine::test
