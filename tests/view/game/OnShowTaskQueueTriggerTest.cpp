/*
 * Checks the component that starts a popup queue a short delay after its view is shown. The
 * fixture gives the trigger a queue with one task that stays open, so a started queue remains
 * executing until a test finishes the task by hand. Tests call the show and hide handlers
 * themselves and step frames, then read the queue's state and the shared journal.
 */
#include "view/game/OnShowTaskQueueTrigger.h"
#include "view/game/TaskQueue.h"

#include "tests/engine/EngineTest.h"
#include "tests/view/game/QueueTestTasks.h"

#include "core/services/DefaultGame.h"

#include "engine/core/SceneObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using Journal = std::vector<std::string>;

class OnShowTaskQueueTriggerTest : public engine::test::EngineTest {
protected:
    OnShowTaskQueueTriggerTest() {
        // The journal is static and outlives each test, so names from an earlier one must be
        // cleared.
        RecordingTask::Journal().clear();
        engine::SceneObject::Create("Game")->AddComponent<DefaultGame>();
        trigger = engine::SceneObject::Create("PlayView")->AddComponent<OnShowTaskQueueTrigger>();
        trigger->SetQueue(queue);
        queue->AddTask(popup);
    }

    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) driver.Step();
    }

    std::shared_ptr<TaskQueue> queue = engine::Asset::CreateInstance<TaskQueue>();
    std::shared_ptr<RecordingTask> popup = RecordingTask::Make("popup", 0, RecordingTask::Mode::Wait);
    OnShowTaskQueueTrigger* trigger = nullptr;
};

TEST_F(OnShowTaskQueueTriggerTest, AShowStartsTheQueueTwoFramesLaterWhileTheViewIsStillVisible) {
    trigger->OnShowView(nullptr);
    driver.Step();
    EXPECT_FALSE(queue->IsExecuting());
    driver.Step();
    EXPECT_TRUE(queue->IsExecuting());
    EXPECT_EQ(RecordingTask::Journal(), Journal{"popup"});
}

TEST_F(OnShowTaskQueueTriggerTest, AViewHiddenBeforeTheDelayStartsNothing) {
    trigger->OnShowView(nullptr);
    driver.Step();
    trigger->OnHideView(nullptr);
    // Three frames go past the two-frame delay, so a start that was merely late would still be
    // caught.
    Steps(3);
    EXPECT_FALSE(queue->IsExecuting());
    EXPECT_TRUE(RecordingTask::Journal().empty());
}

TEST_F(OnShowTaskQueueTriggerTest, AShowAfterAHideDuringAnExecutionIsSkippedAndTheNextOneStarts) {
    trigger->OnShowView(nullptr);
    Steps(2);
    ASSERT_TRUE(queue->IsExecuting());
    // This hide comes while the queue is executing, and it is what makes the next show skip its
    // start. The later hide finds the queue idle, so the show after it starts the queue again.
    trigger->OnHideView(nullptr);
    // The popup waits by design, so the test dispatches its finish to end the execution.
    popup->TaskFinished().Dispatch();
    ASSERT_FALSE(queue->IsExecuting());

    trigger->OnShowView(nullptr);
    Steps(3);
    EXPECT_FALSE(queue->IsExecuting()) << "the show that follows the hide";
    trigger->OnHideView(nullptr);
    trigger->OnShowView(nullptr);
    Steps(2);
    EXPECT_TRUE(queue->IsExecuting()) << "the show after that";
    EXPECT_EQ(RecordingTask::Journal(), (Journal{"popup", "popup"}));
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
