/*
 * Tests the sequencer, which advances one main sequence and beside it a list of immediate actions,
 * along with the helpers, the tween action, the wait object and the initializer built around it.
 * Frame steps the engine and then calls the sequencer's Update, while the global sequencer of the
 * last test is advanced by the engine step alone. Actions write into a log in the order in which
 * they are updated. Appended actions go through the main sequence and see its zero-delta start;
 * immediate ones get the full delta from their first frame.
 */
#include "view/sequencer/CallbackSequenceAction.h"
#include "view/sequencer/GlobalSequencer.h"
#include "view/sequencer/SequencerExtensionMethods.h"
#include "view/sequencer/SequencerInitializer.h"
#include "view/sequencer/TweenSequenceAction.h"
#include "view/sequencer/WaitForSequenceEnd.h"

#include "tests/engine/EngineTest.h"

#include "core/services/DefaultGame.h"
#include "core/services/Services.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

#include "platform/tween/Tweens.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using Log = std::vector<std::string>;

std::shared_ptr<CallbackSequenceAction> Call(Log& log, std::string name, float delay = 0.0f) {
    return std::make_shared<CallbackSequenceAction>([&log, name] { log.push_back(name); }, delay);
}

// Logs each update; fails when asked.
class NotingAction : public ASequenceAction {
public:
    // The default of 1000 is far more than the number of frames in these tests, so such an action
    // stays until it is disposed or killed.
    NotingAction(Log& log, std::string name, int updatesToComplete = 1000)
        : _log(log), _name(std::move(name)), _left(updatesToComplete) {}
    // The name is logged before the failure, so the log also shows the update that threw. With a
    // count of 1 the action completes in its first update.
    void Update(float) override {
        _log.push_back(_name);
        if (fail) throw std::runtime_error("broken");
        if (--_left == 0) SetAsComplete();
    }
    bool fail = false;

private:
    Log& _log;
    std::string _name;
    int _left;
};

class SequencerTest : public engine::test::EngineTest {
protected:
    void Frame() {
        driver.Step(0.2f);
        sequencer.Update();
    }
    Sequencer sequencer;
};

// The walk goes from the last action to the first, which lets a completed one be removed without
// shifting those still to come. An action found inactive is removed and ends the pass: after c is
// disposed, the second frame runs nothing at all and a gets its turn again only in the third.
TEST_F(SequencerTest, ImmediateActionsRunFromLastToFirstAndAnInactiveOneEndsThePass) {
    Log log;
    auto a = std::make_shared<NotingAction>(log, "a");
    auto b = std::make_shared<NotingAction>(log, "b", 1);
    auto c = std::make_shared<NotingAction>(log, "c");
    for (const auto& action : {a, b, c}) sequencer.AddSingleImmediate(action);
    Frame();
    EXPECT_EQ(log, (Log{"c", "b", "a"}));
    EXPECT_EQ(sequencer.ImmediateCount(), 2u); // b completed and left

    log.clear();
    c->Dispose();
    Frame();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(sequencer.ImmediateCount(), 1u);
    Frame();
    EXPECT_EQ(log, Log{"a"});
}

// The second add is ignored because the action is already in the list; otherwise it would advance
// twice as fast.
TEST_F(SequencerTest, AnActionAddedTwiceRunsOncePerFrame) {
    Log log;
    auto action = std::make_shared<NotingAction>(log, "x");
    sequencer.AddSingleImmediate(action);
    sequencer.AddSingleImmediate(action);
    Frame();
    EXPECT_EQ(log, Log{"x"});
    EXPECT_EQ(sequencer.ImmediateCount(), 1u);
}

