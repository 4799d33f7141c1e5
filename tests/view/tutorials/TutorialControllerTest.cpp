/*
 * Plays tutorial step lists frame by frame and checks when steps are entered, finished and
 * followed by the next. StartList goes through the manager, so the first step has been entered by
 * the time it returns. Tests that need the signals of that entry instantiate the template
 * themselves, call Follow, set the list and then call Initialize. Finishing a step runs its exit
 * at once, while the next entry follows after a pause of about 0.2 seconds; this is why many tests
 * step 0.22 seconds. Signals, actions and the finished callback share the log in steps, so their
 * order can be compared.
 */
#include "view/tutorials/ATutorialControllerOf.h"
#include "view/tutorials/ATutorialStartTrigger.h"
#include "view/tutorials/TutorialPointerEventData.h"

#include "tests/view/tutorials/TutorialTestTypes.h"
#include "tests/view/windows/WindowTest.h"

#include "core/services/AGame.h"
#include "core/services/EventHandler.h"
#include "core/services/IGlobalEventAggregator.h"

#include "engine/assets/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/scenes/Scenes.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "platform/localisation/LabelLocalizer.h"
#include "platform/tween/Tweens.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// A real control under the tutorial: writes every pointer event it gets.
class PointerTarget : public engine::ScriptBehaviour,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler,
                      public engine::IPointerClickHandler {
public:
    explicit PointerTarget(std::vector<std::string>& log) : _log(log) {}
    void OnPointerDown(engine::PointerEventData& e) override { Write("down", e); }
    void OnPointerUp(engine::PointerEventData& e) override { Write("up", e); }
    void OnPointerClick(engine::PointerEventData& e) override { Write("click", e); }

private:
    // An entry reads like "down 300,400 tutorial hovered", with the position cut to whole numbers.
    // "tutorial" is added when the event has the tutorial's own event type, and "hovered" when
    // this object is the sole one in the event's hovered list.
    void Write(const std::string& what, engine::PointerEventData& e) {
        const bool synthetic = dynamic_cast<TutorialPointerEventData*>(&e) != nullptr;
        const bool onlyMe = e.Hovered().size() == 1 && e.Hovered()[0].Get() == GetSceneObject();
        _log.push_back(what + " " + std::to_string(static_cast<int>(e.Position().x)) + "," +
                       std::to_string(static_cast<int>(e.Position().y)) + (synthetic ? " tutorial" : "") +
                       (onlyMe ? " hovered" : ""));
    }
    std::vector<std::string>& _log;
};

// Writes a fixed entry when executed. Given the fixture's steps as its log, it puts step actions
// into the same sequence as the controller's signals.
class RecordingAction : public ATutorialAction {
public:
    RecordingAction(std::vector<std::string>& log, std::string entry) : _log(log), _entry(std::move(entry)) {}
    void Execute() override { _log.push_back(_entry); }

private:
    std::vector<std::string>& _log;
    std::string _entry;
};

// A wait that the test fires by hand. Happen does nothing before a callback is registered or after
// Cancel, so listening also tells whether a step has taken up its wait or let go of it.
class ManualWait : public ATutorialWaitUntil {
public:
    void RegisterCallback(const Callback& callback) override {
        _currentCallBack = callback;
        listening = true;
    }
    void Cancel() override { StopListening(); }
    void Happen() {
        if (listening) Fire();
    }
    bool listening = false;

protected:
    void StopListening() override { listening = false; }
};

class TutorialControllerTest : public WindowTest {
protected:
    TutorialControllerTest() {
        // The root has to be set before the controller template is loaded by its relative path.
        engine::Resources::SetAssetsRoot(std::string(QUARNIS_TEST_FIXTURES) + "/view");
        engine::SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        manager = engine::SceneObject::Create("Tutorials")->AddComponent<RecordingTutorialsManager>();
        manager->TutorialTemplate = engine::Resources::Load<engine::Template>("tutorials/Controller");
        menu = engine::SceneObject::CreateWith<engine::RectTransform>("Menu");
        menu->AddComponent<engine::Canvas>();
        menu->AddComponent<engine::GraphicRaycaster>();
        list = engine::Asset::CreateInstance<TestTutorialStepList>();
    }

    // Makes a control whose rectangle is given by its centre, not by a corner: the pivot is in the
    // middle and both anchors sit at the menu's origin. With {300, 400, 100, 60} it covers x from
    // 250 to 350 and y from 370 to 430. Because the anchors coincide, the size delta is the full
    // size.
    engine::SceneObject* Control(const std::string& name, engine::Rect pixels) {
        engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>(name);
        object->GetTransform()->SetParent(menu->GetTransform(), false);
        auto* rect = static_cast<engine::RectTransform*>(object->GetTransform());
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({0, 0});
        rect->SetPivot({0.5f, 0.5f});
        rect->SetSizeDelta(pixels.Size());
        rect->SetAnchoredPosition(pixels.Position());
        object->AddComponent<engine::Image>();
        return object;
    }
    // Steps name their objects through reference assets. Ref(nullptr) gives a reference that
    // exists but holds no object, which is a different case from a null reference; the tests use
    // both.
    static std::shared_ptr<TutorialSceneObjectReference> Ref(engine::SceneObject* object) {
        auto reference = engine::Asset::CreateInstance<TutorialSceneObjectReference>();
        reference->SetValue(object);
        return reference;
    }
    // The list and the caller share the same step object, so a test can go on setting fields after
    // this call, up to the moment the list starts.
    std::shared_ptr<TestTutorialStep> AddStep(TutorialStepType type, const std::string& name) {
        auto step = std::make_shared<TestTutorialStep>();
        step->StepName = name;
        step->StepType = type;
        list->Steps.push_back(step);
        return step;
    }
    // Starts the list and follows the controller's signals into the log.
    RecordingTutorialController* StartList() {
        Start();
        // The first step is entered inside this call, before a test can follow the controller, so
        // its entry signal is not in steps. The finished callback is connected from the start and
        // is logged even when the list ends here.
        EXPECT_TRUE(manager->TryStartTutorialIfReady(list, Finished()));
        auto* controller = Controller();
        return controller;
    }
    RecordingTutorialController* Controller() const {
        // The cast gives null for a controller of another type and passes a null instance on as
        // null.
        return dynamic_cast<RecordingTutorialController*>(manager->TutorialInstance());
    }
    // Signals sent before this call are lost. Entries hold the step's name and its index, as in
    // "entered next 1" or "exit click 0".
    void Follow(RecordingTutorialController* controller) {
        using StepSignal = base::runtime::Delegate<void(TestTutorialStep*, int)>;
        controller->SignalOnStepEntered.AddListener(StepSignal::FromLambda([this](TestTutorialStep* step, int index) {
            steps.push_back("entered " + step->StepName + " " + std::to_string(index));
        }));
        controller->SignalOnWillExitStep.AddListener(StepSignal::FromLambda([this](TestTutorialStep* step, int index) {
            steps.push_back("exit " + step->StepName + " " + std::to_string(index));
        }));
    }
    ITutorialsManager::FinishedCallback Finished() {
        return ITutorialsManager::FinishedCallback::FromLambda([this] { steps.push_back("finished"); });
    }
    // Logs the tutorial's start and end, as events and as the manager's signals, into `raised`.
    void RecordStartAndEndEvents() {
        AGame::GlobalEventAggregator()->Register<OnTutorialInitialize>(onInit);
        AGame::GlobalEventAggregator()->Register<OnTutorialDeactivate>(onEnd);
        manager->TutorialInitialized().AddListener(
            base::runtime::Delegate<void()>::FromLambda([this] { raised.push_back("TutorialInitialized"); }));
        manager->TutorialDeactivated().AddListener(
            base::runtime::Delegate<void()>::FromLambda([this] { raised.push_back("TutorialDeactivated"); }));
    }
    std::vector<std::string> raised;
    // The handlers are members so that they live on after RecordStartAndEndEvents has returned.
    EventHandler<OnTutorialInitialize> onInit = EventHandler<OnTutorialInitialize>::FromLambda(
        [this](OnTutorialInitialize&) { raised.push_back("OnTutorialInitialize"); });
    EventHandler<OnTutorialDeactivate> onEnd = EventHandler<OnTutorialDeactivate>::FromLambda(
        [this](OnTutorialDeactivate&) { raised.push_back("OnTutorialDeactivate"); });

