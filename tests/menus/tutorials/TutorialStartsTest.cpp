/*
 * Covers two ways a tutorial gets started, by a task in a queue and by a trigger that listens to
 * chest slots, along with looking up the manager as a service. The fixture sets up one live
 * manager and two step lists, of which one has no start condition and the other has one that is
 * not met. A started tutorial stays active until a test ends it through FinishRunningTutorial, so
 * tests decide when the task waiting on it may finish. Queue work moves on as the driver steps
 * frames, which makes the number of steps before an assertion part of what is tested.
 */
#include "menus/tutorials/OnChestExpiredTutorialTrigger.h"
#include "menus/tutorials/QNTutorialController.h"
#include "menus/tutorials/QNTutorialStepList.h"
#include "menus/tutorials/QNTutorialsManager.h"
#include "menus/tutorials/TutorialConditions.h"
#include "menus/tutorials/TutorialStartTriggerTask.h"

#include "tests/meta/timedchests/TimedChestsFixture.h"

#include "view/game/AQueueableTask.h"
#include "view/game/TaskQueue.h"
#include "view/tutorials/ATutorialSceneObjectReference.h"
#include "view/tutorials/TutorialReferencedObject.h"
#include "view/views/ViewIdentifier.h"

#include "engine/assets/Asset.h"
#include "engine/assets/Resources.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/templates/Template.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using engine::SceneObject;

// Ends the queue's work by recording that it ran.
class RecordingTask : public AQueueableTask {
public:
    explicit RecordingTask(int priority) : AQueueableTask(priority) {}
    void Execute() override {
        ++runs;
        // Reports its end from within Execute, so the queue can run this task and become idle in
        // the same frame.
        TaskFinished().Dispatch();
    }
    int runs = 0;
};

// The game's tutorials service with a one-controller overlay, on a world with loaded saves and the
// timed chest service.
class TutorialStartsTest : public TimedChestsFixture {
protected:
    TutorialStartsTest() {
        // The root must be set before the first Load, since asset names such as Overlay here and
        // Queue in a later test are looked up under it.
        engine::Resources::SetAssetsRoot(std::string(QUARNIS_TEST_FIXTURES) + "/menus/tutorials");
        manager = SceneObject::Create("Tutorials")->AddComponent<QNTutorialsManager>();
        manager->TutorialTemplate = engine::Resources::Load<engine::Template>("Overlay");
        ready = List();
        notReady = List();
        auto hidden = std::make_shared<ViewVisibilityCondition>();
        // This identifier is created here and given to no view, so the visibility condition cannot
        // hold and the list stays unready.
        hidden->viewID = engine::Asset::CreateInstance<ViewIdentifier>();
        notReady->StartConditions.push_back(hidden);
    }

    // One step that lasts until it is finished by hand.
    static std::shared_ptr<QNTutorialStepList> List() {
        auto list = engine::Asset::CreateInstance<QNTutorialStepList>();
        auto step = std::make_shared<QNTutorialStep>();
        step->StepType = TutorialStepType::WaitUntil;
        // As the only step of the list, it lets a single FinishStep end the whole tutorial.
        list->Steps.push_back(step);
        return list;
    }
    std::shared_ptr<TutorialStartTriggerTask> Task(const std::shared_ptr<QNTutorialStepList>& list) {
        auto task = std::make_shared<TutorialStartTriggerTask>();
        task->tutorialPreset = list;
        // Every task made here adds to the same counter, so a test that makes several must reset
        // it. A count rather than a flag also shows a task that reports its end twice.
        task->TaskFinished().AddListener(base::runtime::Delegate<void()>::FromLambda([this] { ++finished; }));
        return task;
    }
    void FinishRunningTutorial() {
        auto* controller = static_cast<QNTutorialController*>(manager->TutorialInstance());
        // A null instance stays null through the cast above, so this catches a missing tutorial. A
        // failure leaves only this helper; the calling test carries on.
        ASSERT_NE(controller, nullptr);
        controller->FinishStep();
        // The manager gets a few frames to close the tutorial, as callers check right afterwards
        // that none is active.
        for (int i = 0; i < 3; ++i) driver.Step();
    }

    QNTutorialsManager* manager = nullptr;
    std::shared_ptr<QNTutorialStepList> ready;
    std::shared_ptr<QNTutorialStepList> notReady;
    int finished = 0;
};

TEST_F(TutorialStartsTest, AQueueTaskThatCannotStartItsTutorialFinishesInTheNextFrameAndTheQueueGoesOn) {
    struct Case {
        const char* name;
        bool listReady;
        bool otherRunning;
    };
    // The first case fails on the list's own condition with the manager idle. The second offers a
    // ready list to a manager that is already busy.
    for (const Case c : {Case{"not ready", false, false}, Case{"another running", true, true}}) {
        SCOPED_TRACE(c.name);
        finished = 0;
        const std::shared_ptr<QNTutorialStepList> other = List();
        if (c.otherRunning) {
            ASSERT_TRUE(manager->TryStartTutorialIfReady(other, {}));
        }
        auto queue = engine::Asset::CreateInstance<TaskQueue>();
        auto next = std::make_shared<RecordingTask>(1);
        queue->AddTask(Task(c.listReady ? ready : notReady));
        queue->AddTask(next);
        ASSERT_TRUE(queue->TryStartExecution());
        EXPECT_EQ(finished, 0); // the start waits for the next frame
        // This one frame has to hold the failed start, the end of the first task, the whole run of
        // the second and the queue falling idle.
        driver.Step();
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(next->runs, 1);
        EXPECT_FALSE(queue->IsExecuting());
        // In the second case the tutorial that was already running must survive the refused start.
        EXPECT_EQ(manager->IsTutorialActive(), c.otherRunning);
        if (c.otherRunning) FinishRunningTutorial();
        EXPECT_FALSE(manager->IsTutorialActive());
    }
}

