/*
 * Plays a two-step tutorial list and records, in one shared list of calls, the analytics event and
 * the step-entered signal with the bubble's term at that moment. The order of the entries and the
 * terms in them show when the event is sent: before the bubble has taken the new step's term. The
 * listeners are attached before the controller is initialised, because that call already enters
 * step 0.
 */
#include "menus/tutorials/QNTutorialController.h"
#include "menus/tutorials/QNTutorialStepList.h"

#include "services/records/EventTutorialStepStarted.h"

#include "tests/engine/EngineTest.h"

#include "core/services/AGame.h"
#include "core/services/DefaultGame.h"
#include "core/services/EventHandler.h"
#include "core/services/IGlobalEventAggregator.h"

#include "engine/core/SceneObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using engine::SceneObject;

class QNTutorialControllerTest : public engine::test::EngineTest {
protected:
    QNTutorialControllerTest() {
        SceneObject::Create("Game")->AddComponent<DefaultGame>();
        list = engine::Asset::CreateInstance<QNTutorialStepList>();
        for (const char* term : {"Tutorial/First", "Tutorial/Second"}) {
            auto step = std::make_shared<QNTutorialStep>();
            step->StepType = TutorialStepType::WaitUntil; // without a wait object: until finished by hand
            step->BubbleTerm = term;
            list->Steps.push_back(step);
        }
    }

    // Plays the list, writing the step events, the bubble's term at each and the entered steps.
    QNTutorialController* Play() {
        SceneObject* overlay = SceneObject::Create("Overlay");
        auto* controller = overlay->AddComponent<QNTutorialController>();
        // A new bubble for each play has no term yet, which is why the first event of a run is
        // expected with ''.
        bubble = SceneObject::Create("Bubble")->AddComponent<TutorialBubbleController>();
        controller->BubbleController = bubble;
        AGame::GlobalEventAggregator()->Register<EventTutorialStepStarted>(onStepStarted);
        using StepSignal = base::runtime::Delegate<void(QNTutorialStep*, int)>;
        controller->SignalOnStepEntered.AddListener(StepSignal::FromLambda([this](QNTutorialStep*, int index) {
            calls.push_back("entered " + std::to_string(index) + " bubble '" + bubble->NextTerm() + "'");
        }));
        controller->SetTutorialStepList(list);
        controller->Initialize({});
        return controller;
    }

    std::shared_ptr<QNTutorialStepList> list;
    TutorialBubbleController* bubble = nullptr;
    std::vector<std::string> calls;
    // The lambda reads the bubble through the fixture, so it sees whichever bubble the latest Play
    // made.
    EventHandler<EventTutorialStepStarted> onStepStarted =
        EventHandler<EventTutorialStepStarted>::FromLambda([this](EventTutorialStepStarted& e) {
            calls.push_back("event " + e.Type + " " + std::to_string(e.StepIndex) + " bubble '" + bubble->NextTerm() +
                            "'");
        });
};

TEST_F(QNTutorialControllerTest, EachEnteredStepIsReportedOnlyForAListWithAnAnalyticsIdBeforeItsBubbleShows) {
    struct Case {
        std::string analyticsId;
        std::vector<std::string> expected;
    };
    // Entering step 1 of "chests" gives first the event with the old term 'Tutorial/First', then
    // the signal with 'Tutorial/Second'. With an empty id the same two steps give signals only.
    const std::vector<Case> cases{
        {"", {"entered 0 bubble 'Tutorial/First'", "entered 1 bubble 'Tutorial/Second'"}},
        {"chests",
         {"event chests 0 bubble ''", "entered 0 bubble 'Tutorial/First'", "event chests 1 bubble 'Tutorial/First'",
          "entered 1 bubble 'Tutorial/Second'"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.analyticsId);
        calls.clear();
        list->AnalyticsID = c.analyticsId;
        QNTutorialController* controller = Play();
        // The steps wait without an object, so the test has to end step 0 itself; step 1 is left
        // running.
        controller->FinishStep();
        for (int i = 0; i < 15; ++i) driver.Step(); // the pause between two steps
        EXPECT_EQ(calls, c.expected);
        // Play registers the same handler again, so it is taken off here to keep the next case
        // from recording events twice.
        AGame::GlobalEventAggregator()->Unregister<EventTutorialStepStarted>(onStepStarted);
        engine::Object::DestroyImmediate(controller->GetSceneObject());
    }
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