    void StepSeconds(float seconds) {
        // Counts in frames of 0.02 seconds. Adding a half before the cast rounds to the nearest
        // frame, so a quotient just below a whole number loses none: 0.22 gives 11 frames and 0.18
        // gives 9.
        for (int i = 0; i < static_cast<int>(seconds / 0.02f + 0.5f); ++i) driver.Step();
    }
    // Sends the click straight to the button's object. No raycast picks the receiver and no down
    // or up event goes before it, so blocked raycasts do not stop a Tap.
    static void Tap(engine::Button* button) {
        engine::PointerEventData e(engine::EventSystem::Current());
        engine::ExecuteEvents::Execute(button->GetSceneObject(), e, &engine::ExecuteEvents::PointerClick);
    }

    RecordingTutorialsManager* manager = nullptr;
    engine::SceneObject* menu = nullptr;
    std::shared_ptr<TestTutorialStepList> list;
    std::vector<std::string> steps;
};

TEST_F(TutorialControllerTest, StartingRefusesWithoutWhatItNeedsAndPlacesTheControllerUnderTopUI) {
    Start();
    AddStep(TutorialStepType::WaitUntil, "wait");
    EXPECT_FALSE(manager->TryStartTutorialIfReady(nullptr, {})) << "no list";
    list->StartConditions.push_back(std::make_shared<FixedCondition>(false));
    EXPECT_FALSE(manager->TryStartTutorialIfReady(list, {})) << "not ready";
    // A null start condition counts as not met. This differs from the skip conditions, where a
    // null entry is passed over.
    list->StartConditions.front() = nullptr;
    EXPECT_FALSE(manager->TryStartTutorialIfReady(list, {})) << "a missing start condition";
    const auto keptTemplate = manager->TutorialTemplate;
    manager->TutorialTemplate = nullptr;
    // The condition now holds, so the missing template is the one thing left that can refuse the
    // start.
    list->StartConditions.front() = std::make_shared<FixedCondition>(true);
    EXPECT_FALSE(manager->TryStartTutorialIfReady(list, {})) << "no template";
    EXPECT_FALSE(manager->IsTutorialActive());

    // The same list starts once the template is back, so the refused attempts left nothing behind
    // that blocks it.
    manager->TutorialTemplate = keptTemplate;
    EXPECT_TRUE(manager->TryStartTutorialIfReady(list, {}));
    ASSERT_NE(Controller(), nullptr);
    EXPECT_EQ(Controller()->GetTransform()->Parent(), service->TopUI.Get());
    EXPECT_TRUE(manager->IsTutorialActive());
    EXPECT_FALSE(manager->TryStartTutorialIfReady(list, {})) << "a tutorial runs";
}

TEST_F(TutorialControllerTest, ListWhoseStepsAreAllDoneFinishesAtOnce) {
    for (const char* name : {"a", "b"})
        AddStep(TutorialStepType::TapToContinue, name)->SkipStepIfAnyTrue = {std::make_shared<FixedCondition>(true)};
    // Has to come before StartList, because the end is reported from within the start.
    RecordStartAndEndEvents();

    StartList();
    EXPECT_EQ(steps, (std::vector<std::string>{"finished"}));
    // No step was played, so the start is not reported at all, while the end is reported both as
    // an event and as a signal.
    EXPECT_EQ(raised, (std::vector<std::string>{"OnTutorialDeactivate", "TutorialDeactivated"}));
    driver.Step();
    EXPECT_FALSE(manager->IsTutorialActive());
}

TEST_F(TutorialControllerTest, AListEndingWithinItsOwnStartReportsItsEndButNoStart) {
    RecordStartAndEndEvents();
    Start();
    // One step each: ending on entry, after no time, or skipped for its missing target.
    for (const TutorialStepType type :
         {TutorialStepType::None, TutorialStepType::WaitForSeconds, TutorialStepType::ClickButton}) {
        raised.clear();
        steps.clear();
        list = engine::Asset::CreateInstance<TestTutorialStepList>();
        // The zero matters to the WaitForSeconds case. The ClickButton case gets no target, and a
        // None step needs no setting to end on entry.
        AddStep(type, "only")->SecondsToWait = 0.0f;
        // The start counts as a success even though the tutorial has finished by the time the call
        // returns.
        EXPECT_TRUE(manager->TryStartTutorialIfReady(list, Finished()));
        EXPECT_EQ(steps, (std::vector<std::string>{"finished"})) << static_cast<int>(type);
        EXPECT_EQ(raised, (std::vector<std::string>{"OnTutorialDeactivate", "TutorialDeactivated"}))
            << static_cast<int>(type);
        driver.Step();
        EXPECT_FALSE(manager->IsTutorialActive()) << static_cast<int>(type);
    }
}

