// A step list authored as data, with its flags, references and wait, played through the service.
#include "view/tutorials/ATutorialReferencesAssigner.h"
#include "view/tutorials/WaitUntilWindow.h"

#include "tests/engine/render/ExpectRefused.h"
#include "tests/view/tutorials/TutorialTestTypes.h"
#include "tests/view/windows/WindowTest.h"

#include "engine/assets/Resources.h"
#include "engine/templates/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// Plays authored assets through a recording manager, with a small scene of one menu canvas and a
// chest image. The chest is created here but linked to the tutorial through a reference asset, so
// a test that runs the click step calls AssignChest first.
class TutorialStepListDataTest : public WindowTest {
protected:
    TutorialStepListDataTest() {
        // Set before any Load, because the controller template below and the assets in the tests
        // are given by paths relative to this root.
        engine::Resources::SetAssetsRoot(std::string(QUARNIS_TEST_FIXTURES) + "/view");
        engine::SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        manager = engine::SceneObject::Create("Tutorials")->AddComponent<RecordingTutorialsManager>();
        manager->TutorialTemplate = engine::Resources::Load<engine::Template>("tutorials/Controller");
        engine::SceneObject* menu = engine::SceneObject::CreateWith<engine::RectTransform>("Menu");
        menu->AddComponent<engine::Canvas>();
        menu->AddComponent<engine::GraphicRaycaster>();
        chest = engine::SceneObject::CreateWith<engine::RectTransform>("Chest");
        chest->GetTransform()->SetParent(menu->GetTransform(), false);
        chest->AddComponent<engine::Image>();
    }
    // Null while no tutorial instance exists or when it is of another type, so tests start a
    // tutorial before they use the result.
    RecordingTutorialController* Controller() const {
        return dynamic_cast<RecordingTutorialController*>(manager->TutorialInstance());
    }
    // The view holding the chest stores it into the reference the list points through.
    void AssignChest() {
        engine::SceneObject* view = engine::SceneObject::Create("ChestView");
        // The assigner acts on activation, so the object stays inactive until its list is filled.
        // Load must give the same reference asset that the step list holds, otherwise the chest
        // would be stored where the step never looks.
        view->SetActive(false);
        view->AddComponent<TutorialAwakeReferencesAssigner>()->ReferencedObjects = {TutorialReferencedObject{
            engine::Resources::Load<TutorialSceneObjectReference>("tutorials/ChestButton"), chest}};
        view->SetActive(true);
    }
    // Sends the click straight to the button's object and skips the raycast, so the result doesn't
    // depend on layout or on what covers the button.
    static void Tap(engine::Button* button) {
        engine::PointerEventData e(engine::EventSystem::Current());
        engine::ExecuteEvents::Execute(button->GetSceneObject(), e, &engine::ExecuteEvents::PointerClick);
    }
    // Announces the closing of a shop window without ever opening one. The wait matches on the
    // definition and the event type, so a record carrying the loaded definition is enough to end
    // it.
    void CloseShop() {
        auto record = std::make_shared<WindowDetail>();
        record->SetWindowDefinition(engine::Resources::Load<WindowDefinition>("tutorials/ShopWindow"));
        service->WindowEventSignal().Dispatch(WindowEventType::Closed, record);
    }

    RecordingTutorialsManager* manager = nullptr;
    engine::SceneObject* chest = nullptr;
};

// Compares the click target by pointer: the list's reference and a separately loaded one must be
// the same object. AssignChest depends on this sharing. Fields left out of the data, such as
// ShowBubble, must keep the defaults set in code.
TEST_F(TutorialStepListDataTest, AnAuthoredListReadsItsStepsAndSharesItsAssets) {
    auto list = engine::Resources::Load<TestTutorialStepList>("tutorials/FirstChest");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->AnalyticsID, "first_chest");
    // An assertion and not an expectation, because the lines below index both steps and would read
    // past the end of a shorter list.
    ASSERT_EQ(list->Steps.size(), 2u);
    const TestTutorialStep& open = *list->Steps[0];
    EXPECT_EQ(open.StepType, TutorialStepType::ClickButton);
    EXPECT_EQ(open.ClickTarget, engine::Resources::Load<TutorialSceneObjectReference>("tutorials/ChestButton"));
    EXPECT_TRUE(open.HasSpotlight());
    EXPECT_EQ(open.SpotlightMaxCornerRadius, 20.0f);
    EXPECT_TRUE(open.ShowBubble) << "a field not written keeps its default";
    EXPECT_EQ(open.TapToContinueDelay, 0.15f);
    const TestTutorialStep& close = *list->Steps[1];
    // The step holds its wait through a base type; the cast shows that the data created the
    // concrete window wait and not merely some object.
    auto* wait = dynamic_cast<WaitUntilWindow*>(close.WaitUntil.get());
    ASSERT_NE(wait, nullptr);
    EXPECT_EQ(wait->ToString(), "Wait until 'Closed' of window Shop");
    EXPECT_FALSE(close.ShowBubble);
    EXPECT_EQ(close.GetStepSummary(), "Close the shop (Wait until 'Closed' of window Shop)");
}

// Follows one list through two runs. It is refused until "Intro" is in the completed set, then the
// tap marks "FirstChest" and leads to the waiting step, which the shop's closing ends. The set
// belongs to the manager and survives the first run, so the second run passes over the click step
// and begins at index 1.
TEST_F(TutorialStepListDataTest, ItsFlagsGateTheStartAndCarryProgressToTheNextRun) {
    Start();
    auto list = engine::Resources::Load<TestTutorialStepList>("tutorials/FirstChest");
    EXPECT_FALSE(manager->TryStartTutorialIfReady(list, {})) << "the intro is not done yet";
    manager->completed.insert("Intro");
    AssignChest();
    ASSERT_TRUE(manager->TryStartTutorialIfReady(list, {}));
    Tap(Controller()->ButtonHelper.Get());
    EXPECT_EQ(manager->completed.count("FirstChest"), 1u) << "marked on the click step's exit";
    // The second step isn't expected right after the tap; these frames give the controller time to
    // move on. The index is asserted before the shop is closed, because the closing is a single
    // event and must arrive while the step is waiting for it.
    for (int i = 0; i < 12; ++i) driver.Step();
    ASSERT_EQ(Controller()->CurrentStepIndex(), 1);
    CloseShop();
    driver.Step();
    EXPECT_FALSE(manager->IsTutorialActive());

    ASSERT_TRUE(manager->TryStartTutorialIfReady(list, {}));
    EXPECT_EQ(Controller()->CurrentStepIndex(), 1) << "the chest step is done for good";
}

TEST_F(TutorialStepListDataTest, AStepOfAnUnknownTypeIsRefusedNamingTheFileAndTheField) {
    // The message has to name the file, the path to the field including its list index, and the
    // offending value, so an author can find the entry.
    engine::test::ExpectRefused("tutorials/BadStepList", "Steps[0].StepType", "Jump");
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
