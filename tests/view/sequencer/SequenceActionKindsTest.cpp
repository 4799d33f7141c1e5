/*
 * Runs each kind of sequence action through starting, waiting, completing, being killed and being
 * reset, and checks the result through a log that the test actions write from their hooks. Some
 * tests call an action's Update directly, so that one call is one update with exactly the delta
 * given. The others use the fixture's Frame, which steps the engine and then updates the
 * sequencer. Tweens move in the engine step and actions in the sequencer's update, so a tween that
 * an action starts first moves one frame later. An action appended to the sequencer also sees a
 * zero delta in the starting frame, which the frame counts below allow for.
 */
#include "view/sequencer/CallbackSequenceAction.h"
#include "view/sequencer/CustomTweenSequenceAction.h"
#include "view/sequencer/GraphicColorSequenceAction.h"
#include "view/sequencer/Sequence.h"
#include "view/sequencer/Sequencer.h"
#include "view/sequencer/WaitWhileSequenceAction.h"
#include "view/sequencer/WaitingSequenceAction.h"

#include "tests/engine/EngineTest.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include "platform/tween/Tweens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using Log = std::vector<std::string>;

// A routine of two steps that notes its hooks; asked to, its first step kills or completes its own
// action, or fails.
class NotingRoutine : public ARoutineSequenceAction {
public:
    // The log is held by reference and has to outlive the action, so the tests declare it first.
    explicit NotingRoutine(Log& log) : _log(log) {}
    // Read while the first step runs, so a test has to set it before the first update.
    enum class Inside { Nothing, Kill, Complete, Fail } inside = Inside::Nothing;
    // Makes the base class's protected delta readable, so a test can check what the routine was
    // given.
    float LastDelta() const { return DeltaTime; }

protected:
    // The choices are tested after "step1" is noted and before the routine yields. A log that ends
    // with "step1" therefore shows that the body was entered and not resumed after the kill, the
    // completion or the failure.
    engine::Routine RoutineMethod() override {
        _log.push_back("step1");
        if (inside == Inside::Kill) Kill(false);
        if (inside == Inside::Complete) Complete(true);
        if (inside == Inside::Fail) throw std::runtime_error("broken step");
        // The action's next Update resumes the routine from here; no engine frame is needed, as
        // the tests that only call Update show.
        co_await engine::NextFrame{};
        _log.push_back("step2");
    }
    // Runs before the first step of the body, so "started" comes ahead of "step1" in each log.
    void HandleRoutineStarted() override { _log.push_back("started"); }
    void HandleRoutineCompleted() override { _log.push_back("completed"); }

private:
    Log& _log;
};

