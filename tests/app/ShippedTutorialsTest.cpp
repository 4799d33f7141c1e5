// The shipped tutorials: the service in the start-up under both its names, the overlay whose corners
// follow its controller, the two chest tutorials with their flags, the first one started from the play
// view's queue (its task ends at once while no chest waits, waits under an open window and starts
// nothing while the play view is hidden) and the ready-chest trigger shown with the play view.
#include "tests/app/ShippedGameTest.h"

#include "menus/tutorials/OnChestExpiredTutorialTrigger.h"
#include "menus/tutorials/QNTutorialController.h"
#include "menus/tutorials/QNTutorialStepList.h"
#include "menus/tutorials/QNTutorialsManager.h"
#include "menus/tutorials/TutorialHighlightCornersController.h"
#include "menus/tutorials/TutorialStartTriggerTask.h"

#include "meta/timedchests/TimedChestsManager.h"

#include "view/game/TaskQueue.h"
#include "view/hub/WindowExtensions.h"
#include "view/tutorials/TutorialFlag.h"
#include "view/views/ViewIdentifier.h"
#include "view/windows/WindowDefinition.h"
#include "view/windows/WindowManager.h"

#include "core/services/Services.h"

#include "base/runtime/Delegate.h"
#include "engine/assets/Resources.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using ShippedTutorials = ShippedGameTest;

TEST_F(ShippedTutorials, TheOverlaysCornersListenToItsControllerAndTheFlagsHaveTheirIdentifiers) {
    engine::SceneObject* overlay = engine::Instantiate(engine::Resources::Load<engine::Template>("Tutorials/Overlay"));
    auto* controller = overlay->GetComponent<QNTutorialController>();
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(controller->ButtonHelper.Get(), nullptr);
    ASSERT_NE(controller->BubbleController.Get(), nullptr);
    auto* corners = overlay->GetComponentInChildren<TutorialHighlightCornersController>(true);
    ASSERT_NE(corners, nullptr);
    EXPECT_EQ(corners->TutorialController.Get(), controller);
    EXPECT_EQ(corners->CornerTransforms.size(), 4u);
    EXPECT_EQ(controller->SignalOnStepEntered.ListenerCount(), 1u);
    EXPECT_EQ(controller->SignalOnWillExitStep.ListenerCount(), 1u);
    engine::Object::DestroyImmediate(overlay);

    EXPECT_EQ(engine::Resources::Load<TutorialFlag>("Tutorials/TutorialFirstChestFlag")->Identifier(), "FirstChest");
    EXPECT_EQ(engine::Resources::Load<TutorialFlag>("Tutorials/TutorialReadyChestFlag")->Identifier(), "ReadyChest");
    for (const char* name : {"Tutorials/FirstChest", "Tutorials/ReadyChest"}) {
        const auto list = engine::Resources::Load<QNTutorialStepList>(name);
        ASSERT_NE(list, nullptr) << name;
        EXPECT_FALSE(list->AnalyticsID.empty()) << name;
        ASSERT_FALSE(list->Steps.empty()) << name;
        EXPECT_EQ(list->Steps.front()->StepType, TutorialStepType::ClickButton) << name;
        EXPECT_EQ(list->Steps.front()->TargetHighlightType, TutorialHighlightType::RectangularCorners) << name;
    }
}

