/*
 * Tests how a window's opening and closing are driven through its segments, and how a segment that
 * hands its work to an animator behaves. A controller starts its segments, waits until they have
 * reported, and then runs the caller's callback and raises its signal. Recording segments report
 * only on demand, so a test can stop between any two of these steps and compare the log, whose
 * order is the main thing checked. Frames pass only when the driver is stepped, which makes the
 * delay before an opening countable.
 */
#include "view/windows/animations/WindowAnimationController.h"
#include "view/windows/animations/WindowAnimationBridge.h"
#include "view/windows/animations/WindowTweenCanvasGroupAnimation.h"
#include "view/windows/animations/WindowTweenSegment.h"
#include "view/windows/animations/WindowTweenSegments.h"

#include "tests/engine/EngineTest.h"

#include "engine/core/ConstructionBatch.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/ui/CanvasGroup.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using engine::test::EventLog;
using State = WindowAnimationState;

// A segment that writes its calls into the log and reports only when the test says so.
class RecordingSegment : public AWindowAnimationSegment {
public:
    // Keeps a reference to the log, not a copy, so the fixture's log sees the calls at once and
    // has to outlive the segment.
    RecordingSegment(std::string name, EventLog& log) : _name(std::move(name)), _log(log) {}

    // Sets the state without reporting: taking on a look is no animation, and the controller must
    // not count it as a finished one.
    void SetToClosedState() override {
        Note("closed look");
        _windowAnimationState = State::Closed;
    }
    void SetToOpenedState() override {
        Note("opened look");
        _windowAnimationState = State::Opened;
    }
    // Enters Opening and stays there. The true answer promises a later report, which comes when
    // the test or the controller calls FinishAnimation.
    bool StartOpenAnimation() override {
        Note("start open");
        _windowAnimationState = State::Opening;
        return true;
    }
    bool StartCloseAnimation() override {
        Note("start close");
        _windowAnimationState = State::Closing;
        return true;
    }
    // Reports the end that matches the running animation. A segment that is already Opened or
    // Closed on entry notes the call but reports nothing.
    void FinishAnimation() override {
        Note("finish");
        if (_windowAnimationState == State::Opening) OnOpenAnimationFinished();
        if (_windowAnimationState == State::Closing) OnCloseAnimationFinished();
    }

private:
    // The name comes first so that a test can pick out one segment's entries by their beginning,
    // as with "a:start".
    void Note(const std::string& what) { _log.push_back(_name + ":" + what); }

    std::string _name;
    EventLog& _log;
};

class WindowAnimationControllerTest : public engine::test::EngineTest {
protected:
    // A controller on a new object, with segments of the given names on child objects, started.
    WindowAnimationController* Make(std::initializer_list<std::string> segments, int framesDelay = 2) {
        engine::SceneObject* root = engine::SceneObject::Create("Window");
        WindowAnimationController* controller = nullptr;
        {
            // The delay and the segments are filled in while the batch is open. The inner scope
            // ends it before the listeners are added and the first frame runs, so that frame
            // already meets a complete controller.
            engine::ConstructionBatch batch;
            controller = root->AddComponent<WindowAnimationController>();
            controller->OpenAnimationFramesDelay = framesDelay;
            for (const std::string& name : segments) {
                engine::SceneObject* child = engine::SceneObject::Create(name);
                child->GetTransform()->SetParent(root->GetTransform());
                controller->AnimationSegments.emplace_back(child->AddComponent<RecordingSegment>(name, log));
            }
        }
        Listen(*controller);
        // This first frame writes nothing into the log. The test with the segment listed twice
        // relies on that, as it compares the log without clearing it first.
        driver.Step();
        return controller;
    }

    void Listen(AWindowAnimationController& controller) {
        controller.OnOpenAnimationFinishedSignal.AddListener(
            base::signals::Signal<>::Callback::FromLambda([this] { log.push_back("open signal"); }));
        controller.OnCloseAnimationFinishedSignal.AddListener(
            base::signals::Signal<>::Callback::FromLambda([this] { log.push_back("close signal"); }));
    }