// Moves a value to 1 over 0.4 s with a tween built when the action starts; no tween when `none`.
class ValueTweenAction : public CustomTweenSequenceAction {
public:
    // With `none` set the action still notes "built" but reports that it has no tween.
    ValueTweenAction(float& value, Log& log, bool none = false) : _value(value), _log(log), _none(none) {}

protected:
    // Called when the action starts, not when it is made, so the tween takes its start value from
    // what the float holds at that moment. On false, `tween` is left untouched.
    bool TryGetAnimation(platform::tween::Tween& tween) override {
        _log.push_back("built");
        if (_none) return false;
        // The lambdas capture the float itself and not the action, so it is the float that has to
        // live as long as the tween.
        float& value = _value;
        // The linear ease keeps the expected values simple: 0.2 s of the 0.4 s is exactly half of
        // the way.
        tween =
            platform::tween::Tweens::To<float>([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 0.4f)
                .SetEase(platform::tween::Ease::Linear);
        return true;
    }
    void HandleActionCompleted() override { _log.push_back("done"); }

private:
    float& _value;
    Log& _log;
    bool _none;
};

// Supplies a new sequencer to each test, since the test framework builds the fixture anew every
// time.
class SequenceActionKindsTest : public engine::test::EngineTest {
protected:
    // The engine steps first, so the sequencer works with this frame's delta and sees tweens that
    // have already moved. With the order turned round, a tween would move in the same frame as it
    // is started and the expected values would shift by one frame.
    void Frame() {
        driver.Step(0.2f);
        sequencer.Update();
    }
    Sequencer sequencer;
};

// The predicate is polled once in each update, beginning with the first, and the first false
// completes the action in that same update. With three true answers it is asked four times and
// completes on update 4.
TEST_F(SequenceActionKindsTest, WaitWhileAsksFirstInTheStartingUpdateAndCompletesOnFalse) {
    // The predicate answers true this many times, then false: the action completes on that update.
    for (int trues : {0, 1, 3}) {
        int asked = 0;
        // The post-increment counts the call and compares the old count: for one true answer, 0 <
        // 1 holds on the first call and 1 < 1 fails on the second.
        auto action = std::make_shared<WaitWhileSequenceAction>([&asked, trues] { return asked++ < trues; });
        int update = 0;
        // The limit of 10 ends the loop if the action never completes, so the test fails instead
        // of hanging.
        while (!action->IsCompleted() && update < 10) {
            ++update;
            action->Update(0.2f);
            EXPECT_EQ(asked, update) << trues; // asked once per update, from the first one on
        }
        EXPECT_EQ(update, trues + 1) << trues;
    }
    // An action without a predicate has nothing to wait for and completes in its first update.
    auto missing = std::make_shared<WaitWhileSequenceAction>(nullptr);
    missing->Update(0.2f);
    EXPECT_TRUE(missing->IsCompleted());
}

// The wait holds up its sequence until someone sets its flag. The flag is looked at during an
// update, and the same update then goes on to the next action, so no frame is lost between the
// two.
TEST_F(SequenceActionKindsTest, AFinishedWaitLetsItsSerialSequenceGoOnInTheSameUpdate) {
    Log log;
    auto wait = std::make_shared<WaitingSequenceAction>();
    sequencer.Append(wait);
    sequencer.Append(std::make_shared<CallbackSequenceAction>([&log] { log.push_back("after"); }));
    Frame(); // starts
    Frame();
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(wait->IsPlaying());
    wait->IsFinished = true;
    Frame();
    EXPECT_EQ(log, Log{"after"});
    EXPECT_FALSE(wait->IsActive()); // completed and disposed by its sequence
}

// A delay of 0.5 s takes three updates of 0.2 s to use up (0.3 left, 0.1 left, none left), and the
// update that uses it up does not start the routine yet. The first step therefore runs in the
// fourth.
TEST_F(SequenceActionKindsTest, ARoutineAdvancesOneStepPerUpdateAfterItsDelay) {
    Log log;
    auto action = std::make_shared<NotingRoutine>(log);
    action->SetDelay(0.5f);
    for (int i = 0; i < 3; ++i) action->Update(0.2f);
    EXPECT_TRUE(log.empty());
    action->Update(0.2f);
    EXPECT_EQ(log, (Log{"started", "step1"}));
    // The routine gets the whole delta of its update; the 0.1 s by which the third update overshot
    // the delay is not carried over.
    EXPECT_FLOAT_EQ(action->LastDelta(), 0.2f);
    action->Update(0.2f);
    // The last step and the completed hook share one update: a routine that runs off its end needs
    // no further call to complete.
    EXPECT_EQ(log, (Log{"started", "step1", "step2", "completed"}));
    EXPECT_TRUE(action->IsCompleted());
}

// The completed hook belongs to a routine that reaches its own end. Complete and Kill cut it
// short, whether they are called between updates or from inside the running step, and "step2"
// never appears.
TEST_F(SequenceActionKindsTest, CompletingOrKillingARoutineSkipsItsCompletedHook) {
    struct Case {
        const char* name;
        NotingRoutine::Inside inside;
        bool completeFromOutside;
        Log expected;
        bool completed, active;
    };
    // The last two columns tell the outcomes apart: Complete leaves the action completed and still
    // active, while Kill leaves it inactive and not completed.
    const Case cases[] = {
        {"Complete from outside", NotingRoutine::Inside::Nothing, true, {"started", "step1"}, true, true},
        {"Kill from outside", NotingRoutine::Inside::Nothing, false, {"started", "step1"}, false, false},
        {"Kill from its own step", NotingRoutine::Inside::Kill, false, {"started", "step1"}, false, false},
        {"Complete from its own step", NotingRoutine::Inside::Complete, false, {"started", "step1"}, true, true},
    };
    for (const auto& c : cases) {
        Log log;
        auto action = std::make_shared<NotingRoutine>(log);
        action->inside = c.inside;
        action->Update(0.2f);
        // The calls from outside come after the first update, so that the routine is suspended at
        // its yield when it is ended.
        if (c.inside == NotingRoutine::Inside::Nothing) {
            if (c.completeFromOutside) {
                action->Complete(true);
            } else {
                action->Kill(false);
            }
        }
        if (action->IsActive()) action->Update(0.2f); // nothing more runs (containers drop killed ones)
        EXPECT_EQ(log, c.expected) << c.name;
        EXPECT_EQ(action->IsCompleted(), c.completed) << c.name;
        EXPECT_EQ(action->IsActive(), c.active) << c.name;
    }
}

// Reset drops the suspended routine instead of resuming it, so the next update logs "started" and
// "step1" again and not "step2".
TEST_F(SequenceActionKindsTest, AResetRoutineStartsAgainFromItsFirstStep) {
    Log log;
    auto action = std::make_shared<NotingRoutine>(log);
    action->Update(0.2f);
    EXPECT_FALSE(action->Reset(0.0f, false, false)); // still active: re-armed in place
    action->Update(0.2f);
    EXPECT_EQ(log, (Log{"started", "step1", "started", "step1"}));
}

TEST_F(SequenceActionKindsTest, AFailingRoutineIsKilledByItsSequenceAndTheSequenceGoesOn) {
    Log log;
    // Has to exist before the failure, as it only holds what is logged during its lifetime.
    engine::LogCapture capture;
    auto failing = std::make_shared<NotingRoutine>(log);
    failing->inside = NotingRoutine::Inside::Fail;
    sequencer.Append(failing);
    sequencer.Append(std::make_shared<CallbackSequenceAction>([&log] { log.push_back("after"); }));
    Frame();
    Frame();
    EXPECT_EQ(log, (Log{"started", "step1", "after"}));
    EXPECT_FALSE(failing->IsActive());
    // One report of the broken step; other entries (a queued task of another suite failing in the same
    // frames under load) are not the sequence's.
    const auto reports =
        std::count_if(capture.Entries().begin(), capture.Entries().end(),
                      [](const engine::LogEntry& e) { return e.message.find("broken step") != std::string::npos; });
    EXPECT_EQ(reports, 1);
}

// Added as an immediate action, it gets the full delta from the first frame. Frame 1 uses up the
// 0.2 s delay, frame 2 builds the tween, frame 3 moves the value to 0.5, and frame 4 brings it to
// 1 and completes the action.
TEST_F(SequenceActionKindsTest, ACustomTweenIsBuiltWhenTheActionStartsAndCompletesWithIt) {
    Log log;
    float value = 0.0f;
    auto action = std::make_shared<ValueTweenAction>(value, log);
    action->SetDelay(0.2f);
    sequencer.AddSingleImmediate(action);
    EXPECT_TRUE(log.empty());
    Frame(); // waits out the delay
    EXPECT_TRUE(log.empty());
    Frame(); // built and played; the tween moves from the next frame
    EXPECT_EQ(log, Log{"built"});
    EXPECT_TRUE(action->IsPlaying());
    Frame();
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    Frame();
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_EQ(log, (Log{"built", "done"}));
    EXPECT_TRUE(action->IsCompleted());
}

// Having no tween is not an error: the completed hook still runs, in the starting update, and the
// action never counts as playing.
TEST_F(SequenceActionKindsTest, ACustomTweenWithoutAnimationCompletesAtOnce) {
    Log log;
    float value = 0.0f;
    auto action = std::make_shared<ValueTweenAction>(value, log, true);
    action->Update(0.2f);
    EXPECT_EQ(log, (Log{"built", "done"}));
    EXPECT_TRUE(action->IsCompleted());
    EXPECT_FALSE(action->IsPlaying());
}

// Complete carries the value to its end even when no update has started the action, whereas Kill
// leaves the value where it is and skips the completed hook.
TEST_F(SequenceActionKindsTest, CompletingOrKillingACustomTween) {
    Log log;
    float value = 0.0f;
    auto completed = std::make_shared<ValueTweenAction>(value, log);
    completed->Complete(true); // not started yet: built, then completed at once
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_EQ(log, (Log{"built", "done"}));
    EXPECT_TRUE(completed->IsCompleted());

    log.clear();
    value = 0.0f;
    auto killed = std::make_shared<ValueTweenAction>(value, log);
    killed->Update(0.2f);
    // Only the engine is stepped here, because the tween moves with it and needs no update of the
    // action.
    driver.Step(0.2f);
    killed->Kill(false);
    driver.Step(0.2f);
    EXPECT_NEAR(value, 0.5f, 1e-4f); // stopped where it was
    EXPECT_EQ(log, Log{"built"});
    EXPECT_FALSE(killed->IsActive());
}

// If the old tween survived the reset, two tweens would write the same float. The count of active
// tweens shows that it is gone, and the unchanged 0.5 that it was not run to its end.
TEST_F(SequenceActionKindsTest, AResetCustomTweenLetsGoOfItsOldTween) {
    Log log;
    float value = 0.0f;
    auto action = std::make_shared<ValueTweenAction>(value, log);
    action->Update(0.2f);
    driver.Step(0.2f); // halfway
    EXPECT_FALSE(action->Reset(0.0f, false, false));
    EXPECT_EQ(platform::tween::Tweens::ActiveCount(), 0u); // the old tween was killed, not completed
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    EXPECT_FALSE(action->IsCompleted());
    action->Update(0.2f); // built again, from where the value is
    // The second tween covers 0.5 to 1 in a fresh 0.4 s, so the value passes 0.75 here and reaches
    // 1 with the next step.
    driver.Step(0.2f);
    driver.Step(0.2f);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_EQ(log, (Log{"built", "built", "done"}));
    // No update of the action follows the last step, so it is the end of the tween that completed
    // it.
    EXPECT_TRUE(action->IsCompleted());
}

TEST_F(SequenceActionKindsTest, AGraphicColourActionMovesTheColourAndLeavesItAtTheTarget) {
    auto* object = engine::SceneObject::CreateWith<engine::RectTransform>("Icon");
    auto* image = object->AddComponent<engine::Image>();
    image->SetColor(engine::Color(1, 1, 1, 1));
    // The last argument asks for the image to be disabled once the target colour is reached; the
    // next test passes false and finds it still enabled.
    auto action = std::make_shared<GraphicColorSequenceAction>(image, engine::Color(0, 0, 0, 0), 1.0f, true);
    sequencer.Append(action);
    Frame(); // the sequence starts: a zero delta, the start colour taken
    EXPECT_EQ(image->GetColor(), engine::Color(1, 1, 1, 1));
    Frame();
    Frame();
    // Two frames after the starting one make 0.4 s of the 1 s duration, so each channel has gone
    // from 1 to 0.6. Three more frames complete the second.
    EXPECT_NEAR(image->GetColor().r, 0.6f, 1e-5f);
    EXPECT_NEAR(image->GetColor().a, 0.6f, 1e-5f);
    EXPECT_TRUE(image->Enabled());
    Frame();
    Frame();
    Frame();
    EXPECT_EQ(image->GetColor(), engine::Color(0, 0, 0, 0));
    EXPECT_FALSE(image->Enabled());
    EXPECT_FALSE(action->IsActive());
}

// A zero delta over a zero duration would be 0/0 if progress were a plain division, and the NaN
// would reach the colour. The action has to jump to its target instead.
TEST_F(SequenceActionKindsTest, AZeroDurationColourActionNeverGivesANaNColour) {
    auto* image = engine::SceneObject::CreateWith<engine::RectTransform>("Icon")->AddComponent<engine::Image>();
    auto action = std::make_shared<GraphicColorSequenceAction>(image, engine::Color(0, 1, 0, 1), 0.0f, false);
    sequencer.Append(action);
    Frame(); // the sequence's first update carries a zero delta
    EXPECT_EQ(image->GetColor(), engine::Color(0, 1, 0, 1));
    EXPECT_FALSE(std::isnan(action->Progress()));
    EXPECT_TRUE(image->Enabled());

    // A graphic destroyed meanwhile is left alone.
    auto* gone = engine::SceneObject::CreateWith<engine::RectTransform>("Gone")->AddComponent<engine::Image>();
    // Updated directly, it has no zero-delta start, so two updates of 0.2 s cover its 0.4 s. It
    // has to run to its end although the image was destroyed before the first of them.
    auto orphan = std::make_shared<GraphicColorSequenceAction>(gone, engine::Color(0, 0, 0, 1), 0.4f, true);
    engine::Object::DestroyImmediate(gone->GetSceneObject());
    orphan->Update(0.2f);
    orphan->Update(0.2f);
    EXPECT_TRUE(orphan->IsCompleted());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