// The failing action was added last and so runs first, which shows that the walk still reaches the
// other one in the same frame. By the second frame it has been killed and removed, and the error
// is logged just once.
TEST_F(SequencerTest, AFailingImmediateActionIsLoggedKilledAndTheWalkGoesOn) {
    Log log;
    engine::LogCapture capture;
    auto first = std::make_shared<NotingAction>(log, "first");
    auto failing = std::make_shared<NotingAction>(log, "failing");
    failing->fail = true;
    sequencer.AddSingleImmediate(first);
    sequencer.AddSingleImmediate(failing);
    Frame();
    Frame();
    EXPECT_EQ(log, (Log{"failing", "first", "first"}));
    EXPECT_FALSE(failing->IsActive());
    EXPECT_EQ(sequencer.ImmediateCount(), 1u);
    ASSERT_EQ(capture.Entries().size(), 1u);
    EXPECT_TRUE(capture.Contains("[Sequencer] Update of the immediate action"));
    EXPECT_TRUE(capture.Contains("broken"));
}

// The pause is a flag and not a counter, so one Pause(false) undoes any number of Pause(true)
// calls. While it is set, neither the main sequence nor the immediate actions advance.
TEST_F(SequencerTest, PausingTwiceThenPlayingOncePlaysAgain) {
    Log log;
    sequencer.Append(Call(log, "main", 0.3f));
    auto immediate = std::make_shared<NotingAction>(log, "immediate");
    sequencer.AddSingleImmediate(immediate);
    sequencer.Pause(true);
    sequencer.Pause(true);
    Frame();
    Frame();
    EXPECT_TRUE(log.empty());
    sequencer.Pause(false);
    EXPECT_FALSE(sequencer.IsPaused());
    Frame(); // main starts (zero delta)
    Frame();
    Frame();
    EXPECT_EQ(log, (Log{"immediate", "immediate", "main", "immediate"}));
}

// The prepended callback goes ahead of the one appended earlier, and the track runs beside the
// list without waiting for it. The 0.1 s delay sees a zero delta in the first frame, is used up in
// the second and lets its callback fire in the third.
TEST_F(SequencerTest, CallbacksAddedThroughTheHelpersRunInListOrderAfterTheirDelay) {
    Log log;
    SequencerExtensionMethods::Append(
        sequencer, [&log] { log.push_back("appended"); }, 0.1f);
    SequencerExtensionMethods::Prepend(sequencer, [&log] { log.push_back("prepended"); });
    SequencerExtensionMethods::Append(
        sequencer, [&log] { log.push_back("tracked"); }, 0.0f, "t");
    Frame(); // starts: the zero-delta pass runs the prepended one and the track
    EXPECT_EQ(log, (Log{"prepended", "tracked"}));
    Frame();
    Frame();
    EXPECT_EQ(log, (Log{"prepended", "tracked", "appended"}));
}

// Unlike immediate actions, which run from last to first, a list handed to Append keeps its order.
TEST_F(SequencerTest, AListAppendedRunsInItsOwnOrder) {
    Log log;
    sequencer.Append(std::vector<SequenceActionPtr>{Call(log, "first"), Call(log, "second")});
    Frame(); // starts
    Frame();
    Frame();
    EXPECT_EQ(log, (Log{"first", "second"}));
}

// Disposing the sequencer disposes its main sequence only: the sequence's scale goes back to 1, while
// the actions it holds are left as they are.
TEST_F(SequencerTest, DisposingResetsTheMainSequenceAndLeavesItsActions) {
    Log log;
    auto action = std::make_shared<NotingAction>(log, "held");
    sequencer.Append(action);
    // A scale other than 1 is set first, as the return to 1 would otherwise prove nothing.
    sequencer.SetTimeScale(3.0f);
    sequencer.Dispose();
    EXPECT_FLOAT_EQ(sequencer.TimeScale(), 1.0f);
    EXPECT_TRUE(action->IsActive());
}