    // A callback that writes the controller's state when it runs.
    AWindowAnimationController::Action Callback(const std::string& name, const WindowAnimationController& c) {
        // The controller is captured by reference and read only when the callback runs, so it must
        // still exist then. Any state other than Opened is written as Closed.
        return AWindowAnimationController::Action::FromLambda([this, name, &c] {
            log.push_back(name + " callback, " + (c.GetWindowAnimationState() == State::Opened ? "Opened" : "Closed"));
        });
    }

    // The cast is unchecked and holds only for controllers from Make, whose segments are
    // RecordingSegments. An index past the end throws.
    RecordingSegment* Segment(WindowAnimationController& c, std::size_t i) {
        return static_cast<RecordingSegment*>(c.AnimationSegments.at(i).Get());
    }
};

// The two directions are mirrored: opening runs the callback before the signal, closing raises the
// signal before the callback. In both cases the state is already final when the callback runs, and
// no frame has to pass.
TEST_F(WindowAnimationControllerTest, WithoutSegmentsOpeningAndClosingReportInsideTheCallInTheirOrders) {
    WindowAnimationController* controller = Make({});
    EXPECT_TRUE(controller->StartOpenAnimation(Callback("open", *controller)));
    EXPECT_EQ(log, (EventLog{"open callback, Opened", "open signal"}));

    log.clear();
    EXPECT_TRUE(controller->StartCloseAnimation(Callback("close", *controller)));
    EXPECT_EQ(log, (EventLog{"close signal", "close callback, Closed"}));
    EXPECT_FALSE(controller->IsAnimating());
}

// The closed look is applied in the call itself, while the start waits for the given number of
// frames. With a delay of 0 the segments start within the call.
TEST_F(WindowAnimationControllerTest, SegmentsStartAfterTheFrameDelayShowingTheirClosedLookMeanwhile) {
    struct Case {
        int delay;
        int framesBeforeStart;
    };
    for (const Case c : {Case{2, 2}, Case{1, 1}, Case{0, 0}}) {
        SCOPED_TRACE(c.delay);
        // Each case begins in a fresh world, so the scene is created again and no controller of an
        // earlier case is still waiting.
        engine::World::Reset();
        scene = engine::Scenes::CreateScene("Test");
        WindowAnimationController* controller = Make({"a", "b"}, c.delay);
        // The log lives in the fixture and would otherwise still hold the entries of the previous
        // case.
        log.clear();
        controller->StartOpenAnimation({});
        // The state is Opening from the call on, even while the delay is running and no segment
        // has started.
        EXPECT_EQ(controller->GetWindowAnimationState(), State::Opening);
        for (int frame = 0; frame < c.framesBeforeStart; ++frame) {
            // Checked before each step, so a start that came one frame early would show here. For
            // a delay of 2 the loop checks twice, and the start follows the second step.
            EXPECT_EQ(log, (EventLog{"a:closed look", "b:closed look"}));
            driver.Step();
        }
        EXPECT_EQ(log, (EventLog{"a:closed look", "b:closed look", "a:start open", "b:start open"}));
    }
}

TEST_F(WindowAnimationControllerTest, TheOpeningEndsWhenTheLastSegmentReportsAndAClosingCutShortReportsItsCallback) {
    WindowAnimationController* controller = Make({"a", "b"}, 0);
    controller->StartOpenAnimation(Callback("open", *controller));
    Segment(*controller, 0)->FinishAnimation();
    // One of two segments has reported, so the controller still waits for the other.
    EXPECT_TRUE(controller->IsAnimating());
    Segment(*controller, 1)->FinishAnimation();
    EXPECT_TRUE(controller->IsOpened());
    EXPECT_EQ(controller->GetWindowAnimationState(), State::Opened);

    log.clear();
    controller->StartCloseAnimation(Callback("close", *controller));
    EXPECT_EQ(controller->GetWindowAnimationState(), State::Closing);
    // Passes the finish on to the segments. Their reports then end the closing, so the signal and
    // the callback come after the last "finish" entry.
    controller->FinishAnimation();
    EXPECT_EQ(log, (EventLog{"a:start close", "b:start close", "a:finish", "b:finish", "close signal",
                             "close callback, Closed"}));
}

