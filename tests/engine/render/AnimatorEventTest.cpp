/*
 * Checks when an Animator fires the events of its clips, in which order, and on which components.
 * The fixture puts a receiver and an animator on one object and gives the animator a controller
 * with a single state. Tests then either call Update with a chosen time step or let the driver run
 * a frame, and read the shared log that the receivers write to. Further tests cover handlers that
 * end the animator in the middle of delivery, and events a clip refuses.
 */
#include "engine/assets/AssetFormatError.h"
#include "engine/core/Log.h"
#include "engine/render/Animator.h"
#include "tests/engine/assets/AssetTest.h"
#include "tests/engine/render/AnimationTestSupport.h"
#include "tests/engine/render/ExpectRefused.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::test {
namespace QUARNIS_FILE_SCOPE {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Log = std::vector<std::string>;

class AnimatorEventTest : public AssetTest {
protected:
    // The log outlives each test, so it is emptied before the test body runs.
    AnimatorEventTest() { AnimationEventLog().clear(); }

    // One layer whose only state plays the clip.
    Animator* Playing(std::shared_ptr<AnimationClip> clip, const std::string& name = "Unit") {
        auto controller = AnimatorController::Create("Attacker");
        controller->AddLayer("Base").stateMachine.AddState("Attack", std::move(clip));
        // The fixture's object and receiver refer to the unit built last; a test that calls this
        // twice has to keep the earlier animator itself.
        object = SceneObject::Create(name);
        receiver = object->AddComponent<EventReceiver>();
        auto* animator = object->AddComponent<Animator>();
        animator->SetController(controller);
        return animator;
    }
    // Steps by hand and writes "frame N" before each step's events.
    Log Frames(Animator* animator, int frames, float dt) {
        for (int i = 1; i <= frames; ++i) {
            AnimationEventLog().push_back("frame " + std::to_string(i));
            animator->Update(dt);
        }
        // Returns a copy of the whole log, including anything written before this call.
        return AnimationEventLog();
    }

