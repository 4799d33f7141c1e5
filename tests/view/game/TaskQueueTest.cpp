/*
 * Checks the order in which a task queue runs its tasks, what ends an execution, and the wait
 * tasks and delay helper used with it. Recording tasks write their names into a shared journal, so
 * most tests compare that journal with the expected order. A task that finishes at once lets the
 * queue go on inside the starting call, while a waiting one holds it until the test dispatches its
 * finish signal or steps frames. Each execution ends with one ExecutingFinished, which the tests
 * count.
 */
#include "view/game/TaskQueue.h"
#include "view/backend/PlayerRegisterPopup.h"
#include "view/game/QueueTaskDelays.h"
#include "view/game/WaitForFramesTask.h"
#include "view/game/WaitForSecondsTask.h"

#include "tests/engine/EngineTest.h"
#include "tests/view/game/QueueTestTasks.h"

#include "core/services/AGame.h"
#include "core/services/DefaultGame.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/assets/Resources.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {

// Registration lets the authored queue asset hold recording tasks. Their Fields pass on the name
// but not the mode, so loaded tasks keep the default mode and finish at once.
ENGINE_REGISTER_TYPE(RecordingTask, "Test.RecordingTask", "Test", AQueueableTask);

namespace QUARNIS_FILE_SCOPE {

using Journal = std::vector<std::string>;
using Mode = RecordingTask::Mode;

class TaskQueueTest : public engine::test::EngineTest {
protected:
    TaskQueueTest() {
        RecordingTask::Journal().clear();
        engine::SceneObject::Create("Game")->AddComponent<DefaultGame>();
        // This counter is bound to the queue made with the fixture. A test that puts another queue
        // in its place has to attach its own listener if it wants to count.
        queue->ExecutingFinished().AddListener(
            base::signals::Signal<>::Callback::FromLambda([this] { ++finishedCount; }));
    }

    // Starts an execution and answers the journal of what ran in it so far.
    Journal Run() {
        // Clearing first means the answer holds this execution alone. The start is expected to
        // succeed, so call this on an idle queue.
        RecordingTask::Journal().clear();
        EXPECT_TRUE(queue->TryStartExecution());
        return RecordingTask::Journal();
    }

