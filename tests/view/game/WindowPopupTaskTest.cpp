/*
 * Checks the queue task that opens a window and finishes when that window closes. Each popup is
 * given a function that returns a window record, or null when nothing opened, and the tests drive
 * the record's state by hand. A close is acted on one frame later, and during that finish the
 * closing window sits on a layer left out of the background blur. The shared journal shows when
 * the next task got its turn.
 */
#include "view/game/WindowPopupTask.h"
#include "view/game/GameLayers.h"
#include "view/game/TaskQueue.h"

#include "tests/engine/EngineTest.h"
#include "tests/view/game/QueueTestTasks.h"

#include "core/services/DefaultGame.h"

#include "view/windows/BaseWindowController.h"
#include "view/windows/WindowDetail.h"

#include "engine/core/SceneObject.h"
#include "engine/math/Layers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using Journal = std::vector<std::string>;

// Adds nothing to the base class; it gives the test windows a controller type to attach.
class PopupController : public BaseWindowController {};

class WindowPopupTaskTest : public engine::test::EngineTest {
protected:
    WindowPopupTaskTest() {
        RecordingTask::Journal().clear();
        engine::SceneObject::Create("Game")->AddComponent<DefaultGame>();
    }

    // A window record whose controller sits on an object of the UI layer.
    static WindowDetail::Ptr Window(const std::string& name) {
        engine::SceneObject* object = engine::SceneObject::Create(name);
        // The layer tests compare against this starting value, since the task changes the layer
        // for a moment and puts it back.
        object->SetLayer(engine::Layers::UI);
        auto record = std::make_shared<WindowDetail>();
        record->SetRootSceneObject(object);
        record->SetWindowController(object->AddComponent<PopupController>());
        record->SetState(WindowState::Opened);
        return record;
    }

    std::shared_ptr<WindowPopupTask> Popup(const std::string& name, int priority, WindowDetail::Ptr window) {
        // The function captures the record by value, so the task and the test share one window and
        // a state set by the test reaches the task.
        return std::make_shared<WindowPopupTask>(
            [name, window] {
                RecordingTask::Journal().push_back(name);
                return window;
            },
            priority);
    }

    std::shared_ptr<TaskQueue> queue = engine::Asset::CreateInstance<TaskQueue>();
};

TEST_F(WindowPopupTaskTest, APopupThatOpensNothingFinishesAtOnce) {
    queue->AddTask(Popup("nothing", 0, nullptr));
    // A task built without an opening function must also finish at once instead of holding the
    // queue.
    queue->AddTask(std::make_shared<WindowPopupTask>());
    queue->AddTask(RecordingTask::Make("next", 1));
    EXPECT_TRUE(queue->TryStartExecution());
    EXPECT_EQ(RecordingTask::Journal(), (Journal{"nothing", "next"})) << "in the same frame";
    EXPECT_FALSE(queue->IsExecuting());
}

TEST_F(WindowPopupTaskTest, TheNextPopupOpensAFrameAfterTheCloseWhileTheClosingWindowIsLeftOutOfTheBlur) {
    WindowDetail::Ptr first = Window("First");
    engine::SceneObject* firstObject = first->WindowController()->GetSceneObject();
    // Stays at -1 if the second popup is not opened, so the layer check below cannot pass by
    // accident.
    int layerSeenByNext = -1;
    queue->AddTask(Popup("first", 0, first));
    queue->AddTask(std::make_shared<WindowPopupTask>(
        [&] {
            RecordingTask::Journal().push_back("second");
            // The second popup opens while the first task's finish is being dispatched, the one
            // moment when the temporary layer can be seen. Reading it after the step would give
            // the UI layer again.
            layerSeenByNext = firstObject->Layer();
            return Window("Second");
        },
        1));

    EXPECT_TRUE(queue->TryStartExecution());
    driver.Step();
    EXPECT_EQ(RecordingTask::Journal(), Journal{"first"}) << "an open window holds the queue";

    first->SetState(WindowState::Closing);
    EXPECT_EQ(RecordingTask::Journal(), Journal{"first"}) << "not in the frame the close starts";
    driver.Step();
    EXPECT_EQ(RecordingTask::Journal(), (Journal{"first", "second"}));
    EXPECT_EQ(layerSeenByNext, GameLayers::kIgnoredByBackgroundBlur);
    EXPECT_EQ(engine::Layers::Name(layerSeenByNext), "IgnoredByBackgroundBlur");
    EXPECT_EQ(firstObject->Layer(), engine::Layers::UI) << "the layer is restored after the dispatch";
    EXPECT_TRUE(queue->IsExecuting()) << "the second popup is open";
}

TEST_F(WindowPopupTaskTest, AWindowDestroyedBeforeItsCloseFrameStillFinishesTheTask) {
    WindowDetail::Ptr first = Window("First");
    queue->AddTask(Popup("first", 0, first));
    queue->AddTask(RecordingTask::Make("next", 1));
    EXPECT_TRUE(queue->TryStartExecution());
    first->SetState(WindowState::Closing);
    // The close has already started when the object goes, so the task is waiting for its frame. It
    // must still finish then, without a window object to move between layers, or the queue would
    // be stuck.
    engine::Object::Destroy(first->WindowController()->GetSceneObject());
    driver.Step();
    EXPECT_EQ(RecordingTask::Journal(), (Journal{"first", "next"}));
    EXPECT_FALSE(queue->IsExecuting());
}

TEST_F(WindowPopupTaskTest, AnotherNameOnTheGameLayerIsLeftAlone) {
    // Taking the slot under another name makes the lookup answer -1 and leave that name in place.
    engine::Layers::SetName(GameLayers::kIgnoredByBackgroundBlur, "Custom");
    EXPECT_EQ(GameLayers::IgnoredByBackgroundBlur(), -1);
    EXPECT_EQ(engine::Layers::Name(GameLayers::kIgnoredByBackgroundBlur), "Custom");

    WindowDetail::Ptr first = Window("First");
    queue->AddTask(Popup("first", 0, first));
    EXPECT_TRUE(queue->TryStartExecution());
    first->SetState(WindowState::Closing);
    driver.Step();
    // Without a usable blur layer the task still finishes a frame after the close, and the window
    // is on the UI layer as before.
    EXPECT_FALSE(queue->IsExecuting());
    EXPECT_EQ(first->WindowController()->GetSceneObject()->Layer(), engine::Layers::UI);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