TEST_F(TutorialControllerTest, SkippedStepsAtTheStartIgnoreTheirGuardButLaterOnesHonourIt) {
    const auto done = std::make_shared<FixedCondition>(true);
    AddStep(TutorialStepType::WaitUntil, "a")->SkipStepIfAnyTrue = {done};
    // The missing condition is passed over and the true one behind it still skips the step.
    AddStep(TutorialStepType::WaitUntil, "b")->SkipStepIfAnyTrue = {nullptr, done};
    // The guard on its own skips nothing. Without a condition that holds, this step is the first
    // to be played, at index 2.
    AddStep(TutorialStepType::WaitUntil, "c")->SkipOnlyIfPreviousSkipped = true;
    auto guarded = AddStep(TutorialStepType::WaitUntil, "d");
    guarded->SkipOnlyIfPreviousSkipped = true;
    guarded->SkipStepIfAnyTrue = {done};
    AddStep(TutorialStepType::WaitUntil, "e")->SkipStepIfAnyTrue = {done};

    RecordingTutorialController* controller = StartList();
    EXPECT_EQ(controller->CurrentStepIndex(), 2);
    // From index 2 the next step's condition holds, but the step before it was played, so its
    // guard keeps it in and the answer is 3. From 3 the last step has no guard and is skipped,
    // giving 5, one past the last index, which means the end of the list.
    EXPECT_EQ(controller->GetFollowingStepIndex(2), 3) << "after a played step the guarded one is played";
    EXPECT_EQ(controller->GetFollowingStepIndex(3), 5) << "an unguarded done step is passed over";
}

TEST_F(TutorialControllerTest, AClickStepWhoseTargetIsGoneIsSkippedAndTheNextStepFollowsAfterAPause) {
    AddStep(TutorialStepType::ClickButton, "click")->ClickTarget = Ref(nullptr);
    AddStep(TutorialStepType::WaitUntil, "next");
    Start();
    ASSERT_TRUE(manager->TryStartTutorialIfReady(list, {}));
    // The first step ran within the start; its signals were already sent. Follow the next ones.
    RecordingTutorialController* controller = Controller();
    Follow(controller);
    EXPECT_TRUE(controller->IsCurrentStepFinished());
    EXPECT_TRUE(controller->BlockRaycasts()) << "input blocked between the steps";
    // 0.18 seconds are 9 frames and leave the first step current. The 2 frames added after that
    // bring the entry of the next, which places the end of the pause between 0.18 and 0.22
    // seconds.
    StepSeconds(0.18f);
    EXPECT_EQ(controller->CurrentStepIndex(), 0);
    StepSeconds(0.04f);
    EXPECT_EQ(steps, (std::vector<std::string>{"entered next 1"}));
}

TEST_F(TutorialControllerTest, AStepWithAMissingTargetSendsItsExitBeforeTheNextStep) {
    // No reference is set at all, where the test before used a reference without an object. Both
    // count as a missing target.
    AddStep(TutorialStepType::ClickButton, "click");
    AddStep(TutorialStepType::WaitUntil, "next");
    Start();
    // Followed from the template's copy before Initialize: the controller is given the list here.
    engine::SceneObject* copy = engine::Instantiate(manager->TutorialTemplate, service->TopUI.Get());
    auto* controller = copy->GetComponent<RecordingTutorialController>();
    Follow(controller);
    controller->SetTutorialStepList(list);
    controller->Initialize({});
    StepSeconds(0.22f);
    // A step skipped for its missing target sends an exit but no entry signal, so code that pairs
    // the two must cope with an exit alone.
    EXPECT_EQ(steps, (std::vector<std::string>{"exit click 0", "entered next 1"}));
}

TEST_F(TutorialControllerTest, TapsCountOnlyAfterTheDelayAndOncePerStep) {
    auto tap = AddStep(TutorialStepType::TapToContinue, "tap");
    tap->TapToContinueDelay = 0.5f;
    AddStep(TutorialStepType::WaitUntil, "next");
    RecordingTutorialController* controller = StartList();
    Follow(controller);
    engine::Button* button = controller->TapToContinueButton.Get();
    ASSERT_NE(button, nullptr);
    StepSeconds(0.4f);
    // At 0.4 seconds the delay of 0.5 has not passed and the tap is ignored. The next tap comes at
    // 0.6 and counts.
    Tap(button);
    EXPECT_FALSE(controller->IsCurrentStepFinished()) << "too early";
    StepSeconds(0.2f);
    Tap(button);
    EXPECT_TRUE(controller->IsCurrentStepFinished());
    // Falls into the pause, when the tapped step has already finished. It must neither send a
    // second exit nor be kept for the step that follows.
    Tap(button);
    StepSeconds(0.22f);
    EXPECT_EQ(steps, (std::vector<std::string>{"exit tap 0", "entered next 1"}));
    EXPECT_EQ(controller->CurrentStepIndex(), 1);
    EXPECT_FALSE(controller->IsCurrentStepFinished()) << "the second tap did not finish the next step";
}

TEST_F(TutorialControllerTest, ANoneStepEndsWithinItsOwnEntry) {
    auto none = AddStep(TutorialStepType::None, "none");
    none->ExecuteOnExit = {std::make_shared<RecordingAction>(steps, "exit work")};
    AddStep(TutorialStepType::WaitUntil, "next");
    Start();
    engine::SceneObject* copy = engine::Instantiate(manager->TutorialTemplate, service->TopUI.Get());
    auto* controller = copy->GetComponent<RecordingTutorialController>();
    Follow(controller);
    controller->SetTutorialStepList(list);
    controller->Initialize({});
    // The entry signal is sent at the end of the entry. A step that finishes inside its own entry
    // therefore logs its exit signal and its exit actions before the signal that it was entered.
    EXPECT_EQ(steps, (std::vector<std::string>{"exit none 0", "exit work", "entered none 0"}));
}

TEST_F(TutorialControllerTest, AClickOnTheHelperIsForwardedToTheTargetAndEndsTheStep) {
    std::vector<std::string> received;
    engine::SceneObject* target = Control("Play", {300, 400, 100, 60});
    target->AddComponent<PointerTarget>(received);
    AddStep(TutorialStepType::ClickButton, "click")->ClickTarget = Ref(target);
    AddStep(TutorialStepType::WaitUntil, "next");
    RecordingTutorialController* controller = StartList();
    engine::Button* helper = controller->ButtonHelper.Get();
    EXPECT_TRUE(helper->GetSceneObject()->ActiveSelf());
    // The helper takes over the target's size, so that it covers the control whose click it stands
    // in for.
    EXPECT_EQ(static_cast<engine::RectTransform*>(helper->GetTransform())->SizeDelta(), engine::Vector2(100, 60));

    Tap(helper);
    // The expected position is read from the target's transform, so the check does not depend on
    // how the canvas places the control.
    const std::string at = std::to_string(static_cast<int>(target->GetTransform()->Position().x)) + "," +
                           std::to_string(static_cast<int>(target->GetTransform()->Position().y));
    // One tap on the helper becomes a full press on the target: down, up and click, at the
    // target's position and with the target as the hovered object.
    EXPECT_EQ(received, (std::vector<std::string>{"down " + at + " tutorial hovered", "up " + at + " tutorial hovered",
                                                  "click " + at + " tutorial hovered"}));
    EXPECT_TRUE(controller->IsCurrentStepFinished());
    EXPECT_FALSE(helper->GetSceneObject()->ActiveSelf());
    // The exit has switched the helper off. It is switched on again so that a listener left behind
    // would have the chance to react.
    helper->GetSceneObject()->SetActive(true);
    Tap(helper);
    EXPECT_EQ(received.size(), 3u) << "the helper's listeners are gone";
}

