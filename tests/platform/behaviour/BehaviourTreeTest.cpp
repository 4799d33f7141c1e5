/*
 * Builds small trees through the fixture, advances them tick by tick and compares the shared log,
 * the tree's status or the captured messages with expected values. Scripted leaves make each tick
 * predictable, so a log line that is missing, doubled or out of order points to the rule that
 * broke. Taking the log also empties it, which is why many tests take it once before the step they
 * care about. Loops over several cases reset the shared state themselves.
 */
#include "platform/behaviour/BehaviourTree.h"
#include "platform/behaviour/Idle.h"
#include "platform/behaviour/Inverter.h"
#include "platform/behaviour/Parallel.h"
#include "platform/behaviour/RandomSelector.h"
#include "platform/behaviour/Repeater.h"
#include "platform/behaviour/Selector.h"
#include "platform/behaviour/Sequence.h"
#include "platform/behaviour/UntilFailure.h"
#include "platform/behaviour/UntilSuccess.h"
#include "platform/behaviour/Wait.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/routines/RoutineScheduler.h"
#include "tests/platform/behaviour/TreeTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace behaviour_test {
namespace QUARNIS_FILE_SCOPE {

using namespace platform::behaviour;
using Lines = std::vector<std::string>;

TEST_F(TreeTest, SequenceRunsChildrenInOrderAndFailsWithItsFailingChild) {
    BehaviourTree* tree = MakeTree();
    auto& sequence = tree->SetRoot<Sequence>();
    sequence.Add<LoggedAction>("A", std::vector{S});
    sequence.Add<LoggedAction>("B", std::vector{R, R, S});
    sequence.Add<LoggedAction>("C", std::vector{F});
    // Three ticks are enough: A and B's first update share tick 1, B is still running in tick 2,
    // and in tick 3 B succeeds and C runs to its failure.
    Step(3);
    EXPECT_EQ(Take(), (Lines{"A start", "A update", "A end", "B start", "B update", "B update", "B update", "B end",
                             "C start", "C update", "C end"}));
    EXPECT_EQ(tree->ExecutionStatus(), F);
    Step();
    EXPECT_TRUE(Take().empty()) << "a completed tree without restart stays idle";
}

TEST_F(TreeTest, SelectorStopsAtItsFirstSuccess) {
    BehaviourTree* tree = MakeTree();
    auto& selector = tree->SetRoot<Selector>();
    selector.Add<LoggedAction>("A", std::vector{F});
    selector.Add<LoggedAction>("B", std::vector{S});
    // C would succeed too, so its absence from the log shows that the selector stopped at B.
    selector.Add<LoggedAction>("C", std::vector{S});
    Take();
    Step();
    EXPECT_EQ(Take(), (Lines{"A start", "A update", "A end", "B start", "B update", "B end"}));
    EXPECT_EQ(tree->ExecutionStatus(), S);
}

TEST_F(TreeTest, ParallelEndsTheRunningChildWhenAnotherFails) {
    BehaviourTree* tree = MakeTree();
    auto& parallel = tree->SetRoot<Parallel>();
    parallel.Add<LoggedAction>("A", std::vector{R});
    parallel.Add<LoggedAction>("B", std::vector{R, F});
    Take();
    Step();
    EXPECT_EQ(Take(), (Lines{"A start", "A update", "B start", "B update"}));
    Step();
    // In tick 2 both children are updated before anything is cut short. B's failure ends B first,
    // and only then is the still running A ended.
    EXPECT_EQ(Take(), (Lines{"A update", "B update", "B end", "A end"}));
    EXPECT_EQ(tree->ExecutionStatus(), F);
}

TEST_F(TreeTest, ParallelSucceedsWhenEveryChildHasSucceeded) {
    BehaviourTree* tree = MakeTree();
    auto& parallel = tree->SetRoot<Parallel>();
    parallel.Add<LoggedAction>("A", std::vector{S});
    // A is done in tick 1 and B in tick 2, so the parallel has to remember A's success until B has
    // finished.
    parallel.Add<LoggedAction>("B", std::vector{R, S});
    Step(2);
    EXPECT_EQ(tree->ExecutionStatus(), S);
}

TEST_F(TreeTest, CompositeRunsTheChildrenItNamesAndEndsWithTheLastResult) {
    BehaviourTree* tree = MakeTree();
    // The list names C, A and C again and leaves out B, so a child can run twice or not at all.
    // A's failure in the middle does not stop the walk.
    auto& listed = tree->SetRoot<ListedComposite>(std::vector{2, 0, 2});
    listed.SetDisplayName("L");
    listed.Add<LoggedAction>("A", std::vector{F});
    listed.Add<LoggedAction>("B", std::vector{S});
    listed.Add<LoggedAction>("C", std::vector{S});
    Take();
    Step();
    EXPECT_EQ(Take(), (Lines{"L start", "C start", "C update", "C end", "L child 2 S", "A start", "A update", "A end",
                             "L child 0 F", "C start", "C update", "C end", "L child 2 S", "L end"}));
    EXPECT_EQ(tree->ExecutionStatus(), S) << "without a rule of its own the result is that of child 2";
}

TEST_F(TreeTest, DisablingEndsTheRunningTaskOnceAndEnablingRestartsWithoutLoading) {
    BehaviourTree* tree = MakeTree();
    auto& sequence = tree->SetRoot<Sequence>();
    sequence.Add<LoggedAction>("A", std::vector{S});
    sequence.Add<LoggedAction>("B", std::vector{R});
    Step(2);
    // Passing true keeps the load lines, which the plain call leaves out, as the other expected
    // lists show.
    EXPECT_EQ(Take(true),
              (Lines{"A load", "B load", "A start", "A update", "A end", "B start", "B update", "B update"}));
    tree->SetEnabled(false);
    // A has already ended by itself, so only B is left to end.
    EXPECT_EQ(Take(), (Lines{"B end"}));
    Step();
    // Neither a tick while disabled nor a second disabling may log another end.
    tree->SetEnabled(false);
    EXPECT_TRUE(Take().empty());
    tree->SetEnabled(true);
    Step();
    // Load lines would show here, so their absence proves that enabling does not load the tasks
    // again. The sequence starts over at A and does not resume at B.
    EXPECT_EQ(Take(true), (Lines{"A start", "A update", "A end", "B start", "B update"}));
}

TEST_F(TreeTest, DeactivatingOrDestroyingEndsRunningTasksDeepestFirst) {
    for (const bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroy" : "deactivate");
        Log().clear();
        BehaviourTree* tree = MakeTree();
        auto& outer = tree->SetRoot<ListedComposite>(std::vector{0});
        outer.SetDisplayName("Outer");
        auto& inner = outer.Add<ListedComposite>(std::vector{0});
        inner.SetDisplayName("Inner");
        inner.Add<LoggedAction>("A", std::vector{R});
        Step();
        // Drops the start and update lines, so that what is compared below comes from the
        // deactivation or destruction alone.
        Take();
        if (destroy) {
            engine::Object::DestroyImmediate(owner);
        } else {
            owner->SetActive(false);
        }
        EXPECT_EQ(Take(), (Lines{"A end", "Inner end", "Outer end"}));
    }
}

TEST_F(TreeTest, RestartWhenCompleteStartsTheRootInTheNextTick) {
    BehaviourTree* tree = MakeTree();
    tree->SetRestartWhenComplete(true);
    tree->SetRoot<LoggedAction>("A", std::vector{R, S});
    Take();
    // Tick 1 answers R, tick 2 answers S and ends the run, and tick 3 starts A anew. The start
    // resets its update count, so tick 3 answers R again and no second end is logged.
    Step(3);
    EXPECT_EQ(Take(), (Lines{"A start", "A update", "A update", "A end", "A start", "A update"}));
}

TEST_F(TreeTest, DecoratorGateClosingEndsTheChildAndFails) {
    BehaviourTree* tree = MakeTree();
    auto& gate = tree->SetRoot<SwitchGate>();
    gate.SetDisplayName("G");
    gate.Add<LoggedAction>("A", std::vector{R});
    Take();
    Step();
    EXPECT_EQ(Take(), (Lines{"G start", "A start", "A update"}));
    gate.open = false;
    Step();
    // No "A update" appears in this tick: the gate is asked before the child is updated.
    EXPECT_EQ(Take(), (Lines{"A end", "G end"}));
    EXPECT_EQ(tree->ExecutionStatus(), F);
}

TEST_F(TreeTest, ClosedGateNeverStartsTheChild) {
    BehaviourTree* tree = MakeTree();
    auto& gate = tree->SetRoot<SwitchGate>();
    gate.SetDisplayName("G");
    gate.open = false;
    gate.Add<LoggedAction>("A", std::vector{S});
    Take();
    Step();
    // The gate's own start and end still run; only the child is held back.
    EXPECT_EQ(Take(), (Lines{"G start", "G end"}));
    EXPECT_EQ(tree->ExecutionStatus(), F);
}

// Stock decorators over a child with a scripted result per run: the decorator's result and how many
// times the child started.
TEST_F(TreeTest, StockDecoratorsTable) {
    // The factory is a plain function pointer, so the lambdas in the table cannot capture
    // anything, and each call has to build a new decorator because the tree takes ownership of it.
    struct Case {
        const char* name;
        std::unique_ptr<Decorator> (*make)();
        std::vector<TaskStatus> runs; // the child's result in each run
        TaskStatus result;
        int starts;
    };
    // Take the two repeaters on {S, F, S}: with a count of 3 the failure in run 2 is passed over
    // and run 3 gives S after 3 starts, while endOnFailure stops at run 2 with F after 2 starts,
    // though the count is 5. Until failure reports S when the failure it waits for arrives.
    const std::vector<Case> cases = {
        {"inverter success", [] { return std::unique_ptr<Decorator>(new Inverter()); }, {S}, F, 1},
        {"inverter failure", [] { return std::unique_ptr<Decorator>(new Inverter()); }, {F}, S, 1},
        {"repeater 3",
         [] {
             auto r = std::make_unique<Repeater>();
             r->count = 3;
             return std::unique_ptr<Decorator>(std::move(r));
         },
         {S, F, S},
         S,
         3},
        {"repeater ends on failure",
         [] {
             auto r = std::make_unique<Repeater>();
             r->count = 5;
             r->endOnFailure = true;
             return std::unique_ptr<Decorator>(std::move(r));
         },
         {S, F, S},
         F,
         2},
        {"until success", [] { return std::unique_ptr<Decorator>(new UntilSuccess()); }, {F, F, S}, S, 3},
        {"until failure", [] { return std::unique_ptr<Decorator>(new UntilFailure()); }, {S, S, F}, S, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Log().clear();
        // The scripted child reads entry Tick() - 1. Without the reset a later case would begin
        // beyond its script and get only the last entry: {S, F, S} would answer S each time and
        // never show its failure.
        Tick() = 0;
        BehaviourTree* tree = MakeTree();
        std::unique_ptr<Decorator> decorator = c.make();
        // The child's result per run: a conditional scripted by tick, as each run takes one tick.
        decorator->Add<LoggedConditional>("A", c.runs);
        tree->SetRoot(std::move(decorator));
        // Eight ticks are more than the three runs of the longest case. The tree does not restart,
        // so the spare ticks add no starts.
        Step(8);
        EXPECT_EQ(tree->ExecutionStatus(), c.result);
        int starts = 0;
        // The comparison yields 0 or 1, so the sum is the number of lines equal to "A start".
        for (const std::string& line : Log()) starts += line == "A start";
        EXPECT_EQ(starts, c.starts);
    }
}

TEST_F(TreeTest, DecoratorBuiltWithoutItsOneChildIsRefused) {
    Inverter inverter;
    inverter.Add<Idle>();
    // A second child is refused as soon as it is added, whereas a missing child can only be
    // noticed when the tree loads, as the rest of the test shows.
    EXPECT_THROW(inverter.Add<Idle>(), std::logic_error);

    engine::LogCapture capture;
    BehaviourTree* tree = MakeTree();
    // With restart on, three ticks could report the same failure three times; the count of 1 below
    // shows that it is reported once.
    tree->SetRestartWhenComplete(true);
    tree->SetRoot<Inverter>().SetDisplayName("Lonely");
    Step(3);
    EXPECT_EQ(capture.Count("Behaviour tree of 'Enemy': task 'Lonely' failed in its load step: a decorator needs "
                            "exactly one child"),
              1u);
    EXPECT_EQ(tree->ExecutionStatus(), F);
}

TEST_F(TreeTest, RepeaterForeverKeepsRunning) {
    BehaviourTree* tree = MakeTree();
    auto& repeater = tree->SetRoot<Repeater>();
    repeater.repeatForever = true;
    repeater.Add<LoggedAction>("A", std::vector{S});
    // The child succeeds in each run, so a repeater with any end of its own would have to reach it
    // by completing; after 20 ticks it is still running.
    Step(20);
    EXPECT_EQ(tree->ExecutionStatus(), R);
}

TEST_F(TreeTest, WaitSucceedsOnceItsTimeHasPassed) {
    BehaviourTree* tree = MakeTree();
    auto& wait = tree->SetRoot<Wait>();
    wait.waitTime = 0.05f; // frames of 0.02 s
    // The first update sees no time passed, so ticks 1 to 3 stand at 0, 0.02 and 0.04 s, all short
    // of 0.05. Tick 4 stands at 0.06 s and succeeds.
    Step(3);
    EXPECT_EQ(tree->ExecutionStatus(), R);
    Step();
    EXPECT_EQ(tree->ExecutionStatus(), S);
}

TEST_F(TreeTest, RandomWaitAndRandomSelectorRepeatWithTheSameSeed) {
    auto run = [this] {
        Log().clear();
        // The seed is set before anything is built or drawn, so both runs begin from the same
        // random state.
        engine::Random::InitState(7);
        BehaviourTree* tree = MakeTree();
        tree->SetRestartWhenComplete(true);
        auto& sequence = tree->SetRoot<Sequence>();
        auto& wait = sequence.Add<Wait>();
        wait.randomWait = true;
        wait.randomWaitMin = 0.0f;
        wait.randomWaitMax = 0.2f;
        auto& selector = sequence.Add<RandomSelector>();
        // Every child fails, so the selector has to try all four in each round. That makes 4 x 3 =
        // 12 log lines a round, the size of the slices compared below.
        for (const char* name : {"A", "B", "C", "D"}) selector.Add<LoggedAction>(name, std::vector{F});
        Step(60);
        Lines lines = Take();
        // Ends this run's tree, so that the next call has only its own tree writing to the log.
        // The lines were taken beforehand and hold no end caused by the destruction.
        engine::Object::DestroyImmediate(owner);
        return lines;
    };
    const Lines first = run();
    EXPECT_EQ(run(), first);
    EXPECT_GT(first.size(), 24u) << "several rounds ran";
    // Two draws in a row could give the same order by chance; the fixed seed makes the outcome the
    // same in each execution.
    EXPECT_NE(Lines(first.begin(), first.begin() + 12), Lines(first.begin() + 12, first.begin() + 24))
        << "the order is drawn again each round";
}

TEST_F(TreeTest, RandomSelectorGivesEveryChildItsTurnToGoFirst) {
    engine::Random::InitState(11);
    BehaviourTree* tree = MakeTree();
    tree->SetRestartWhenComplete(true);
    auto& selector = tree->SetRoot<RandomSelector>();
    // As all children fail, a round finishes within one tick and the restart brings a new order in
    // the next. The first line of each tick's log therefore names the child that went first.
    for (const char* name : {"A", "B", "C", "D"}) selector.Add<LoggedAction>(name, std::vector{F});
    std::set<std::string> first;
    for (int round = 0; round < 40; ++round) {
        Step();
        const Lines lines = Take();
        // Calling front() on an empty vector is undefined, so the test has to stop here and not
        // merely note a failure.
        ASSERT_FALSE(lines.empty());
        first.insert(lines.front());
    }
    EXPECT_EQ(first, (std::set<std::string>{"A start", "B start", "C start", "D start"}));
}

TEST_F(TreeTest, IdleRunsForever) {
    BehaviourTree* tree = MakeTree();
    tree->SetRoot<Idle>();
    Step(5);
    EXPECT_EQ(tree->ExecutionStatus(), R);
}

TEST_F(TreeTest, TaskReachesItsTreeObjectAndTransform) {
    BehaviourTree* tree = MakeTree("Goblin");
    auto& action = tree->SetRoot<LoggedAction>("A", std::vector{S});
    Step();
    EXPECT_EQ(action.Tree(), tree);
    EXPECT_EQ(action.GetSceneObject(), owner);
    EXPECT_EQ(action.GetTransform(), owner->GetTransform());
    EXPECT_EQ(action.DisplayName(), "A");
}

// Counts the frames it has run through.
engine::Routine CountFrames(int& frames) {
    // The coroutine keeps a reference to the counter, not a copy, so the counter must outlive the
    // routine. It counts once when it first runs and once after each resume.
    for (;;) {
        ++frames;
        co_await engine::NextFrame{};
    }
}

// Starts a routine in its start step and then stays running, so it never ends the routine by
// finishing. The handle is public to let a test ask the scheduler about it.
class RoutineAction : public Action {
public:
    explicit RoutineAction(int& frames) : _frames(frames) {}
    void OnStart() override { handle = StartRoutine(CountFrames(_frames)); }
    TaskStatus OnUpdate() override { return TaskStatus::Running; }
    engine::RoutineHandle handle;

private:
    int& _frames;
};

TEST_F(TreeTest, TaskRoutinesStopWhenTheTreeIsDisabledOrDeactivated) {
    for (const bool deactivate : {false, true}) {
        SCOPED_TRACE(deactivate ? "deactivate" : "disable");
        int frames = 0;
        BehaviourTree* tree = MakeTree();
        auto& action = tree->SetRoot<RoutineAction>(frames);
        Step(3);
        // Must hold before the tree is stopped, or the later check that the routine is not running
        // would prove nothing.
        ASSERT_TRUE(engine::RoutineScheduler::IsRunning(action.handle));
        // The routine belongs to the tree component, not to the scene object, which is why
        // disabling the tree alone is enough to stop it.
        EXPECT_EQ(engine::RoutineScheduler::OwnerOf(action.handle), tree->Id());
        if (deactivate) {
            owner->SetActive(false);
        } else {
            tree->SetEnabled(false);
        }
        EXPECT_FALSE(engine::RoutineScheduler::IsRunning(action.handle));
        // The count is noted after the stop; three more frames must leave it unchanged.
        const int stopped = frames;
        Step(3);
        EXPECT_EQ(frames, stopped);
    }
}

TEST_F(TreeTest, ExceptionInATaskStepIsLoggedAndTheTaskFails) {
    for (const char* step : {"start", "update"}) {
        SCOPED_TRACE(step);
        Log().clear();
        // A new capture for each pass, so the first entry checked below belongs to this pass.
        engine::LogCapture capture;
        BehaviourTree* tree = MakeTree("Orc");
        auto& selector = tree->SetRoot<Selector>();
        selector.Add<ThrowingAction>(step).SetDisplayName("Boom");
        selector.Add<LoggedAction>("Next", std::vector{S});
        Step();
        EXPECT_TRUE(capture.Contains("Behaviour tree of 'Orc': task 'Boom' failed in its " + std::string(step) +
                                     " step: boom at " + step));
        ASSERT_FALSE(capture.Entries().empty());
        EXPECT_EQ(capture.Entries().front().context, owner);
        const Lines lines = Take();
        // The end step runs exactly once in both passes, even when the start step was the one that
        // threw.
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "Boom end"), 1);
        EXPECT_EQ(lines.back(), "Next end") << "the tree goes on with the next child";
        EXPECT_EQ(tree->ExecutionStatus(), S);
    }
}