TEST_F(ShippedTutorials, WithoutAChestTheQueuesTaskEndsAtOnceAndTheReadyChestTriggerShowsWithThePlayView) {
    ASSERT_TRUE(ReachPlayScreenPastTheTutorial());
    driver.Run(120);

    auto* tutorials = Service<QNTutorialsManager>();
    ASSERT_NE(tutorials, nullptr);
    EXPECT_EQ(Service<ITutorialsManager>(), tutorials);
    EXPECT_FALSE(tutorials->IsTutorialActive());
    EXPECT_TRUE(tutorials->AllCurrentFlags().empty());

    const std::shared_ptr<TaskQueue>& queue = Service<WindowExtensions>()->PlayViewOnShowTaskQueue();
    ASSERT_NE(queue, nullptr);
    bool listed = false;
    for (const TaskQueue::TaskPtr& task : queue->Tasks())
        if (auto* start = dynamic_cast<TutorialStartTriggerTask*>(task.get()))
            listed = start->tutorialPreset == engine::Resources::Load<QNTutorialStepList>("Tutorials/FirstChest");
    EXPECT_TRUE(listed) << "the first chest's tutorial starts from the play view's queue";
    // Without a chest in a slot the list is not ready: its task ends in the next frame, starting nothing.
    auto task = std::make_shared<TutorialStartTriggerTask>();
    task->tutorialPreset = engine::Resources::Load<QNTutorialStepList>("Tutorials/FirstChest");
    int finished = 0;
    task->TaskFinished().AddListener(base::runtime::Delegate<void()>::FromLambda([&] { ++finished; }));
    task->Execute();
    driver.Run(2);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(tutorials->IsTutorialActive());

    auto* trigger = engine::SceneObject::FindObjectOfType<OnChestExpiredTutorialTrigger>();
    ASSERT_NE(trigger, nullptr);
    EXPECT_TRUE(trigger->IsVisible()) << "shown with the play view, so that it listens";
    EXPECT_EQ(trigger->TutorialPreset, engine::Resources::Load<QNTutorialStepList>("Tutorials/ReadyChest"));
}

// A chest waits closed in a slot: the play view's task waits while a window covers the view, starts
// the tutorial once it has closed, and starts nothing while the play view is hidden.
TEST_F(ShippedTutorials, TheFirstChestTaskWaitsUnderAnOpenWindowAndStartsNothingWhileThePlayViewIsHidden) {
    ASSERT_TRUE(ReachPlayScreenPastTheTutorial());
    driver.Run(120);
    auto* tutorials = Service<QNTutorialsManager>();
    auto* chests = Service<TimedChestsManager>();
    auto* windows = Service<WindowManager>();
    ASSERT_NE(tutorials, nullptr);
    ASSERT_NE(chests, nullptr);
    ASSERT_NE(windows, nullptr);
    const std::shared_ptr<ViewIdentifier>& playView = Service<WindowExtensions>()->PlayViewIdentifier();
    ASSERT_NE(playView, nullptr) << "the hub knows the play view";
    EXPECT_TRUE(playView->IsVisible());
    ASSERT_TRUE(chests->GiveChestToSlot(chests->GetChestIDByCondition()));
    const auto list = engine::Resources::Load<QNTutorialStepList>("Tutorials/FirstChest");
    ASSERT_TRUE(list->IsReadyToStart());

    int finished = 0;
    const auto start = [&] {
        auto task = std::make_shared<TutorialStartTriggerTask>();
        task->tutorialPreset = list;
        task->TaskFinished().AddListener(base::runtime::Delegate<void()>::FromLambda([&] { ++finished; }));
        task->Execute();
        return task;
    };
    const auto settings = engine::Resources::Load<WindowDefinition>("Windows/Definitions/Settings");
    const WindowManager::RecordPtr window = windows->OpenWindowOnRoot(settings, ObjectValue());
    ASSERT_NE(window, nullptr);
    driver.Run(10);
    std::shared_ptr<TutorialStartTriggerTask> waiting = start();
    driver.Run(120);
    EXPECT_FALSE(tutorials->IsTutorialActive()) << "a window covers the play view";
    EXPECT_EQ(finished, 0);
    windows->CloseWindow(window, ObjectValue());
    driver.Run(60);
    ASSERT_TRUE(tutorials->IsTutorialActive()) << "no window is left";
    EXPECT_EQ(finished, 0) << "the task lasts as long as its tutorial";
    engine::Object::Destroy(tutorials->TutorialInstance()->GetSceneObject());
    driver.Run(10);
    ASSERT_FALSE(tutorials->IsTutorialActive());

    // On another screen the play view is hidden: the list is not ready and the task ends at once.
    ASSERT_TRUE(Service<ScreenManager>()->ChangeScreen("EquipmentScreen"));
    ASSERT_TRUE(StepUntil("EquipmentScreen", 300));
    EXPECT_FALSE(playView->IsVisible());
    finished = 0;
    waiting = start();
    driver.Run(2);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(tutorials->IsTutorialActive());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