TEST_F(TutorialControllerTest, TheLastStepFinishesWithoutThePauseAndFadesTheOverlayOut) {
    engine::SceneObject* target = Control("Play", {300, 400, 100, 60});
    auto step = AddStep(TutorialStepType::WaitUntil, "last");
    step->OverlayType = TutorialOverlayType::Spotlight;
    auto wait = std::make_shared<ManualWait>();
    step->WaitUntil = wait;
    step->AdditionalSpotlightTargets = ATutorialStep::References{Ref(target)};
    RecordingTutorialController* controller = StartList();
    engine::CanvasGroup* darkener = controller->BackgroundDarkener.Get();
    // The step asks for a spotlight, so the darkener is switched on by hand. This way both
    // overlays are visible when the tutorial ends and both have to go.
    controller->SetBackgroundDarkenerActive(true);
    StepSeconds(0.3f);
    ASSERT_EQ(darkener->Alpha(), 1.0f);
    TutorialSpotlightController* spotlight = controller->TutorialSpotlight.Get();
    spotlight->FocusAt({target->GetTransform()});
    StepSeconds(1.5f);

    wait->Happen();
    // Checked without stepping a frame: the end is reported from inside Happen, where a change to
    // another step would first wait out the pause.
    EXPECT_EQ(steps, (std::vector<std::string>{"finished"})) << "no pause before the end";
    EXPECT_TRUE(platform::tween::Tweens::IsTweening(darkener)) << "fading out";
    EXPECT_TRUE(platform::tween::Tweens::IsTweening(spotlight)) << "unfocusing";
    // Finishing a tutorial that has already finished must be harmless, since a tap or a timer can
    // arrive after the end.
    controller->FinishStep();
    EXPECT_EQ(steps, (std::vector<std::string>{"finished"})) << "a late finish does not end it twice";
    // The instance stays for the rest of the frame in which the end was reported; the manager is
    // asked again one frame later.
    driver.Step();
    EXPECT_FALSE(manager->IsTutorialActive());
}

TEST_F(TutorialControllerTest, TheDarkenerFadesOutBeforeAStepThatDoesNotDarken) {
    auto dark = AddStep(TutorialStepType::WaitUntil, "dark");
    dark->OverlayType = TutorialOverlayType::DarkenBg;
    auto wait = std::make_shared<ManualWait>();
    dark->WaitUntil = wait;
    AddStep(TutorialStepType::WaitUntil, "plain");
    RecordingTutorialController* controller = StartList();
    engine::CanvasGroup* darkener = controller->BackgroundDarkener.Get();
    StepSeconds(0.3f);
    ASSERT_EQ(darkener->Alpha(), 1.0f) << "faded in over 0.3 s";
    wait->Happen();
    // Half of the pause has passed, so the partial alpha belongs to the fade that began on the
    // exit of the dark step.
    StepSeconds(0.1f);
    EXPECT_GT(darkener->Alpha(), 0.0f);
    EXPECT_LT(darkener->Alpha(), 1.0f);
    // The next step's entry fades out again from where the fade has got to.
    StepSeconds(0.4f);
    EXPECT_EQ(darkener->Alpha(), 0.0f);
    EXPECT_EQ(controller->CurrentStepIndex(), 1);
}

TEST_F(TutorialControllerTest, FromATapStepWithASpotlightTheSpotlightStaysAndMoves) {
    engine::SceneObject* first = Control("First", {100, 100, 50, 50});
    engine::SceneObject* second = Control("Second", {400, 600, 50, 50});
    auto tap = AddStep(TutorialStepType::TapToContinue, "tap");
    tap->OverlayType = TutorialOverlayType::Spotlight;
    // Without a delay the tap below counts as soon as it is sent.
    tap->TapToContinueDelay = 0.0f;
    tap->AdditionalSpotlightTargets = ATutorialStep::References{Ref(first)};
    auto click = AddStep(TutorialStepType::ClickButton, "click");
    click->OverlayType = TutorialOverlayType::Spotlight;
    click->ClickTarget = Ref(second);
    RecordingTutorialController* controller = StartList();
    TutorialSpotlightController* spotlight = controller->TutorialSpotlight.Get();
    StepSeconds(1.6f);
    ASSERT_EQ(spotlight->Focus(), 1.0f);
    auto* hole = spotlight->HoleTransform.Get();
    const engine::Vector2 before = hole->AnchoredPosition();

    Tap(controller->TapToContinueButton.Get());
    StepSeconds(0.24f);
    ASSERT_EQ(controller->CurrentStepIndex(), 1);
    StepSeconds(0.3f);
    // This is 0.3 seconds or so into the next step. After a tap step the focus is kept and the
    // hole moves, whereas a click step drops the focus on its exit.
    EXPECT_EQ(spotlight->Focus(), 1.0f) << "never unfocused";
    // The controls are equal in size, so the hole moves by the distance of their centres: 400 -
    // 100 = 300 across and 600 - 100 = 500 up.
    EXPECT_NEAR(hole->AnchoredPosition().x - before.x, 300.0f, 1e-3f);
    EXPECT_NEAR(hole->AnchoredPosition().y - before.y, 500.0f, 1e-3f);
}

TEST_F(TutorialControllerTest, AClickBeforeTheExpiryCancelsTheWait) {
    engine::SceneObject* target = Control("Play", {300, 400, 100, 60});
    // Such a step can end through a click on its target or through its wait. Whichever comes first
    // has to shut off the other.
    auto expiring = AddStep(TutorialStepType::ClickButtonWithExpiration, "expiring");
    expiring->ClickTarget = Ref(target);
    auto wait = std::make_shared<ManualWait>();
    expiring->WaitUntil = wait;
    AddStep(TutorialStepType::WaitUntil, "next");
    RecordingTutorialController* controller = StartList();
    EXPECT_TRUE(wait->listening);
    Tap(controller->ButtonHelper.Get());
    EXPECT_FALSE(wait->listening) << "cancelled on exit";
    StepSeconds(0.22f);
    ASSERT_EQ(controller->CurrentStepIndex(), 1);
    // The wait reaches its callback only while it is listening, so this depends on the cancel made
    // when the click ended the step.
    wait->Happen();
    EXPECT_FALSE(controller->IsCurrentStepFinished()) << "a late firing ends nothing";
}