// Without a track name the wait follows the main sequence; with one it follows that track. A track
// that does not exist counts as ended, so waiting for a finished or mistyped name returns at once.
TEST_F(SequencerTest, WaitForSequenceEndFollowsTheMainSequenceOrATopLevelTrack) {
    Log log;
    EXPECT_FALSE(WaitForSequenceEnd(&sequencer, "missing").KeepWaiting());
    sequencer.Append(Call(log, "x", 0.1f));
    sequencer.Append(Call(log, "t", 0.1f), "track");
    WaitForSequenceEnd main(&sequencer);
    WaitForSequenceEnd track(&sequencer, "track");
    EXPECT_TRUE(main.KeepWaiting());
    EXPECT_TRUE(track.KeepWaiting());
    // For a delay of 0.1 s these are the starting frame, the one that uses up the delay and the
    // one that fires.
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_FALSE(track.KeepWaiting());
    EXPECT_FALSE(main.KeepWaiting());
    EXPECT_EQ(log, (Log{"x", "t"}));

    try {
        WaitForSequenceEnd wait(nullptr);
        // Reached only if the constructor did not throw.
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "ISequencer is null");
    }
}

// The tween is made by the caller and handed over, and the action holds it back until its own
// delay has passed. The value therefore stays at 0 in the first frame although the engine has
// stepped.
TEST_F(SequencerTest, TweenActionPlaysItsTweenAfterTheDelayAndCompletesWithIt) {
    float value = 0.0f;
    auto tween = platform::tween::Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 0.4f);
    auto action = std::make_shared<TweenSequenceAction>(tween, 0.2f);
    sequencer.AddSingleImmediate(action);
    Frame();
    EXPECT_EQ(value, 0.0f); // waiting out the delay
    EXPECT_FALSE(action->IsPlaying());
    Frame();
    EXPECT_TRUE(action->IsPlaying());
    // Ends as soon as the action completes; the bound of 4 frames leaves room beyond the 0.4 s
    // that the tween takes.
    for (int i = 0; i < 4 && !action->IsCompleted(); ++i) Frame();
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_TRUE(action->IsCompleted());
    // One more pass lets the sequencer drop the completed action if it is still in the list.
    Frame();
    EXPECT_EQ(sequencer.ImmediateCount(), 0u);
    // An empty tween is refused when the action is made, not when it first runs.
    EXPECT_THROW(TweenSequenceAction(platform::tween::Tween{}, 0.0f), std::invalid_argument);
}

// The initializer registers the global sequencer in the first step of its routine, waits a frame
// and then removes its own object. The routines are moved on by hand, so the state between the
// steps can be checked.
TEST_F(SequencerTest, TheInitializerRegistersOneGlobalSequencerAndRemovesItself) {
    engine::SceneObject::Create("Game")->AddComponent<DefaultGame>();
    auto* object = engine::SceneObject::Create("Init");
    auto* initializer = object->AddComponent<SequencerInitializer>();
    driver.Step();
    EXPECT_EQ(initializer->GetLoadingProgress(), 1.0f);
    engine::Routine routine = initializer->LoadingRoutine();
    EXPECT_TRUE(routine.MoveNext()); // registered, now waiting one frame
    auto* global = Service<IGlobalSequencer>();
    ASSERT_NE(global, nullptr);
    // A second initializer finds the service registered and leaves it in place, so pointers to the
    // first one stay good.
    auto* again = engine::SceneObject::Create("Again")->AddComponent<SequencerInitializer>();
    driver.Step();
    engine::Routine second = again->LoadingRoutine();
    second.MoveNext();
    EXPECT_EQ(Service<IGlobalSequencer>(), global);
    // The reference turns false once the object is destroyed, which a plain pointer could not
    // show.
    const engine::Ref<engine::SceneObject> kept(object);
    driver.Step();
    EXPECT_TRUE(kept);
    // The routine ends here and asks for its object's removal, which has happened after the next
    // engine step.
    EXPECT_FALSE(routine.MoveNext());
    driver.Step();
    EXPECT_FALSE(kept);

    // Advanced every frame as an update handler.
    Log log;
    // The initializer's object is gone by now, so this also shows that the sequencer does not
    // depend on it.
    global->Append(Call(log, "global"));
    driver.Step();
    driver.Step();
    EXPECT_EQ(log, Log{"global"});
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