    SceneObject* object = nullptr;
    EventReceiver* receiver = nullptr;
};

std::shared_ptr<AnimationClip> AttackClip(bool loop) {
    return MakeClip("Attack", 1.0f, loop, {{"PerformAttackByAnim", 0.2f}, {"StopAttackByAnim", 0.5f}});
}

// The clip lasts 1 s. With steps of 0.1 s the event at 0.2 falls in frame 2 and, one loop later,
// in frame 12; the one at 0.5 falls in frames 5 and 15.
TEST_F(AnimatorEventTest, EventsFireInTheFrameThatPassesThemOncePerLoop) {
    Animator* animator = Playing(AttackClip(true));
    const Log log = Frames(animator, 16, 0.1f);
    Log fired;
    for (std::size_t i = 0; i < log.size(); ++i) {
        // Finds the entries that are not frame markers and joins each with the nearest marker
        // before it. The backward search cannot run off the front, because the log starts empty
        // and Frames writes a marker before its first update.
        if (log[i].rfind("frame", 0) != 0) {
            std::size_t frame = i;
            while (log[frame].rfind("frame", 0) != 0) --frame;
            fired.push_back(log[frame] + " " + log[i]);
        }
    }
    EXPECT_THAT(fired, ElementsAre("frame 2 PerformAttackByAnim", "frame 5 StopAttackByAnim",
                                   "frame 12 PerformAttackByAnim", "frame 15 StopAttackByAnim"));
}

TEST_F(AnimatorEventTest, OneUpdateFiresEveryEventItPassesInTimeOrder) {
    struct Case {
        bool loop;
        float dt;
        Log expected;
    };
    // An update of 2.6 s passes 0.2, 0.5, 1.2, 1.5, 2.2 and 2.5, which makes three pairs in order
    // of time.
    const std::vector<Case> cases = {
        {true, 0.7f, {"PerformAttackByAnim", "StopAttackByAnim"}},
        // Three runs of a looping clip in one update.
        {true,
         2.6f,
         {"PerformAttackByAnim", "StopAttackByAnim", "PerformAttackByAnim", "StopAttackByAnim", "PerformAttackByAnim",
          "StopAttackByAnim"}},
        // A clip that does not loop has one run.
        {false, 2.6f, {"PerformAttackByAnim", "StopAttackByAnim"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dt) + (c.loop ? " looping" : " once"));
        AnimationEventLog().clear();
        Animator* animator = Playing(AttackClip(c.loop));
        animator->Update(c.dt);
        EXPECT_EQ(AnimationEventLog(), c.expected);
        AnimationEventLog().clear();
        // Once a clip that does not loop has run past its end, further updates must not fire its
        // events again.
        animator->Update(0.1f);
        if (!c.loop) {
            EXPECT_TRUE(AnimationEventLog().empty());
        }
        Object::DestroyImmediate(object);
    }
}

TEST_F(AnimatorEventTest, EventsAtTheStartAndTheEndOfAClipFireOnce) {
    // The events carry no arguments, so the handlers receive the default 0, written as 0 for the
    // int and 0.000000 for the float.
    Animator* animator = Playing(MakeClip("Edges", 0.5f, false, {{"WithInt", 0.0f}, {"WithFloat", 0.5f}}));
    animator->Update(0.0f); // the first update includes the start
    EXPECT_THAT(AnimationEventLog(), ElementsAre("WithInt:0"));
    animator->Update(0.5f); // the end is the clip's last frame
    animator->Update(0.5f);
    EXPECT_THAT(AnimationEventLog(), ElementsAre("WithInt:0", "WithFloat:0.000000"));
    // After 1 s on a clip of 0.5 s the normalized time has reached 2: the state's clock runs on
    // although the events are spent.
    EXPECT_GE(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 2.0f);
}

TEST_F(AnimatorEventTest, HandlersGetTheEventsArgumentOrTheWholeEvent) {
    auto preset = AnimationClip::Create("Preset", 1.0f);
    auto clip = AnimationClip::Create("Args", 1.0f);
    std::vector<AnimationEvent> events(5);
    events[0].functionName = "WithFloat";
    events[0].floatParameter = 1.5f;
    events[1].functionName = "WithInt";
    events[1].intParameter = 7;
    events[2].functionName = "WithString";
    events[2].stringParameter = "left";
    events[3].functionName = "WithObject";
    events[3].objectReferenceParameter = preset;
    events[4].functionName = "WithEvent";
    // The times run from 0.1 to 0.5, so the single update of 0.6 below passes all five in the
    // order of the list.
    for (std::size_t i = 0; i < events.size(); ++i) events[i].time = 0.1f * static_cast<float>(i + 1);
    // The events were made without a clip. SetEvents ties them to this one, which is how WithEvent
    // can report its name and its five events.
    clip->SetEvents(events);
    Animator* animator = Playing(clip);
    animator->Update(0.6f);
    EXPECT_THAT(AnimationEventLog(), ElementsAre("WithFloat:1.500000", "WithInt:7", "WithString:left",
                                                 "WithObject:Preset", "WithEvent:Args/5"));
}

TEST_F(AnimatorEventTest, EveryComponentWithAHandlerGetsTheEventASubclassOwnFirst) {
    Animator* animator = Playing(AttackClip(false));
    // Added after the animator was set up, and still found when the events fire. Each event goes
    // to both receivers before the next event is handled.
    object->AddComponent<LateReceiver>();
    animator->Update(0.6f);
    // The subclass takes the base's PerformAttackByAnim and has its own StopAttackByAnim.
    EXPECT_THAT(AnimationEventLog(), ElementsAre("PerformAttackByAnim", "PerformAttackByAnim", "StopAttackByAnim",
                                                 "LateReceiver.StopAttackByAnim"));
}

TEST_F(AnimatorEventTest, AnUnhandledEventWarnsOncePerAnimatorAndName) {
    LogCapture capture;
    // Each animator runs for 1.5 s and so passes Nobody four times and NoOne twice. Two animators
    // with two names each still give only four warnings.
    auto clip = MakeClip("Stray", 1.0f, true, {{"Nobody", 0.1f}, {"Nobody", 0.2f}, {"NoOne", 0.3f}});
    Animator* first = Playing(clip, "First");
    Animator* second = Playing(clip, "Second");
    for (int i = 0; i < 3; ++i) {
        first->Update(0.5f);
        second->Update(0.5f);
    }
    EXPECT_EQ(capture.Entries().size(), 4u);
    EXPECT_TRUE(capture.Contains("Animator on 'First': no component handles the animation event 'Nobody'"));
    EXPECT_TRUE(capture.Contains("Animator on 'Second': no component handles the animation event 'NoOne'"));
}

// Two events and two receivers make four deliveries due in one step, and only the first may
// happen. Even a deferred Destroy, which leaves the object in place for the moment, has to stop
// the other three.
TEST_F(AnimatorEventTest, AHandlerThatEndsTheAnimatorStopsTheEventsStillDue) {
    struct Case {
        const char* name;
        std::function<void(SceneObject*)> act;
    };
    const std::vector<Case> cases = {
        {"destroy", [](SceneObject* o) { Object::Destroy(o); }},
        {"destroy the parent", [](SceneObject* o) { Object::Destroy(o->GetTransform()->Parent()->GetSceneObject()); }},
        {"destroy at once", [](SceneObject* o) { Object::DestroyImmediate(o); }},
        {"deactivate", [](SceneObject* o) { o->SetActive(false); }},
        {"disable the animator", [](SceneObject* o) { o->GetComponent<Animator>()->SetEnabled(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AnimationEventLog().clear();
        Playing(AttackClip(true));
        // One of the cases destroys the parent, so the unit needs one.
        object->GetTransform()->SetParent(SceneObject::Create("Holder")->GetTransform());
        SceneObject* target = object;
        // The action runs inside the delivery of the first event. The receiver calls a copy of
        // this function, so destroying the receiver does not destroy the function while it runs.
        // The captured locals live until the steps below are done.
        receiver->after = [&](const std::string&) { c.act(target); };
        object->AddComponent<LateReceiver>();
        driver.Step(0.7f); // both events are due, twice each
        EXPECT_THAT(AnimationEventLog(), ElementsAre("PerformAttackByAnim"));
        // Runs one more frame after the animator was ended, to show that the engine can carry on
        // from there.
        driver.Step(0.02f);
    }
}

// The event at time 0 is due in the first step, yet LateUpdate is logged before it. A handler can
// therefore rely on the LateUpdate work of that frame being done.
TEST_F(AnimatorEventTest, HandlersRunAfterLateUpdateInTheFrame) {
    Playing(MakeClip("Tick", 1.0f, true, {{"WithInt", 0.0f}}));
    auto* late = AddRecorder(object, "unit");
    late->onLateUpdate = [] { AnimationEventLog().push_back("LateUpdate"); };
    driver.Step(0.02f);
    EXPECT_THAT(AnimationEventLog(), ElementsAre("LateUpdate", "WithInt:0"));
}

TEST_F(AnimatorEventTest, EventsOutsideTheClipAreRefused) {
    auto clip = AttackClip(false);
    AnimationEvent late;
    late.functionName = "Late";
    late.time = 1.5f;
    // 1.5 lies beyond the clip's length of 1. The refusal leaves the two existing events as they
    // were.
    EXPECT_THROW(clip->AddEvent(late), std::invalid_argument);
    EXPECT_EQ(clip->Events().size(), 2u); // kept
    late.time = 0.3f;
    // With its time changed to 0.3 the same event is accepted and placed between those at 0.2 and
    // 0.5, whatever the order of adding.
    clip->AddEvent(late);
    ASSERT_EQ(clip->Events().size(), 3u);
    EXPECT_EQ(clip->Events()[1].functionName, "Late"); // in time order
    EXPECT_EQ(clip->Events()[1].Clip(), clip.get());

    auto loaded = Resources::Load<AnimationClip>("render/Attack");
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(loaded->IsLooping());
    ASSERT_EQ(loaded->Events().size(), 2u);
    EXPECT_EQ(loaded->Events()[0].functionName, "PerformAttackByAnim"); // sorted by time when read
    EXPECT_EQ(loaded->Events()[0].Clip(), loaded.get());
    ExpectRefused("render/BadClipEvent", "events[1].time", "is outside the clip");
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace engine::test