TEST_F(TutorialControllerTest, AShownTriggerAssignsItsReferencesAndStartsItsTutorialTheNextFrame) {
    engine::SceneObject* target = Control("Play", {300, 400, 100, 60});
    // The step and the trigger share this one reference. It starts without an object and is filled
    // by the trigger, which links the two without either knowing the other.
    auto reference = engine::Asset::CreateInstance<TutorialSceneObjectReference>();
    AddStep(TutorialStepType::ClickButton, "click")->ClickTarget = reference;
    Start();
    engine::SceneObject* object = engine::SceneObject::Create("Trigger");
    // The object stays inactive while the trigger gets its fields, so the component is complete
    // when it is activated.
    object->SetActive(false);
    auto* trigger = object->AddComponent<TriggerTutorialOnShow>();
    trigger->TutorialPreset = list;
    trigger->ReferencedObjects.push_back(TutorialReferencedObject{reference, target});
    object->SetActive(true);
    EXPECT_EQ(reference->GetValue(), nullptr) << "its creation assigns nothing";

    // Showing the view does not start the tutorial yet; the start follows in the next frame.
    trigger->OnShowView(nullptr);
    EXPECT_FALSE(manager->IsTutorialActive());
    driver.Step();
    ASSERT_TRUE(manager->IsTutorialActive());
    EXPECT_EQ(reference->GetValue(), target);
    // A click step with an empty reference would have been skipped, so a step still open shows
    // that the references were assigned before the tutorial began.
    EXPECT_FALSE(Controller()->IsCurrentStepFinished()) << "the click step found its target";
}

