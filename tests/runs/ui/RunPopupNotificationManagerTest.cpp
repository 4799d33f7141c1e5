/*
 * Tests the manager that stacks short text popups during a run: three are shown at once, further
 * ones wait, and the next enters at the bottom when one ends. The fixture builds an inactive popup
 * template and a column to hold the copies, then a test queues texts and steps frames of 0.02
 * seconds. The active list gives texts and heights in order from the top. Requests made before the
 * manager's first frame wait for that frame, so most tests step once before showing anything. The
 * end of the run, signalled by the level, empties both lists.
 */
#include "runs/ui/RunPopupNotificationManager.h"

#include "runs/ui/AInGameNotificationController.h"
#include "runs/ui/SimpleInGameNotification.h"
#include "runs/ui/SimplePopupController.h"

#include "tests/combat/support/FakeGameLevelManager.h"

#include "view/sequencer/GlobalSequencer.h"

#include "combat/units/RunResultType.h"

#include "core/services/DefaultGame.h"
#include "core/services/Services.h"

#include "engine/core/ConstructionBatch.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "tests/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using namespace Entities::InGameNotifications;

class RunPopupNotificationManagerTest : public engine::test::EngineTest {
protected:
    RunPopupNotificationManagerTest() {
        engine::SceneObject::Create("Game")->AddComponent<DefaultGame>();
        // Built here and not with the other members, because the optional lets its construction
        // wait until the game object above exists.
        level.emplace();
        RegisterService<IGlobalSequencer>(std::make_shared<GlobalSequencer>());

        prototype = engine::SceneObject::CreateWith<engine::RectTransform>("Popup");
        // The height of 40 matters for the layout: popups stand 50 apart, which leaves 10 between
        // them.
        static_cast<engine::RectTransform*>(prototype->GetTransform())->SetSizeDelta({300.0f, 40.0f});
        engine::SceneObject* text = engine::SceneObject::CreateWith<engine::RectTransform>("Text");
        text->GetTransform()->SetParent(prototype->GetTransform(), false);
        auto* popup = prototype->AddComponent<SimplePopupController>();
        popup->RootCanvasGroup = prototype->AddComponent<engine::CanvasGroup>();
        popup->Text = text->AddComponent<engine::RichTextLabel>();
        // The template stays inactive, so it does not act as a popup itself.
        prototype->SetActive(false);

        engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>("Popups");
        engine::SceneObject* column = engine::SceneObject::CreateWith<engine::RectTransform>("Column");
        column->GetTransform()->SetParent(object->GetTransform(), false);
        // Open until the constructor ends, so the manager's template, parent and registration flag
        // are set within the same batch that adds it.
        engine::ConstructionBatch batch;
        manager = object->AddComponent<RunPopupNotificationManager>();
        manager->RegInGlobalManager = true;
        manager->NotificationTemplate = prototype;
        manager->ParentTransform = static_cast<engine::RectTransform*>(column->GetTransform());
    }

    void Show(const std::vector<std::string>& texts) {
        for (const std::string& text : texts) manager->ShowNotification(SimpleInGameNotification(text));
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const auto& popup : manager->ActiveNotifications())
            texts.push_back(static_cast<SimplePopupController*>(popup.Get())->Text->GetText());
        return texts;
    }
    std::vector<float> Ys() const {
        std::vector<float> ys;
        for (const auto& popup : manager->ActiveNotifications())
            ys.push_back(static_cast<engine::RectTransform*>(popup->GetTransform())->AnchoredPosition().y);
        return ys;
    }
    // Counts objects under the column and not list entries, so it also sees popups that left the
    // list but were not destroyed.
    std::size_t PopupObjects() const { return manager->ParentTransform->ChildCount(); }
    // Frames of 0.02 s until `seconds` more have passed.
    void Run(float seconds) { driver.Run(static_cast<int>(seconds / 0.02f + 0.5f)); }

    std::optional<FakeGameLevelManager> level;
    engine::SceneObject* prototype = nullptr;
    RunPopupNotificationManager* manager = nullptr;
};