TEST_F(WindowAnimationControllerTest, ASegmentListedTwiceIsStartedAndAwaitedOnce) {
    WindowAnimationController* controller = Make({"a", "b"}, 0);
    // The list is now a, b, a, but only two distinct segments will report. Counting entries would
    // leave the controller waiting for a third report.
    controller->AnimationSegments.push_back(controller->AnimationSegments[0]);
    controller->StartOpenAnimation(Callback("open", *controller));
    Segment(*controller, 0)->FinishAnimation();
    Segment(*controller, 1)->FinishAnimation();
    EXPECT_EQ(controller->GetWindowAnimationState(), State::Opened) << "the window waits for a second report";
    EXPECT_EQ(log, (EventLog{"a:closed look", "b:closed look", "a:start open", "b:start open", "a:finish", "b:finish",
                             "open callback, Opened", "open signal"}));

    // The closing has to treat the double entry in the same way, with one start and one finish for
    // a.
    log.clear();
    controller->StartCloseAnimation(Callback("close", *controller));
    controller->FinishAnimation();
    EXPECT_EQ(log, (EventLog{"a:start close", "b:start close", "a:finish", "b:finish", "close signal",
                             "close callback, Closed"}));
}

// No frame passes between the two calls, so the segment has not been started. Finishing must start
// it first, so that it can report its end.
TEST_F(WindowAnimationControllerTest, FinishingAnOpeningStillInItsFrameDelayStartsAndEndsItsSegments) {
    WindowAnimationController* controller = Make({"a"}, 2);
    controller->StartOpenAnimation(Callback("open", *controller));
    log.clear();
    controller->FinishAnimation();
    EXPECT_EQ(log, (EventLog{"a:start open", "a:finish", "open callback, Opened", "open signal"}));
    // Three frames are more than the delay of 2, so a start still waiting would have shown up by
    // then.
    driver.Run(3); // the delayed start is gone: nothing starts again
    EXPECT_EQ(log.size(), 4u);
}

// Deactivating the window stops its routines; the delayed start then runs when it is active again.
TEST_F(WindowAnimationControllerTest, AnOpeningWhoseObjectIsDeactivatedInItsFrameDelayStartsWhenReactivated) {
    WindowAnimationController* controller = Make({"a"}, 2);
    controller->StartOpenAnimation({});
    controller->GetSceneObject()->SetActive(false);
    // Long enough for the delay of 2 to have run out if the window were active.
    driver.Run(3);
    EXPECT_EQ(Only("a:start"), EventLog{});
    controller->GetSceneObject()->SetActive(true);
    // No frame is stepped after the reactivation: the start happens inside SetActive.
    EXPECT_EQ(Only("a:start"), EventLog{"a:start open"});
    Segment(*controller, 0)->FinishAnimation();
    EXPECT_TRUE(controller->IsOpened());
}

class WindowAnimationBridgeTest : public engine::test::EngineTest {
protected:
    // Builds a bridge with a small animator of two idle states. The name of the open parameter is
    // left to the caller, since a name the bridge does not know is one of the cases tested.
    WindowAnimationBridge* MakeBridge(const std::string& openParameter) {
        engine::SceneObject* object = engine::SceneObject::Create("Bridge");
        auto* animator = object->AddComponent<engine::Animator>();
        auto controller = engine::AnimatorController::Create();
        controller->AddParameter(openParameter, engine::AnimatorControllerParameterType::Bool);
        controller->AddParameter("skipAnim", engine::AnimatorControllerParameterType::Bool);
        engine::AnimatorStateMachine& machine = controller->AddLayer("Base").stateMachine;
        machine.AddState("OpenIdle");
        machine.AddState("ClosedIdle");
        // Matches the bridge, which is constructed in the Opened state.
        machine.defaultState = "OpenIdle";
        animator->SetController(controller);
        auto* bridge = object->AddComponent<WindowAnimationBridge>();
        bridge->Animator = animator;
        bridge->OnOpenAnimationFinishedSignal().AddListener(
            base::signals::Signal<>::Callback::FromLambda([this] { log.push_back("opened"); }));
        bridge->OnCloseAnimationFinishedSignal().AddListener(
            base::signals::Signal<>::Callback::FromLambda([this] { log.push_back("closed"); }));
        return bridge;
    }
};