TEST_F(TutorialControllerTest, TheBubbleShowsTheStepsTermThroughItsAnimationAndHidesWhenTheStepEnds) {
    auto first = AddStep(TutorialStepType::WaitUntil, "first");
    first->Term = "Tutorial/First";
    first->BubbleSprite = engine::Asset::CreateInstance<engine::Sprite>();
    auto wait = std::make_shared<ManualWait>();
    first->WaitUntil = wait;
    AddStep(TutorialStepType::WaitUntil, "second")->Term = "Tutorial/Second";
    RecordingTutorialController* controller = StartList();
    TutorialBubbleController* bubble = controller->BubbleController.Get();
    engine::Animator* animator = bubble->BubbleAnimator();
    auto* text = bubble->GetComponentInChildren<platform::localisation::LabelLocalizer>(true);
    auto* icon = bubble->GetComponentInChildren<engine::Image>(true);
    ASSERT_NE(animator, nullptr);
    ASSERT_NE(text, nullptr);
    ASSERT_NE(icon, nullptr);

    // Sets both animator flags and stores the term as the next one. The label takes it over one
    // frame later, and Update is cleared by then.
    controller->ShowBubble();
    EXPECT_TRUE(animator->GetBool("Shown"));
    EXPECT_TRUE(animator->GetBool("Update"));
    EXPECT_EQ(bubble->NextTerm(), "Tutorial/First");
    EXPECT_EQ(text->Term(), "") << "the text comes with the animation, not at once";
    EXPECT_TRUE(icon->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(icon->GetSprite(), first->BubbleSprite);
    driver.Step();
    EXPECT_EQ(text->Term(), "Tutorial/First");
    EXPECT_FALSE(animator->GetBool("Update"));

    wait->Happen();
    EXPECT_FALSE(animator->GetBool("Shown"));
    // The finished step is still the current one during the pause, so its index alone would let
    // the bubble come back. The finished state has to be checked too.
    controller->ShowBubble();
    EXPECT_FALSE(animator->GetBool("Shown")) << "a finished step shows no bubble";
    StepSeconds(0.22f);
    ASSERT_EQ(controller->CurrentStepIndex(), 1);
    controller->ShowBubble();
    driver.Step();
    EXPECT_TRUE(animator->GetBool("Shown"));
    EXPECT_EQ(text->Term(), "Tutorial/Second");
    // The image was visible for the first step, so it has to be hidden actively and not just left
    // without a new sprite.
    EXPECT_FALSE(icon->GetSceneObject()->ActiveSelf()) << "a step without a sprite hides the image";
}

TEST_F(TutorialControllerTest, TheBubbleStaysHiddenForAStepWithoutBubbleOrTerm) {
    struct Case {
        bool showBubble;
        std::optional<std::string> term;
        bool shown;
    };
    // The three steps differ in nothing but the bubble switch and the term. The last two show that
    // either one missing is enough to keep the bubble hidden.
    const Case cases[] = {
        {true, "Tutorial/Hello", true}, {false, "Tutorial/Hello", false}, {true, std::nullopt, false}};
    std::vector<std::shared_ptr<ManualWait>> waits;
    for (const Case& c : cases) {
        auto step = AddStep(TutorialStepType::WaitUntil, "step");
        step->ShowBubble = c.showBubble;
        step->Term = c.term;
        waits.push_back(std::make_shared<ManualWait>());
        step->WaitUntil = waits.back();
    }
    RecordingTutorialController* controller = StartList();
    engine::Animator* animator = controller->BubbleController->BubbleAnimator();
    // Each turn ends the step it has checked and waits out the pause, so the step index keeps up
    // with i. On the last turn this ends the tutorial, and the controller is not used again after
    // that.
    for (std::size_t i = 0; i < waits.size(); ++i) {
        ASSERT_EQ(controller->CurrentStepIndex(), static_cast<int>(i));
        controller->ShowBubble();
        EXPECT_EQ(animator->GetBool("Shown"), cases[i].shown) << i;
        EXPECT_EQ(animator->GetBool("Update"), cases[i].shown) << i;
        waits[i]->Happen();
        StepSeconds(0.22f);
    }
}

// A step of another game's type: a controller of TestTutorialStep cannot play a list of these.
class ForeignStep : public ATutorialStep {
public:
    std::optional<std::string> GetBubbleTerm() const override { return std::nullopt; }
    bool TryToGetBubbleSprite(std::shared_ptr<engine::Sprite>&) const override { return false; }
    std::string GetBubbleMessage() const override { return ""; }
};
class ForeignStepList : public ATutorialStepListOf<ForeignStep> {};

TEST_F(TutorialControllerTest, AListTheControllerCannotPlayIsAnErrorAndLeavesNoTutorialRunning) {
    Start();
    auto foreign = engine::Asset::CreateInstance<ForeignStepList>();
    foreign->Steps.push_back(std::make_shared<ForeignStep>());
    EXPECT_THROW(manager->TryStartTutorialIfReady(foreign, Finished()), std::bad_cast);
    EXPECT_FALSE(manager->IsTutorialActive());
    // No frame has been stepped since the error, so the controller created for the failed start
    // must be off TopUI by the time the exception leaves the call.
    EXPECT_EQ(service->TopUI->ChildCount(), 0u) << "no overlay left behind";

    // This failure comes later than the one before: the list fits the controller, but the step's
    // type is unknown once the step is to be entered.
    AddStep(static_cast<TutorialStepType>(42), "unknown");
    EXPECT_THROW(manager->TryStartTutorialIfReady(list, Finished()), std::out_of_range);
    EXPECT_FALSE(manager->IsTutorialActive());
    EXPECT_EQ(service->TopUI->ChildCount(), 0u);
    // Both failed starts were given the finished callback, so an empty log shows that an error
    // does not count as an end.
    EXPECT_TRUE(steps.empty()) << "nothing reported as finished";

    // The same list is repaired in place and started again, which would be refused if the manager
    // still held on to the failed tutorial.
    list->Steps.front()->StepType = TutorialStepType::WaitUntil;
    EXPECT_TRUE(manager->TryStartTutorialIfReady(list, Finished())) << "a later start is not blocked";
}

TEST_F(TutorialControllerTest, AStartAndAnEndAreReportedInOrder) {
    auto only = AddStep(TutorialStepType::WaitUntil, "only");
    auto wait = std::make_shared<ManualWait>();
    only->WaitUntil = wait;
    // These locals hide the fixture's handlers of the same names and write into steps instead of
    // raised, so that the events can be placed between the step signals.
    EventHandler<OnTutorialInitialize> onInit = EventHandler<OnTutorialInitialize>::FromLambda(
        [this](OnTutorialInitialize&) { steps.push_back("OnTutorialInitialize"); });
    EventHandler<OnTutorialDeactivate> onEnd = EventHandler<OnTutorialDeactivate>::FromLambda(
        [this](OnTutorialDeactivate&) { steps.push_back("OnTutorialDeactivate"); });
    AGame::GlobalEventAggregator()->Register<OnTutorialInitialize>(onInit);
    AGame::GlobalEventAggregator()->Register<OnTutorialDeactivate>(onEnd);
    manager->TutorialInitialized().AddListener(
        base::runtime::Delegate<void()>::FromLambda([this] { steps.push_back("TutorialInitialized"); }));
    manager->TutorialDeactivated().AddListener(
        base::runtime::Delegate<void()>::FromLambda([this] { steps.push_back("TutorialDeactivated"); }));
    Start();
    engine::SceneObject* copy = engine::Instantiate(manager->TutorialTemplate, service->TopUI.Get());
    auto* controller = copy->GetComponent<RecordingTutorialController>();
    Follow(controller);
    controller->SetTutorialStepList(list);
    controller->Initialize(Finished());
    wait->Happen();
    // The first step is entered before the start is reported, and the finished callback runs
    // before the end is. In both reports the event goes before the manager's signal. Listeners
    // that read the current step on a start rely on this order.
    EXPECT_EQ(steps,
              (std::vector<std::string>{"entered only 0", "OnTutorialInitialize", "TutorialInitialized", "exit only 0",
                                        "finished", "OnTutorialDeactivate", "TutorialDeactivated"}));
}

TEST_F(TutorialControllerTest, EntryAndExitHideThenShowAndRunTheirActionsPassingOverMissingEntries) {
    engine::SceneObject* both = engine::SceneObject::Create("Both");
    engine::SceneObject* hidden = engine::SceneObject::Create("Hidden");
    engine::SceneObject* shown = engine::SceneObject::Create("Shown");
    shown->SetActive(false);
    auto step = AddStep(TutorialStepType::WaitUntil, "step");
    auto wait = std::make_shared<ManualWait>();
    step->WaitUntil = wait;
    // Null entries and references without an object are mixed in; both must be passed over without
    // stopping the entries behind them. The object "both" is also in the show list, to tell which
    // list runs last.
    step->HideOnEnter = {nullptr, Ref(nullptr), Ref(both), Ref(hidden)};
    step->ShowOnEnter = {Ref(both), nullptr, Ref(shown)};
    step->ExecuteOnEnter = {std::make_shared<RecordingAction>(steps, "enter 1"), nullptr,
                            std::make_shared<RecordingAction>(steps, "enter 2")};
    step->HideOnExit = {Ref(shown), Ref(nullptr)};
    step->ShowOnExit = {Ref(hidden), nullptr};
    step->ExecuteOnExit = {nullptr, std::make_shared<RecordingAction>(steps, "exit 1")};
    AddStep(TutorialStepType::WaitUntil, "next");
    RecordingTutorialController* controller = StartList();
    // With the two lists run the other way round, this object would end up hidden.
    EXPECT_TRUE(both->ActiveSelf()) << "shown after being hidden";
    EXPECT_FALSE(hidden->ActiveSelf());
    EXPECT_TRUE(shown->ActiveSelf());
    EXPECT_EQ(steps, (std::vector<std::string>{"enter 1", "enter 2"}));
    // The exit swaps the two objects: the one shown on entry is hidden and the hidden one comes
    // back. The missing action at the front does not keep the next one from running.
    wait->Happen();
    EXPECT_FALSE(shown->ActiveSelf());
    EXPECT_TRUE(hidden->ActiveSelf());
    EXPECT_EQ(steps, (std::vector<std::string>{"enter 1", "enter 2", "exit 1"}));
    EXPECT_TRUE(controller->IsCurrentStepFinished());
}

TEST_F(TutorialControllerTest, AWaitForSecondsStepEndsAfterItsScaledSecondsOrWithinItsEntryWithoutAny) {
    struct Case {
        float seconds;
        bool endsInEntry;
    };
    for (const Case& c : {Case{0.0f, true}, Case{-1.0f, true}, Case{0.5f, false}}) {
        // Every case starts over in a new world, so the scene, the manager and the list made by
        // the fixture have to be built again.
        engine::World::Reset();
        scene = engine::Scenes::CreateScene("Test");
        steps.clear();
        list = engine::Asset::CreateInstance<TestTutorialStepList>();
        manager = engine::SceneObject::Create("Tutorials")->AddComponent<RecordingTutorialsManager>();
        manager->TutorialTemplate = engine::Resources::Load<engine::Template>("tutorials/Controller");
        AddStep(TutorialStepType::WaitForSeconds, "timed")->SecondsToWait = c.seconds;
        AddStep(TutorialStepType::WaitUntil, "next");
        // No parent is passed, because the window service and its TopUI belong to the world before
        // the reset.
        engine::SceneObject* copy = engine::Instantiate(manager->TutorialTemplate);
        auto* controller = copy->GetComponent<RecordingTutorialController>();
        Follow(controller);
        controller->SetTutorialStepList(list);
        controller->Initialize({});
        const std::string label = std::to_string(c.seconds);
        if (c.endsInEntry) {
            // With zero or negative seconds the step ends inside its own entry, so the exit is
            // logged before the entry signal.
            EXPECT_EQ(steps, (std::vector<std::string>{"exit timed 0", "entered timed 0"})) << label;
            continue;
        }
        EXPECT_EQ(steps, (std::vector<std::string>{"entered timed 0"})) << label;
        // A second of frames at scale 0 adds nothing to the timer. At scale 1, 0.48 seconds stay
        // short of the 0.5 asked for, and another 0.04 go past it.
        engine::Time::SetTimeScale(0.0f);
        StepSeconds(1.0f);
        engine::Time::SetTimeScale(1.0f);
        EXPECT_FALSE(controller->IsCurrentStepFinished()) << "scaled time stood still";
        StepSeconds(0.48f);
        EXPECT_FALSE(controller->IsCurrentStepFinished());
        StepSeconds(0.04f);
        EXPECT_TRUE(controller->IsCurrentStepFinished());
    }
}

TEST_F(TutorialControllerTest, AWaitUntilStepWithoutAWaitObjectWaitsForGood) {
    AddStep(TutorialStepType::WaitUntil, "forever");
    RecordingTutorialController* controller = StartList();
    // No wait object means that nothing can end the step by itself; 500 frames pass without an
    // error or a step change.
    StepSeconds(10.0f);
    EXPECT_EQ(controller->CurrentStepIndex(), 0);
    EXPECT_FALSE(controller->IsCurrentStepFinished());
    EXPECT_TRUE(manager->IsTutorialActive());
}

TEST_F(TutorialControllerTest, TimersOutlivingTheirControllerDoNothing) {
    for (const TutorialStepType type : {TutorialStepType::WaitForSeconds, TutorialStepType::TapToContinue}) {
        steps.clear();
        list = engine::Asset::CreateInstance<TestTutorialStepList>();
        auto step = AddStep(type, "timed");
        // Both times are set for both types, so one loop body serves them: the first is the time
        // of a timed step, the second the delay of a tap step.
        step->SecondsToWait = 0.5f;
        step->TapToContinueDelay = 0.5f;
        AddStep(TutorialStepType::WaitUntil, "next");
        RecordingTutorialController* controller = StartList();
        Follow(controller);
        engine::Object::Destroy(controller->GetSceneObject()); // as by a reboot
        // Runs past the 0.5 seconds of the timer and the pause after it. A callback still reaching
        // the destroyed controller would leave an entry in steps.
        StepSeconds(1.0f);
        // Destroying the controller is enough to make the manager inactive, and no "finished" is
        // reported because the list was not played to its end.
        EXPECT_FALSE(manager->IsTutorialActive());
        EXPECT_TRUE(steps.empty()) << static_cast<int>(type);
    }
}

TEST_F(TutorialControllerTest, TheTapPromptFadesInAfterItsDelayAndOutWhenTheStepEnds) {
    AddStep(TutorialStepType::TapToContinue, "tap")->TapToContinueDelay = 0.2f;
    AddStep(TutorialStepType::WaitUntil, "next");
    RecordingTutorialController* controller = StartList();
    engine::CanvasGroup* prompt = controller->TapToContinueCanvasGroup.Get();
    engine::Button* button = controller->TapToContinueButton.Get();
    EXPECT_EQ(prompt->Alpha(), 0.0f);
    EXPECT_FALSE(button->Interactable());
    // Just past the delay of 0.2 seconds: the button already takes taps while the prompt is still
    // fading in, so a player need not wait for the fade.
    StepSeconds(0.22f);
    EXPECT_TRUE(button->Interactable());
    EXPECT_EQ(controller->tapPromptsActivated, 0) << "called when the fade has ended";
    StepSeconds(0.1f);
    EXPECT_EQ(prompt->Alpha(), 1.0f);
    EXPECT_EQ(controller->tapPromptsActivated, 1);

    Tap(button);
    // The button is locked in the same call as the tap, ahead of the fade, so taps made during the
    // fade find it switched off.
    EXPECT_FALSE(button->Interactable());
    EXPECT_EQ(prompt->Alpha(), 1.0f) << "fading, not cut";
    StepSeconds(0.1f);
    EXPECT_EQ(prompt->Alpha(), 0.0f);
}

TEST_F(TutorialControllerTest, ADragStepEndsWhenTheSubjectIsDroppedOnTheTarget) {
    engine::SceneObject* sword = Control("Sword", {100, 100, 80, 80});
    engine::SceneObject* slot = Control("Slot", {300, 400, 100, 60});
    auto drag = AddStep(TutorialStepType::Drag, "drag");
    drag->DragFrom = Ref(sword);
    drag->DragTo = Ref(slot);
    AddStep(TutorialStepType::WaitUntil, "next");
    RecordingTutorialController* controller = StartList();
    TutorialDragHelper* helper = controller->DragHelper.Get();
    EXPECT_TRUE(helper->GetSceneObject()->ActiveSelf());
    // The helper has the sword's 80 by 80, not the slot's 100 by 60, so it covers the object the
    // drag begins on.
    EXPECT_EQ(static_cast<engine::RectTransform*>(helper->GetTransform())->SizeDelta(), engine::Vector2(80, 80))
        << "laid over the subject";
    engine::SceneObject* subject = nullptr;
    EXPECT_TRUE(helper->TryGetDragSubject(subject));
    EXPECT_EQ(subject, sword);

    // Plays just the release of a drag. The press position is the sword's centre, and the position
    // passed in decides whether the drop counts.
    auto drop = [&](engine::Vector2 at) {
        engine::PointerEventData e(engine::EventSystem::Current());
        e.SetPressPosition({100, 100});
        e.SetPosition(at);
        helper->OnEndDrag(e);
    };
    // The slot reaches from 250 to 350 across, so 600 misses it. The step stays open after a miss
    // and the next drop can still end it; 300, 400 is the slot's centre.
    drop({600, 100});
    EXPECT_FALSE(controller->IsCurrentStepFinished()) << "dropped elsewhere";
    drop({300, 400});
    EXPECT_TRUE(controller->IsCurrentStepFinished());
    EXPECT_FALSE(helper->GetSceneObject()->ActiveSelf());
}

TEST_F(TutorialControllerTest, AClickStepWithAnExpiryEndsWhenItsWaitFiresAndLeavesNoClickHandler) {
    // Two logs, one for each click target, so a press forwarded to the wrong control can be told
    // from one sent twice.
    std::vector<std::string> expired;
    std::vector<std::string> received;
    engine::SceneObject* offer = Control("Offer", {300, 400, 100, 60});
    offer->AddComponent<PointerTarget>(expired);
    engine::SceneObject* play = Control("Play", {100, 100, 100, 60});
    play->AddComponent<PointerTarget>(received);
    auto expiring = AddStep(TutorialStepType::ClickButtonWithExpiration, "expiring");
    expiring->ClickTarget = Ref(offer);
    auto wait = std::make_shared<ManualWait>();
    expiring->WaitUntil = wait;
    AddStep(TutorialStepType::WaitUntil, "pause");
    AddStep(TutorialStepType::ClickButton, "click")->ClickTarget = Ref(play);
    AddStep(TutorialStepType::WaitUntil, "last");
    RecordingTutorialController* controller = StartList();
    engine::Button* helper = controller->ButtonHelper.Get();
    wait->Happen();
    EXPECT_TRUE(controller->IsCurrentStepFinished());
    EXPECT_FALSE(helper->GetSceneObject()->ActiveSelf());
    StepSeconds(0.22f);
    ASSERT_EQ(controller->CurrentStepIndex(), 1);
    // The helper is off after the expiry and is switched on by hand, so that a handler left over
    // from the expired step could react to the tap.
    helper->GetSceneObject()->SetActive(true);
    Tap(helper);
    EXPECT_FALSE(controller->IsCurrentStepFinished()) << "the expired click no longer ends a step";

    // This step has no wait object, so the test ends it by hand to get to the second click step.
    controller->FinishStep();
    StepSeconds(0.22f);
    ASSERT_EQ(controller->CurrentStepIndex(), 2);
    Tap(helper);
    EXPECT_TRUE(expired.empty()) << "the expired step's target gets nothing";
    // A single set of three events shows that handlers do not pile up: one kept from the expired
    // step would press its own target or double these entries.
    EXPECT_EQ(received.size(), 3u) << "one down, up and click, not one per click step so far";
    EXPECT_TRUE(controller->IsCurrentStepFinished());
}

TEST_F(TutorialControllerTest, InputIsBlockedOnlyBetweenStepsThatLetItThrough) {
    auto first = AddStep(TutorialStepType::WaitUntil, "first");
    first->BlockRaycasts = false;
    auto wait = std::make_shared<ManualWait>();
    first->WaitUntil = wait;
    AddStep(TutorialStepType::WaitUntil, "second")->BlockRaycasts = false;
    RecordingTutorialController* controller = StartList();
    EXPECT_FALSE(controller->BlockRaycasts());
    wait->Happen();
    // Both steps let input through, so the block comes from the pause alone. It has to be lifted
    // again when the second step is entered.
    EXPECT_TRUE(controller->BlockRaycasts()) << "swallowed during the change";
    StepSeconds(0.22f);
    ASSERT_EQ(controller->CurrentStepIndex(), 1);
    EXPECT_FALSE(controller->BlockRaycasts());
}

TEST_F(TutorialControllerTest, AfterAClickStepTheNextSpotlightStepStartsFromAHiddenSpotlight) {
    engine::SceneObject* first = Control("First", {100, 100, 50, 50});
    engine::SceneObject* second = Control("Second", {400, 600, 50, 50});
    auto click = AddStep(TutorialStepType::ClickButton, "click");
    click->OverlayType = TutorialOverlayType::Spotlight;
    click->ClickTarget = Ref(first);
    auto tap = AddStep(TutorialStepType::TapToContinue, "tap");
    tap->OverlayType = TutorialOverlayType::Spotlight;
    tap->AdditionalSpotlightTargets = ATutorialStep::References{Ref(second)};
    RecordingTutorialController* controller = StartList();
    TutorialSpotlightController* spotlight = controller->TutorialSpotlight.Get();
    StepSeconds(1.6f);
    ASSERT_EQ(spotlight->Focus(), 1.0f);
    auto* hole = spotlight->HoleTransform.Get();
    const engine::Vector2 before = hole->AnchoredPosition();

    Tap(controller->ButtonHelper.Get());
    // Three frames are enough for the focus to reach zero, so the spotlight is hidden well before
    // the next step is entered.
    StepSeconds(0.06f);
    EXPECT_EQ(spotlight->Focus(), 0.0f);
    EXPECT_FALSE(spotlight->GetSceneObject()->ActiveSelf()) << "unfocused on the click step's exit";
    // With the 0.06 seconds already stepped this makes 0.22, just past the pause, so the next step
    // has hardly begun.
    StepSeconds(0.16f);
    ASSERT_EQ(controller->CurrentStepIndex(), 1);
    EXPECT_TRUE(spotlight->GetSceneObject()->ActiveSelf());
    // The hole has already covered the whole distance between the controls in this early frame. It
    // can be moved at once because the spotlight was hidden, and the focus then builds up again
    // from there.
    EXPECT_NEAR(hole->AnchoredPosition().x - before.x, 300.0f, 1e-3f) << "placed at once, not glided";
    EXPECT_NEAR(hole->AnchoredPosition().y - before.y, 500.0f, 1e-3f);
    EXPECT_LT(spotlight->Focus(), 0.5f) << "fading in again";
}

TEST_F(TutorialControllerTest, ATimerOfAStepThatEndedAnotherWayNeitherEndsNorPromptsTheNextStep) {
    for (const TutorialStepType type : {TutorialStepType::WaitForSeconds, TutorialStepType::TapToContinue}) {
        list = engine::Asset::CreateInstance<TestTutorialStepList>();
        auto timed = AddStep(type, "timed");
        timed->SecondsToWait = 1.0f;
        timed->TapToContinueDelay = 1.0f;
        AddStep(TutorialStepType::WaitUntil, "next");
        RecordingTutorialController* controller = StartList();
        StepSeconds(0.1f);
        // The step ends at 0.1 seconds while its timer is due at 1.0. The 1.2 seconds that follow
        // pass that moment with the next step running, so a timer not tied to its own step would
        // end that step or unlock the tap button.
        controller->FinishStep(); // ended early, by other code
        StepSeconds(1.2f);
        ASSERT_TRUE(manager->IsTutorialActive()) << static_cast<int>(type);
        ASSERT_EQ(controller->CurrentStepIndex(), 1) << static_cast<int>(type);
        EXPECT_FALSE(controller->IsCurrentStepFinished()) << static_cast<int>(type);
        engine::Button* tap = controller->TapToContinueButton.Get();
        EXPECT_FALSE(tap->Interactable()) << static_cast<int>(type);
        Tap(tap);
        EXPECT_FALSE(controller->IsCurrentStepFinished()) << "a tap ends no step that is not a tap step";
        // The next step has no wait object and would stay for good. The controller is removed and
        // a frame is stepped, since a running tutorial would make the manager refuse the second
        // start.
        engine::Object::Destroy(controller->GetSceneObject());
        driver.Step();
    }
}

TEST_F(TutorialControllerTest, WithoutACanvasGroupThePromptIsItsTextObject) {
    AddStep(TutorialStepType::TapToContinue, "tap")->TapToContinueDelay = 0.2f;
    AddStep(TutorialStepType::WaitUntil, "next");
    Start();
    engine::SceneObject* copy = engine::Instantiate(manager->TutorialTemplate, service->TopUI.Get());
    auto* controller = copy->GetComponent<RecordingTutorialController>();
    // Cleared on the copy before Initialize, so the controller has no canvas group to fade and has
    // to switch the text object on and off instead.
    controller->TapToContinueCanvasGroup = nullptr;
    engine::SceneObject* text = engine::SceneObject::Create("TapText");
    controller->TapToContinueText = text;
    controller->SetTutorialStepList(list);
    controller->Initialize({});
    // The new object was active when assigned, so it was the start of the tutorial that hid it
    // until the delay has passed.
    EXPECT_FALSE(text->ActiveSelf()) << "hidden at the start";
    StepSeconds(0.22f);
    EXPECT_TRUE(text->ActiveSelf());
    Tap(controller->TapToContinueButton.Get());
    EXPECT_TRUE(controller->IsCurrentStepFinished());
    EXPECT_FALSE(text->ActiveSelf());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