TEST_F(TreeTest, TaskThatDisablesItsTreeEndsEverythingOnceAndTheTickStops) {
    BehaviourTree* tree = MakeTree();
    auto& sequence = tree->SetRoot<ListedComposite>(std::vector{0, 1});
    sequence.SetDisplayName("L");
    sequence.Add<DisablingAction>().SetDisplayName("D");
    sequence.Add<LoggedAction>("A", std::vector{S});
    Step();
    // D answers S, yet neither "L child 0 S" nor "A start" follows: once the tree is disabled
    // inside the update, that result is no longer passed to the composite.
    EXPECT_EQ(Take(), (Lines{"L start", "D start", "D update", "D end", "L end"}));
    EXPECT_FALSE(tree->Enabled());
    tree->SetEnabled(true);
    Step();
    EXPECT_EQ(Take(), (Lines{"L start", "D start", "D update", "D end", "L end"})) << "it starts again from the root";
}

// Names its first child for ever.
class Endless : public Composite {
public:
    // Nothing in the composite ends its loop, so only the tree's own limit per tick can.
    bool CanExecute() override { return true; }
};

TEST_F(TreeTest, CompositeThatNeverStopsYieldsInsteadOfHanging) {
    BehaviourTree* tree = MakeTree();
    tree->SetRoot<Endless>().Add<LoggedAction>("A", std::vector{S});
    Step();
    // The child finishes each time it is named, so 1024 children give 3072 lines and no
    // half-finished child is carried into the next tick.
    const std::size_t first = Take().size();
    EXPECT_EQ(first, 3u * 1024u) << "a tick names at most 1024 children, each logging start, update and end";
    EXPECT_EQ(tree->ExecutionStatus(), R);
    Step();
    EXPECT_EQ(Take().size(), first) << "it goes on in the next tick";
}

TEST_F(TreeTest, CompositeNamingAMissingChildFailsWithAMessage) {
    engine::LogCapture capture;
    BehaviourTree* tree = MakeTree();
    // The list has an entry at position 0, so the composite itself answers without trouble. The
    // index 3 is turned down only when the tree looks for that child among the one there is.
    auto& listed = tree->SetRoot<ListedComposite>(std::vector{3});
    listed.SetDisplayName("L");
    listed.Add<LoggedAction>("A", std::vector{S});
    Step();
    EXPECT_TRUE(capture.Contains("task 'L' failed in its child index step: child index 3 of 1 children"));
    EXPECT_EQ(tree->ExecutionStatus(), F);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace behaviour_test