TEST_F(WindowAnimationBridgeTest, AnAnimatorThatCannotPlayTheOpeningReportsAtOnce) {
    struct Case {
        const char* name;
        const char* parameter;
        bool animatorEnabled;
        bool reportsAtOnce;
    };
    // The parameter name is compared with its case, so "IsOpen" counts as missing just like
    // "open". A disabled animator cannot play even with the right name.
    for (const Case c : {Case{"playable", "isOpen", true, false}, Case{"disabled", "isOpen", false, true},
                         Case{"other case", "IsOpen", true, true}, Case{"missing", "open", true, true}}) {
        SCOPED_TRACE(c.name);
        log.clear();
        WindowAnimationBridge* bridge = MakeBridge(c.parameter);
        // A new bridge counts as opened and would refuse to open, so it is closed first. The
        // animator is disabled only after this.
        bridge->SetToClosedState();
        bridge->Animator.Get()->SetEnabled(c.animatorEnabled);
        // The answer is true in all four cases. Where nothing can play, the end is reported within
        // the call, so a waiting controller is not left hanging.
        EXPECT_TRUE(bridge->StartOpenAnimation());
        EXPECT_EQ(log, c.reportsAtOnce ? EventLog{"opened"} : EventLog{});
        EXPECT_EQ(bridge->AnimationState(), c.reportsAtOnce ? State::Opened : State::Opening);
    }
}

// Follows one bridge through a refused opening, a closing that is cut short, and an opening that
// ends with the report of its clip.
TEST_F(WindowAnimationBridgeTest, DrivesTheAnimatorRefusesToReopenAndJumpsToClosedIdleWhenCutShort) {
    WindowAnimationBridge* bridge = MakeBridge("isOpen");
    engine::Animator* animator = bridge->Animator.Get();
    EXPECT_FALSE(bridge->StartOpenAnimation()); // constructed Opened
    // Has to be set before the closing starts, which hands it on to the animator as skipAnim.
    bridge->SkipAnimation = true;
    EXPECT_TRUE(bridge->StartCloseAnimation());
    EXPECT_FALSE(animator->GetBool("isOpen"));
    EXPECT_TRUE(animator->GetBool("skipAnim"));
    EXPECT_EQ(bridge->AnimationState(), State::Closing);

    bridge->FinishAnimation();
    EXPECT_EQ(log, EventLog{"closed"});
    EXPECT_EQ(bridge->AnimationState(), State::Closed);
    // An update of zero seconds lets the animator take up the jump without moving time on. The
    // state is read only after it.
    animator->Update(0.0f);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).shortNameHash, engine::Animator::StringToHash("ClosedIdle"));

    // Accepted this time, because the closing has left the bridge in the Closed state.
    EXPECT_TRUE(bridge->StartOpenAnimation());
    EXPECT_TRUE(animator->GetBool("isOpen"));
    bridge->OnOpenAnimationFinished(); // the clip's end
    EXPECT_EQ(log, (EventLog{"closed", "opened"}));
}

// Segments that cannot reach their looks report at once, so the window using them opens and closes.
TEST_F(WindowAnimationControllerTest, SegmentsWithoutAnimatorOrTargetLetTheirWindowOpenAndClose) {
    engine::SceneObject* root = engine::SceneObject::Create("Window");
    WindowAnimationController* controller = nullptr;
    {
        engine::ConstructionBatch batch;
        controller = root->AddComponent<WindowAnimationController>();
        // Without a delay the opening can finish inside the call, which is what the checks below
        // expect, as no frame is stepped between them.
        controller->OpenAnimationFramesDelay = 0;
        controller->AnimationSegments.emplace_back(root->AddComponent<WindowAnimationBridge>());
        auto* noAnimation = root->AddComponent<WindowTweenSegment>();
        noAnimation->AnimationTarget = root;
        controller->AnimationSegments.emplace_back(noAnimation);
        auto* noTarget = root->AddComponent<WindowTweenSegments>();
        noTarget->TweenAnimations.push_back(engine::Asset::CreateInstance<WindowTweenCanvasGroupAnimation>());
        controller->AnimationSegments.emplace_back(noTarget);
    }
    Listen(*controller);
    driver.Step();

    EXPECT_TRUE(controller->StartOpenAnimation({}));
    EXPECT_TRUE(controller->IsOpened());
    EXPECT_TRUE(controller->StartCloseAnimation({}));
    EXPECT_EQ(controller->GetWindowAnimationState(), State::Closed);
    // The callbacks are empty, so only the signals appear, once for each direction.
    EXPECT_EQ(log, (EventLog{"open signal", "close signal"}));
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