TEST_F(TutorialStartsTest, AQueueTaskWhoseTutorialStartsFinishesWithThatTutorial) {
    auto queue = engine::Asset::CreateInstance<TaskQueue>();
    auto next = std::make_shared<RecordingTask>(1);
    queue->AddTask(Task(ready));
    queue->AddTask(next);
    ASSERT_TRUE(queue->TryStartExecution());
    // A refused start would have finished the task in the first frame, so still waiting after ten
    // shows that it is tied to the running tutorial.
    for (int i = 0; i < 10; ++i) driver.Step();
    ASSERT_TRUE(manager->IsTutorialActive());
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(next->runs, 0);

    FinishRunningTutorial();
    EXPECT_FALSE(manager->IsTutorialActive());
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(next->runs, 1);
}

TEST_F(TutorialStartsTest, AQueueTaskReadFromItsQueueKeepsThePriorityWrittenThere) {
    const auto queue = engine::Resources::Load<TaskQueue>("Queue");
    ASSERT_NE(queue, nullptr);
    // The size is asserted, not just expected, because the lines below index the first task.
    ASSERT_EQ(queue->Tasks().size(), 1u);
    ASSERT_NE(dynamic_cast<const TutorialStartTriggerTask*>(queue->Tasks()[0].get()), nullptr);
    EXPECT_EQ(queue->Tasks()[0]->Priority(), 25);
}

TEST_F(TutorialStartsTest, TheServiceIsFoundAsTheTutorialsServiceAndUnderItsOwnType) {
    EXPECT_EQ(Service<ITutorialsManager>(), manager);
    EXPECT_EQ(Service<QNTutorialsManager>(), manager);
    // The object goes away within this call, so the lookups must fail at once, with no frame in
    // between.
    engine::Object::DestroyImmediate(manager->GetSceneObject());
    EXPECT_EQ(Service<ITutorialsManager>(), nullptr);
    EXPECT_EQ(Service<QNTutorialsManager>(), nullptr);
}

TEST_F(TutorialStartsTest, TheChestExpiredTriggerStartsItsTutorialOnlyWhileShownWithItsReferencesAssigned) {
    StartChests();
    ChestSlotController* first = AddSlot(0);
    ChestSlotController* second = AddSlot(1);
    SceneObject* target = SceneObject::Create("Target");
    auto reference = engine::Asset::CreateInstance<TutorialSceneObjectReference>();
    // Taken before the trigger exists, this is the count to which a hidden trigger must return.
    const std::size_t unheard = first->ChestExpired.ListenerCount();
    SceneObject* object = SceneObject::Create("Trigger");
    // The object stays inactive until its fields are filled in, so that activation finds the
    // preset and the references in place.
    object->SetActive(false);
    auto* trigger = object->AddComponent<OnChestExpiredTutorialTrigger>();
    trigger->TutorialPreset = ready;
    trigger->ReferencedObjects.push_back({reference, target});
    object->SetActive(true);

    second->ChestExpired.Dispatch(); // not shown yet
    EXPECT_FALSE(manager->IsTutorialActive());
    EXPECT_EQ(reference->GetValue(), nullptr);

    trigger->OnShowView(nullptr);
    second->ChestExpired.Dispatch();
    EXPECT_TRUE(manager->IsTutorialActive());
    // The reference was null until the trigger fired, so starting the tutorial is what hands it
    // the target.
    EXPECT_EQ(reference->GetValue(), target);
    FinishRunningTutorial();

    // The earlier start came from the second slot; this one shows that the trigger listens to the
    // first as well, and that it can fire again during the same show.
    first->ChestExpired.Dispatch();
    EXPECT_TRUE(manager->IsTutorialActive());
    FinishRunningTutorial();

    trigger->OnHideView(nullptr);
    first->ChestExpired.Dispatch();
    second->ChestExpired.Dispatch();
    EXPECT_FALSE(manager->IsTutorialActive());
    EXPECT_EQ(first->ChestExpired.ListenerCount(), unheard) << "hidden, it stops listening";

    // Destroyed while shown, it leaves no listener on the slots.
    const std::size_t listeners = first->ChestExpired.ListenerCount();
    trigger->OnShowView(nullptr);
    EXPECT_EQ(first->ChestExpired.ListenerCount(), listeners + 1);
    // No OnHideView comes before this, so destruction itself has to remove the listeners, or the
    // slots would keep callbacks into a dead object.
    engine::Object::DestroyImmediate(object);
    EXPECT_EQ(first->ChestExpired.ListenerCount(), listeners);
    // Comparing with the first slot's count works because both slots have equally many listeners
    // apart from the trigger's.
    EXPECT_EQ(second->ChestExpired.ListenerCount(), listeners);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
