/*
 * Checks that a conditional which has finished is updated again in later ticks and, if its answer
 * has changed and the abort type reaches the running task, that the tree goes back to it. Small
 * builders combine a conditional that turns in tick 3 with an action, and a table pairs each tree
 * with the log expected per tick. The conditional answers by the shared tick counter, so its check
 * and its full run within one tick agree. The remaining tests cover a composite with its own abort
 * handling, a hook that throws and a branch that is repeated.
 */
#include "platform/behaviour/BehaviourTree.h"
#include "platform/behaviour/Repeater.h"
#include "platform/behaviour/Selector.h"
#include "platform/behaviour/Sequence.h"

#include "engine/core/Log.h"
#include "tests/platform/behaviour/TreeTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace behaviour_test {
namespace QUARNIS_FILE_SCOPE {

using namespace platform::behaviour;
using Lines = std::vector<std::string>;

// A conditional C answering F, F, then S from tick 3 (or the reverse), and an action A.
std::unique_ptr<Task> Turning(bool toSuccess) {
    return std::make_unique<LoggedConditional>("C", toSuccess ? std::vector{F, F, S} : std::vector{S, S, F});
}

// Returns the concrete type rather than a Task pointer, so that callers can still add children
// before they hand the composite on.
template <class T>
std::unique_ptr<AbortLogged<T>> Logged(const char* name, AbortType type) {
    auto made = std::make_unique<AbortLogged<T>>();
    made->SetDisplayName(name);
    made->SetAbortType(type);
    return made;
}

// Selector over [C (F, F, S), A running].
std::unique_ptr<Task> SelectorOverRunning(AbortType type) {
    auto selector = Logged<Selector>("Sel", type);
    selector->AddChild(Turning(true));
    // A never finishes, so it is certain to be the running task when C turns in tick 3.
    selector->Add<LoggedAction>("A", std::vector{R});
    return selector;
}

// Sequence over [C (S, S, F), A running].
std::unique_ptr<Task> SequenceOverRunning(AbortType type) {
    auto sequence = Logged<Sequence>("Seq", type);
    sequence->AddChild(Turning(false));
    sequence->Add<LoggedAction>("A", std::vector{R});
    return sequence;
}

// Root selector over [Seq (abort type) over [C (F, F, S), A success], B running]: B runs after the
// sequence has failed, so only Lower Priority reaches it.
std::unique_ptr<Task> LaterBranch(AbortType type) {
    // The root has no abort type of its own, so whether B is interrupted depends on the sequence's
    // type alone.
    auto root = Logged<Selector>("Root", AbortType::None);
    auto sequence = Logged<Sequence>("Seq", type);
    sequence->AddChild(Turning(true));
    // A succeeds at once, so after an abort the sequence and the root both finish within the same
    // tick.
    sequence->Add<LoggedAction>("A", std::vector{S});
    root->AddChild(std::move(sequence));
    root->Add<LoggedAction>("B", std::vector{R});
    return root;
}

// The tree takes ownership of its root, so a case holds a builder and not a finished task. The
// number of entries in ticks is also the number of steps the test makes.
struct AbortCase {
    const char* name;
    std::function<std::unique_ptr<Task>()> build;
    std::vector<Lines> ticks; // the log of ticks 1, 2, 3 ...
    TaskStatus status;        // the tree's status after them
};

TEST_F(TreeTest, ConditionalAbortRulesTable) {
    // The selector cases share tick 1, since an abort type can matter only once C has finished and
    // A is running.
    const Lines first = {"C start", "C update F", "C end", "A start", "A update"};
    // A check logs only "C update", without start or end. In the first case tick 2 checks C, gets
    // F as before and goes on with A. Tick 3 gets S: A is ended, the selector is told index 0, and
    // C then runs in full, so it is updated twice in that tick. Its second S completes the
    // selector.
    const std::vector<AbortCase> cases = {
        {"lower priority: the selector's conditional aborts its running later child",
         [] { return SelectorOverRunning(AbortType::LowerPriority); },
         {first, {"C update F", "A update"}, {"C update S", "A end", "Sel abort 0", "C start", "C update S", "C end"}},
         S},
        {"self reaches the later children of its own composite",
         [] { return SelectorOverRunning(AbortType::Self); },
         {first, {"C update F", "A update"}, {"C update S", "A end", "Sel abort 0", "C start", "C update S", "C end"}},
         S},
        {"both",
         [] { return SelectorOverRunning(AbortType::Both); },
         {first, {"C update F", "A update"}, {"C update S", "A end", "Sel abort 0", "C start", "C update S", "C end"}},
         S},
        {"none: the conditional is not ticked again",
         [] { return SelectorOverRunning(AbortType::None); },
         {first, {"A update"}, {"A update"}},
         R},
        {"self on a sequence: a conditional turning to failure ends the sequence",
         [] { return SequenceOverRunning(AbortType::Self); },
         {{"C start", "C update S", "C end", "A start", "A update"},
          {"C update S", "A update"},
          {"C update F", "A end", "Seq abort 0", "C start", "C update F", "C end"}},
         F},
        {"lower priority reaches a branch after its composite ended",
         [] { return LaterBranch(AbortType::LowerPriority); },
         {{"C start", "C update F", "C end", "B start", "B update"},
          {"C update F", "B update"},
          {
              "C update S",
              "B end",
              "Root abort 0",
              "C start",
              "C update S",
              "C end",
              "A start",
              "A update",
              "A end",
          }},
         S},
        {"self does not reach beyond its composite",
         [] { return LaterBranch(AbortType::Self); },
         {{"C start", "C update F", "C end", "B start", "B update"}, {"B update"}, {"B update"}},
         R},
    };
    for (const AbortCase& c : cases) {
        SCOPED_TRACE(c.name);
        Log().clear();
        // C reads entry Tick() - 1, so a count left over from the case before would let it start
        // with its turned answer.
        Tick() = 0;
        BehaviourTree* tree = MakeTree();
        tree->SetRoot(c.build());
        for (std::size_t i = 0; i < c.ticks.size(); ++i) {
            Step();
            // The log is emptied after each tick, so a line that comes a tick early or late fails
            // at that tick.
            EXPECT_EQ(Take(), c.ticks[i]) << "tick " << i + 1;
        }
        EXPECT_EQ(tree->ExecutionStatus(), c.status);
        // Some cases leave an action running. Destroying the owner ends it now, and the clear at
        // the top of the loop drops the end lines this writes.
        engine::Object::DestroyImmediate(owner);
    }
}

TEST_F(TreeTest, AbortIntoAComposite) {
    // A composite of its own is told the index of the conditional's child and resumes there.
    BehaviourTree* tree = MakeTree();
    // While A runs the position is 1. The abort for index 0 sets it back to 0, C runs again, its
    // result moves the position to 1 and A starts afresh.
    auto listed = std::make_unique<ListedComposite>(std::vector{0, 1});
    listed->SetDisplayName("L");
    listed->SetAbortType(AbortType::Self);
    listed->AddChild(Turning(true));
    listed->Add<LoggedAction>("A", std::vector{R});
    tree->SetRoot(std::move(listed));
    Step(3);
    const Lines lines = Take();
    // Guards the subtraction below, which would leave the vector if it held fewer than nine lines.
    ASSERT_GE(lines.size(), 9u);
    const Lines tick3(lines.end() - 9, lines.end());
    EXPECT_EQ(tick3, (Lines{"C update S", "A end", "L abort 0", "C start", "C update S", "C end", "L child 0 S",
                            "A start", "A update"}));
}

// Throws instead of passing the abort on to the stock selector, and logs its end so that a test
// can see that it is still ended properly.
class ThrowingAbortSelector : public Selector {
public:
    void OnEnd() override { Write(DisplayName(), "end"); }
    void OnConditionalAbort(int) override { throw std::runtime_error("no abort here"); }
};

TEST_F(TreeTest, AbortHookThatThrowsFailsItsCompositeAndTheTreeGoesOn) {
    engine::LogCapture capture;
    BehaviourTree* tree = MakeTree();
    auto root = std::make_unique<ListedComposite>(std::vector{0, 1});
    root->SetDisplayName("L");
    // The reference stays valid after the root is moved into the tree, because moving a unique_ptr
    // does not move the object it points to.
    auto& selector = root->Add<ThrowingAbortSelector>();
    selector.SetDisplayName("Sel");
    selector.SetAbortType(AbortType::Self);
    selector.AddChild(Turning(true));
    selector.Add<LoggedAction>("A", std::vector{R});
    root->Add<LoggedAction>("B", std::vector{S});
    tree->SetRoot(std::move(root));
    // Two ticks bring the tree to the point where C has failed and A is running; the turn comes in
    // the tick after.
    Step(2);
    Take();
    Step();
    // A has been ended before the hook throws, and C is not started again. The selector ends as
    // failed, the list passes over that failure and goes on to B.
    EXPECT_EQ(Take(), (Lines{"C update S", "A end", "Sel end", "L child 0 F", "B start", "B update", "B end",
                             "L child 1 S", "L end"}));
    EXPECT_TRUE(capture.Contains("task 'Sel' failed in its conditional abort step: no abort here"));
}

TEST_F(TreeTest, WatchIsForgottenWhenItsBranchStartsAgain) {
    // The repeater runs the sequence again; the conditional answers afresh and is watched with its new
    // result, so an unchanged answer in the next round aborts nothing.
    BehaviourTree* tree = MakeTree();
    auto sequence = Logged<Sequence>("Seq", AbortType::Self);
    sequence->Add<LoggedConditional>("C", std::vector{S});
    // A needs two ticks, so six ticks cover three rounds, and C is checked while A is running in
    // each of them.
    sequence->Add<LoggedAction>("A", std::vector{R, S});
    auto repeater = std::make_unique<Repeater>();
    repeater->repeatForever = true;
    repeater->AddChild(std::move(sequence));
    tree->SetRoot(std::move(repeater));
    Step(6);
    // No task name here contains "abort", so the text can only come from the sequence's logged
    // abort hook.
    for (const std::string& line : Take()) EXPECT_EQ(line.find("abort"), std::string::npos) << line;
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace behaviour_test