TEST_F(RunPopupNotificationManagerTest, FiveAskedBeforeTheFirstFrameWaitForItThenThreeStackAndTwoWait) {
    Show({"a", "b", "c", "d", "e"});
    EXPECT_TRUE(manager->ActiveNotifications().empty());
    EXPECT_EQ(manager->WaitingNotifications().size(), 5u);
    driver.Step();
    EXPECT_EQ(Texts(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(Ys(), (std::vector<float>{0.0f, -50.0f, -100.0f}));
    EXPECT_EQ(manager->WaitingNotifications().size(), 2u);
    EXPECT_EQ(Service<RunPopupNotificationManager>(), manager);
}

TEST_F(RunPopupNotificationManagerTest, EachEndDestroysItsPopupAndTheNextComesInAtTheBottomWhileTheOthersSlideUp) {
    driver.Step();
    // "a" gets a head start of one second so that it ends alone, while "b" and "c" are still
    // shown. "d" is the fourth and has to wait.
    Show({"a"});
    Run(1.0f);
    Show({"b", "c", "d"});
    ASSERT_EQ(Ys(), (std::vector<float>{0.0f, -50.0f, -100.0f}));
    // A Ref reads as null once its object is destroyed, so it can be checked after the popup is
    // gone.
    const engine::Ref<AInGameNotificationController> first = manager->ActiveNotifications()[0];
    while (Texts().front() == "a") driver.Step();
    // "a" ended: "d" came in below "c", where "c" stood then.
    EXPECT_EQ(Texts(), (std::vector<std::string>{"b", "c", "d"}));
    // At this moment "b" and "c" have not moved up yet, so "d" enters 50 below "c", at -150.
    EXPECT_EQ(Ys()[2], Ys()[1] - 50.0f);
    driver.Step();
    EXPECT_EQ(first.Get(), nullptr);
    EXPECT_EQ(PopupObjects(), 3u);

    std::vector<float> top{Ys()[0]};
    for (int i = 0; i < 12; ++i) {
        driver.Step();
        top.push_back(Ys()[0]);
    }
    // One frame has already passed since "a" ended, so "b" has moved 6 up from -50.
    EXPECT_EQ(top.front(), -44.0f);
    // Each frame adds 6 and stops at 0: -44, -38 and so on to -2, then 0. That takes eight frames,
    // so the twelve above also show that it does not overshoot.
    for (std::size_t i = 1; i < top.size(); ++i) EXPECT_FLOAT_EQ(top[i], std::min(top[i - 1] + 6.0f, 0.0f)) << i;
    EXPECT_EQ(Ys(), (std::vector<float>{0.0f, -50.0f, -100.0f}));
}

TEST_F(RunPopupNotificationManagerTest, ASimplePopupFadesInStaysAndFadesOutInFourSeconds) {
    driver.Step();
    Show({"a"});
    auto* popup = static_cast<SimplePopupController*>(manager->ActiveNotifications()[0].Get());
    // Used for the checks after the end, when the plain pointer may no longer be read.
    const engine::Ref<AInGameNotificationController> held = popup;
    EXPECT_FLOAT_EQ(popup->RootCanvasGroup->Alpha(), 0.0f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(popup->RootCanvasGroup->Alpha(), 1.0f);
    Run(3.0f);
    EXPECT_FLOAT_EQ(popup->RootCanvasGroup->Alpha(), 1.0f);
    // Brings the total to 3.96 seconds, just before the end, where the fade out has not reached
    // zero.
    Run(0.46f);
    ASSERT_NE(held.Get(), nullptr);
    EXPECT_GT(popup->RootCanvasGroup->Alpha(), 0.0f);
    // At 4.02 seconds the popup has passed its end and must be both destroyed and off the list.
    Run(0.06f);
    EXPECT_EQ(held.Get(), nullptr);
    EXPECT_TRUE(manager->ActiveNotifications().empty());
}

TEST_F(RunPopupNotificationManagerTest, APopupFollowsTheGamesSpeedWithAFloorOfOnePercent) {
    struct Case {
        float timeScale;
        float elapsedAfterHalfASecond;
    };
    // Half a second of real time gives 0.5 at full speed and 0.25 at half speed. At a scale of 0
    // the floor applies: 0.5 * 0.01 = 0.005, so a popup still moves on while the game is paused.
    for (const Case c : {Case{1.0f, 0.5f}, Case{0.5f, 0.25f}, Case{0.0f, 0.005f}}) {
        engine::Time::SetTimeScale(c.timeScale);
        driver.Step();
        Show({"a"});
        const auto* popup = manager->ActiveNotifications().back().Get();
        Run(0.5f);
        EXPECT_NEAR(popup->SequenceAction->Tween.Elapsed(), c.elapsedAfterHalfASecond, 1e-4f) << c.timeScale;
        // Empties the stack, so the next case measures a new popup from zero.
        manager->ClearNotifications();
    }
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(RunPopupNotificationManagerTest, TheRunsEndRemovesEveryShownAndQueuedPopupAtOnce) {
    driver.Step();
    Show({"a", "b", "c", "d", "e"});
    // Copies the references first, because the run's end clears the list they come from.
    std::vector<engine::Ref<AInGameNotificationController>> shown(manager->ActiveNotifications().begin(),
                                                                  manager->ActiveNotifications().end());
    level->runFinished.Dispatch(RunResultType::Died);
    EXPECT_TRUE(manager->ActiveNotifications().empty());
    EXPECT_TRUE(manager->WaitingNotifications().empty());
    // The lists are empty at once, but the objects are checked after a further frame.
    driver.Step();
    for (const auto& popup : shown) EXPECT_EQ(popup.Get(), nullptr);
    // Longer than the four seconds a popup lasts, so a waiting text that survived the clearing
    // would have had time to appear.
    Run(5.0f);
    EXPECT_EQ(PopupObjects(), 0u);
}

TEST_F(RunPopupNotificationManagerTest, ADestroyedManagerUnregistersAndStopsListening) {
    driver.Step();
    ASSERT_EQ(level->runFinished.ListenerCount(), 1u);
    // Destroys within the call, so the service and the listener count can be checked without
    // running a frame.
    engine::Object::DestroyImmediate(manager->GetSceneObject());
    EXPECT_EQ(Service<RunPopupNotificationManager>(), nullptr);
    EXPECT_EQ(level->runFinished.ListenerCount(), 0u);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