    std::shared_ptr<TaskQueue> queue = engine::Asset::CreateInstance<TaskQueue>();
    int finishedCount = 0;
};

TEST_F(TaskQueueTest, AdditionsRunByPriorityAndEqualPrioritiesInTheOrderAdded) {
    queue->AddTask(RecordingTask::Make("chapter", -9));
    queue->AddTask(RecordingTask::Make("wait", -9));
    queue->AddTask(RecordingTask::Make("late", 3));
    queue->AddTask(RecordingTask::Make("first", -10));
    queue->AddTask(RecordingTask::Make("third", -9));
    // Lower numbers run first: -10, then the three tasks of -9 in the order they were added, then
    // 3.
    EXPECT_EQ(Run(), (Journal{"first", "chapter", "wait", "third", "late"}));
    EXPECT_EQ(finishedCount, 1);
    EXPECT_FALSE(queue->IsExecuting());
}

TEST_F(TaskQueueTest, AnAuthoredListKeepsItsOrderUntilTheFirstAddition) {
    engine::Resources::SetAssetsRoot(std::string(QUARNIS_TEST_FIXTURES) + "/view/game");
    queue = engine::Resources::Load<TaskQueue>("Queues/Authored");
    ASSERT_NE(queue, nullptr);
    // The loaded list runs as authored, although it is not in priority order.
    EXPECT_EQ(Run(), (Journal{"five", "zero", "two"}));
    queue->AddTask(RecordingTask::Make("resume", -1));
    // The addition sorts the whole list, not just the new task, so five moves from the front to
    // the end.
    EXPECT_EQ(Run(), (Journal{"resume", "zero", "two", "five"}));
}

TEST_F(TaskQueueTest, OnceTasksLeaveTheListWhenTheyFinishAndChangesDoNotReachARunningExecution) {
    auto authored = RecordingTask::Make("authored", 0);
    auto once = RecordingTask::Make("once", 1, Mode::Wait);
    auto removed = RecordingTask::Make("removed", 2);
    queue->AddTask(authored);
    queue->AddOnceTask(once);
    queue->AddTask(removed);

    // The once task waits, which leaves the execution open while the list is changed under it.
    EXPECT_EQ(Run(), (Journal{"authored", "once"}));
    queue->RemoveTask(removed);
    queue->AddTask(RecordingTask::Make("added", -5));
    // Finishing the once task does two things: it takes the task off the list and lets the
    // execution go on. The removed task still runs and the added one does not, because neither
    // change reaches the running execution.
    once->TaskFinished().Dispatch();
    EXPECT_EQ(RecordingTask::Journal(), (Journal{"authored", "once", "removed"}))
        << "the execution works through the list as it was at its start";
    // Only the added task at -5 and the authored one at 0 remain, in that order.
    ASSERT_EQ(queue->Tasks().size(), 2u);
    EXPECT_EQ(static_cast<RecordingTask&>(*queue->Tasks()[0]).name, "added");
    EXPECT_EQ(queue->Tasks()[1], authored);
    EXPECT_EQ(Run(), (Journal{"added", "authored"}));
}

TEST_F(TaskQueueTest, AOnceTaskGivenTwiceLeavesTheListWhollyWhenItFinishes) {
    auto kept = RecordingTask::Make("kept", 0);
    auto twice = RecordingTask::Make("twice", 1);
    queue->AddTask(kept);
    queue->AddOnceTask(twice);
    queue->AddOnceTask(twice);
    ASSERT_EQ(queue->Tasks().size(), 3u);
    // No execution is running, so the removal hangs on the task's own finish signal and not on the
    // queue having run it. One dispatch clears both entries.
    twice->TaskFinished().Dispatch();
    EXPECT_EQ(queue->Tasks(), std::vector<TaskQueue::TaskPtr>{kept});

    // Given again after that, it leaves again.
    queue->AddOnceTask(twice);
    twice->TaskFinished().Dispatch();
    EXPECT_EQ(queue->Tasks(), std::vector<TaskQueue::TaskPtr>{kept});
}

TEST_F(TaskQueueTest, HowATaskEndsDecidesWhatRunsAfterIt) {
    const struct {
        const char* name;
        Mode middle;
        Journal ran;
    } cases[] = {
        {"a throwing task is skipped", Mode::Throw, {"a", "middle", "b"}},
        {"an interrupt ends the execution", Mode::Interrupt, {"a", "middle"}},
    };
    for (const auto& c : cases) {
        // A fresh queue for each case keeps the earlier case's tasks out, and it needs its own
        // counter because the fixture's listener stays on the first queue.
        queue = engine::Asset::CreateInstance<TaskQueue>();
        int finished = 0;
        queue->ExecutingFinished().AddListener(
            base::signals::Signal<>::Callback::FromLambda([&finished] { ++finished; }));
        queue->AddTask(RecordingTask::Make("a", 0));
        queue->AddTask(RecordingTask::Make("middle", 1, c.middle));
        queue->AddTask(RecordingTask::Make("b", 2));
        EXPECT_EQ(Run(), c.ran) << c.name;
        EXPECT_EQ(finished, 1) << c.name;
        EXPECT_FALSE(queue->IsExecuting()) << c.name;
        // However the execution ended, ordinary tasks stay on the list for the next one.
        EXPECT_EQ(queue->Tasks().size(), 3u) << c.name;
    }
}

TEST_F(TaskQueueTest, AnEmptyQueueEndsAtOnceAndARunningOneRefusesAStart) {
    // Starting an empty queue counts as a successful start, and the execution is already over when
    // the call returns.
    EXPECT_EQ(Run(), Journal{});
    EXPECT_EQ(finishedCount, 1);
    EXPECT_FALSE(queue->IsExecuting());

    auto waiting = RecordingTask::Make("waiting", 0, Mode::Wait);
    queue->AddTask(waiting);
    EXPECT_EQ(Run(), Journal{"waiting"});
    EXPECT_TRUE(queue->IsExecuting());
    EXPECT_FALSE(queue->TryStartExecution());
    EXPECT_EQ(RecordingTask::Journal(), Journal{"waiting"}) << "a refused start runs nothing";
    waiting->TaskFinished().Dispatch();
    // One finish comes from the empty run and one from this run; the refused start added none.
    EXPECT_EQ(finishedCount, 2);
    EXPECT_TRUE(queue->TryStartExecution());
}

TEST_F(TaskQueueTest, AGameBootEndsARunningExecution) {
    auto waiting = RecordingTask::Make("waiting", 0, Mode::Wait);
    queue->AddTask(waiting);
    queue->AddTask(RecordingTask::Make("after", 1));
    EXPECT_EQ(Run(), Journal{"waiting"});

    // The boot signal is static, so it reaches the queue without any reference to a game object.
    AGame::GameBootingStarted().Dispatch();
    EXPECT_FALSE(queue->IsExecuting());
    EXPECT_EQ(finishedCount, 1);
    // A late finish from the abandoned task must not wake the queue, or the task named after would
    // run here.
    waiting->TaskFinished().Dispatch();
    EXPECT_EQ(RecordingTask::Journal(), Journal{"waiting"}) << "the ended execution no longer listens";

    EXPECT_EQ(Run(), Journal{"waiting"}) << "the queue can start again";
    AGame::GameBootingStarted().Dispatch();
    EXPECT_EQ(finishedCount, 2);
    // The queue is idle by now, so a second boot must not announce another finish.
    AGame::GameBootingStarted().Dispatch();
    EXPECT_EQ(finishedCount, 2) << "an idle queue ignores a boot";
}

TEST_F(TaskQueueTest, WaitTasksFinishAfterTheirFramesOrSeconds) {
    // Zero and negative frame counts finish inside the starting call, so no frame is stepped. For
    // the seconds case, two frames give 0.04 s, which is short of 0.05, and the third gives 0.06,
    // so it takes 3.
    const struct {
        const char* name;
        std::shared_ptr<AQueueableTask> task;
        int framesBeforeDone;
    } cases[] = {
        {"0 frames", std::make_shared<WaitForFramesTask>(0, 0), 0},
        {"-1 frames", std::make_shared<WaitForFramesTask>(-1, 0), 0},
        {"2 frames", std::make_shared<WaitForFramesTask>(2, 0), 2},
        {"0.05 s at 0.02 s a frame", std::make_shared<WaitForSecondsTask>(0.05f, 0), 3},
    };
    for (const auto& c : cases) {
        queue = engine::Asset::CreateInstance<TaskQueue>();
        queue->AddTask(c.task);
        queue->AddTask(RecordingTask::Make("next", 1));
        // The answer is dropped because a waiting case has not reached the next task yet; the
        // journal is read once the loop ends.
        Run();
        int frames = 0;
        // The limit of 10 keeps a task that does not finish from hanging the test.
        while (queue->IsExecuting() && frames < 10) {
            driver.Step();
            ++frames;
        }
        EXPECT_EQ(frames, c.framesBeforeDone) << c.name;
        EXPECT_EQ(RecordingTask::Journal(), Journal{"next"}) << c.name;
    }
}

TEST_F(TaskQueueTest, TheRegistrationPopupNeverOpensAndTheQueueGoesOnPastIt) {
    // At -20 it sorts ahead of the other task, so the queue has to get past it to reach the one
    // behind.
    auto registration = std::make_shared<PlayerRegisterPopup>(-20);
    EXPECT_FALSE(registration->EvaluateConditions());
    queue->AddTask(registration);
    queue->AddTask(RecordingTask::Make("after", -5));
    EXPECT_EQ(Run(), (Journal{"after"}));
    EXPECT_EQ(finishedCount, 1) << "the popup was done at once, so the whole queue ran through";
}

// A delayed call that waits for a condition: at once when it holds, else in the first frame it holds;
// a task dropped by everyone before that is not called.
TEST_F(TaskQueueTest, ADelayUntilAConditionRunsWhenItHoldsAndNotForADroppedTask) {
    bool open = true;
    int calls = 0;
    auto task = RecordingTask::Make("waiting", 0, Mode::Wait);
    // The condition and action hold references to locals, so open and calls must outlive the
    // pending call. While open is true the condition does not hold.
    QueueTaskDelays::When(
        *task, [&] { return !open; }, [&](AQueueableTask&) { ++calls; });
    for (int frame = 0; frame < 5; ++frame) driver.Step();
    EXPECT_EQ(calls, 0);
    open = false;
    driver.Step();
    EXPECT_EQ(calls, 1);
    for (int frame = 0; frame < 3; ++frame) driver.Step();
    EXPECT_EQ(calls, 1) << "once";

    QueueTaskDelays::When(
        *task, [] { return true; }, [&](AQueueableTask&) { ++calls; });
    EXPECT_EQ(calls, 2) << "a condition that holds runs the action before the call returns";

    open = true;
    QueueTaskDelays::When(
        *task, [&] { return !open; }, [&](AQueueableTask&) { ++calls; });
    // This drops the last shared owner. The pending call must not keep the task alive, or the
    // count would reach 3 once the condition holds.
    task.reset();
    open = false;
    driver.Step();
    EXPECT_EQ(calls, 2) << "the task was dropped";
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
