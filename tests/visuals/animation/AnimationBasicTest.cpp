/*
 * Drives an AnimationBasic on a scene object frame by frame and checks the object's x position,
 * whether an engine::Animation component is on it, and how many completions were signalled. Player
 * sets the object up while it is inactive, so that switching it on is what starts the auto play,
 * and the tests then advance the driver. A frame is 0.02 s and x rises from 0 to 1 in 1 s, so x
 * reads directly as the clip's time. The last test uses no fixture: it changes a signal's handler
 * list from several threads.
 */
#include "visuals/animation/AnimationBasic.h"

#include "tests/engine/EngineTest.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Animation.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/AnimationCurve.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using Lumetra::Framework::Animation::AnimationBasic;
using Lumetra::Framework::Animation::AnimationCompletedSignal;

class AnimationBasicTest : public engine::test::EngineTest {
protected:
    // A clip player on a new object with one clip of 1 s that moves x from 0 to 1.
    template <class F>
    AnimationBasic* Player(F&& configure) {
        object = engine::SceneObject::Create("Door");
        // The component must not be enabled before the clip, the index mode and the changes made
        // by configure are in place; SetActive(true) at the end then starts it with all of them.
        object->SetActive(false);
        auto* player = object->AddComponent<AnimationBasic>();
        auto clip = engine::AnimationClip::Create("Open", 1.0f);
        clip->SetCurve("", engine::ClipProperty::LocalPositionX,
                       engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f));
        player->Animations = {clip};
        player->_AutoPlayIntex = AnimationBasic::AutoPlayIndex::Index;
        // The handler counts into the fixture, not into the object, so completions of several
        // players in one test add up unless the test sets completed back to 0.
        player->SIGNAL_ANIMATION_COMPLETED.Add(
            AnimationCompletedSignal::Handler::FromLambda([this](AnimationBasic&) { ++completed; }));
        configure(*player);
        object->SetActive(true);
        return player;
    }
    float X() const { return object->GetTransform()->LocalPosition().x; }
    bool HasClipPlayer() const { return object->GetComponent<engine::Animation>() != nullptr; }

    // Points to the object of the latest Player call. A test that calls Player in a loop loses
    // sight of the earlier object, so X and HasClipPlayer speak about the newest one.
    engine::SceneObject* object = nullptr;
    int completed = 0;
};

TEST_F(AnimationBasicTest, AtItsEndTheClipLeavesItsLastPoseAndTheClipPlayerGoes) {
    Player([](AnimationBasic&) {});
    // 25 frames of 0.02 s are 0.5 s, half of the clip. The tolerance of 0.03 forgives one frame
    // either way.
    driver.Run(25);
    EXPECT_NEAR(X(), 0.5f, 0.03f);
    // 65 frames in all, 1.3 s: past the clip's end at 1 s, with some frames to spare for the clip
    // player to go.
    driver.Run(40);
    EXPECT_FLOAT_EQ(X(), 1.0f);
    EXPECT_FALSE(HasClipPlayer());
    EXPECT_EQ(completed, 1);
}

TEST_F(AnimationBasicTest, ReturningToTheFirstFrameAtTheEnd) {
    // With this flag the end puts the object back to x = 0 instead of leaving it at 1; the
    // completion is signalled once in both cases.
    Player([](AnimationBasic& p) { p.OnComepleteAnimationDefault = true; });
    driver.Run(80);
    EXPECT_FLOAT_EQ(X(), 0.0f);
    EXPECT_FALSE(HasClipPlayer());
    EXPECT_EQ(completed, 1);
}

TEST_F(AnimationBasicTest, ALoopingClipCompletesOnlyWhenStopped) {
    for (bool backToStart : {false, true}) {
        SCOPED_TRACE(backToStart);
        completed = 0;
        AnimationBasic* player = Player([&](AnimationBasic& p) {
            p._WrapMode = engine::WrapMode::Loop;
            p.OnComepleteAnimationDefault = backToStart;
        });
        // 180 frames are 3.6 s, more than three rounds of the clip, so a completion at the end of
        // a round would have been counted by now.
        driver.Run(180);
        EXPECT_EQ(completed, 0);
        EXPECT_TRUE(HasClipPlayer());
        player->StopCurrentAnimation();
        driver.Run(3);
        // Stopping counts as a completion when the clip goes to its last pose, but not when it
        // returns to its first.
        EXPECT_EQ(completed, backToStart ? 0 : 1);
        EXPECT_FALSE(HasClipPlayer());
        // The loop stood at about 0.6 when it was stopped, so both 0 and 1 show a jump to an end
        // of the clip rather than a freeze.
        EXPECT_FLOAT_EQ(X(), backToStart ? 0.0f : 1.0f);
        engine::Object::Destroy(object);
        // Lets the destruction take place before the next round builds its own object.
        driver.Step();
    }
}

TEST_F(AnimationBasicTest, IndexOnceContinuesThePausedClipWhenEnabledAgain) {
    Player([](AnimationBasic& p) { p._AutoPlayIntex = AnimationBasic::AutoPlayIndex::IndexOnce; });
    driver.Run(20);
    const float paused = X();
    // 20 frames bring the clip to about 0.4.
    EXPECT_GT(paused, 0.3f);
    object->SetActive(false);
    driver.Run(10);
    object->SetActive(true);
    driver.Run(10);
    // Ten frames add 0.2 to the pause, which makes about 0.6. A restart would give about 0.2, and
    // counting the ten inactive frames about 0.8.
    EXPECT_NEAR(X(), paused + 0.2f, 0.03f);
    EXPECT_TRUE(HasClipPlayer());
}

TEST_F(AnimationBasicTest, IndexRestartsFromTheStartOnlyTheFirstTimeByDefault) {
    // Index plays the clip on every enable; the default start mode puts it at 0 only once.
    AnimationBasic* player = Player([](AnimationBasic&) {});
    driver.Run(20);
    object->SetActive(false);
    object->SetActive(true);
    driver.Run(5);
    // 0.4 before the pause and five frames after it make about 0.5; a second start at 0 would show
    // about 0.1.
    EXPECT_GT(X(), 0.45f);
    player->_StartTimeMode = AnimationBasic::StartTime::FromStart;
    player->PlayOnIndex();
    driver.Step();
    // With FromStart the play goes back to 0, so one frame later x is about 0.02.
    EXPECT_LT(X(), 0.05f);
}

TEST_F(AnimationBasicTest, PlayingByForceGoesThroughANewClipPlayer) {
    AnimationBasic* player = Player([](AnimationBasic&) {});
    driver.Run(10);
    // Kept for comparing addresses; the component behind it is replaced below, so it must not be
    // dereferenced later.
    engine::Animation* first = object->GetComponent<engine::Animation>();
    player->PlayOnIndexForce();
    // The forced play takes two frames: after the first the old clip player is gone and
    // m_Animation is null, after the second a new one is there. Code that reads m_Animation right
    // after PlayOnIndexForce has to expect the gap.
    driver.Step();
    EXPECT_EQ(player->m_Animation.Get(), nullptr);
    driver.Step();
    ASSERT_NE(player->m_Animation.Get(), nullptr);
    EXPECT_NE(player->m_Animation.Get(), first);
    // The old player stood at about 0.2, so a value this small means that the clip began anew.
    EXPECT_LT(X(), 0.05f);
}

TEST_F(AnimationBasicTest, AnIndexOutsideTheListDoesNothing) {
    // The list holds one clip, so 0 is its one valid index: -1 lies below it, 1 equals the size
    // and 7 is far beyond.
    for (int index : {-1, 1, 7}) {
        SCOPED_TRACE(index);
        Player([index](AnimationBasic& p) { p.StartIndex = index; });
        driver.Run(3);
        EXPECT_FALSE(HasClipPlayer());
        EXPECT_EQ(X(), 0.0f);
    }
}

TEST_F(AnimationBasicTest, TheInstalledClipCarriesTheStartAndEndEvents) {
    AnimationBasic* player = Player([](AnimationBasic&) {});
    driver.Step();
    // Read from the clip in the list itself: playing puts the two events on that clip, at time 0
    // and at its length of 1 s.
    const auto& events = player->Animations[0]->Events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].functionName, "StartAnimation");
    EXPECT_EQ(events[0].time, 0.0f);
    EXPECT_EQ(events[1].functionName, "EndAnimation");
    EXPECT_EQ(events[1].time, 1.0f);
}

TEST_F(AnimationBasicTest, ResettingTheOnceFlagsLetsTheStartApplyAgain) {
    AnimationBasic* player = Player([](AnimationBasic&) {});
    driver.Run(20);
    // The clip plays already: playing it again only applies the start mode, used up once.
    player->PlayOnIndex();
    driver.Step();
    // The clip stood at 0.4 and goes on to about 0.42, since the default start mode was already
    // used up on enabling.
    EXPECT_GT(X(), 0.35f);
    player->ResetOnceSetttings();
    player->PlayOnIndex();
    driver.Step();
    EXPECT_LT(X(), 0.05f);
    EXPECT_TRUE(HasClipPlayer());
}

TEST_F(AnimationBasicTest, EnablingAgainContinuesFromWhereItPaused) {
    AnimationBasic* player =
        Player([](AnimationBasic& p) { p._AutoPlayIntex = AnimationBasic::AutoPlayIndex::IndexOnce; });
    driver.Run(20);
    const float paused = X();
    object->SetActive(false);
    // Whatever moves the clip meanwhile, it goes on from the pause.
    player->m_Animation->GetState("Open")->SetTime(0.9f);
    object->SetActive(true);
    driver.Step();
    // One frame after the pause at 0.4 gives about 0.42; had the 0.9 written to the state counted,
    // x would be near 0.92.
    EXPECT_NEAR(X(), paused + 0.02f, 0.01f);
}

TEST_F(AnimationBasicTest, DestroyingItTakesItsClipPlayerAlong) {
    AnimationBasic* player = Player([](AnimationBasic&) {});
    driver.Run(5);
    ASSERT_TRUE(HasClipPlayer());
    // The component alone is destroyed and the object lives on, so the clip player has to be
    // removed by its owner and not by the end of the object.
    engine::Object::Destroy(player);
    driver.Step();
    EXPECT_FALSE(HasClipPlayer());
}

TEST(AnimationCompletedSignal, HoldsAHandlerOnceAndSurvivesConcurrentChanges) {
    AnimationCompletedSignal signal;
    int calls = 0;
    const auto counted = AnimationCompletedSignal::Handler::FromLambda([&](AnimationBasic&) { ++calls; });
    EXPECT_TRUE(signal.Add(counted));
    // The same handler is refused the second time, and the answer false is how a caller learns it.
    EXPECT_FALSE(signal.Add(counted));

    constexpr int kThreads = 4;
    constexpr int kRounds = 500;
    std::vector<AnimationCompletedSignal::Handler> handlers;
    // Gives every thread's handler an address of its own, since the lambda is the same and
    // captures nothing. The vector has its full size from the start, so the addresses stay valid.
    std::vector<int> tags(kThreads);
    for (int t = 0; t < kThreads; ++t)
        handlers.push_back(AnimationCompletedSignal::Handler::FromLambda({nullptr, &tags[t]}, [](AnimationBasic&) {}));
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < kRounds; ++i) {
                // A thread adds and removes just its own handler, so both calls must succeed in
                // every round whatever the others do. A change lost between two threads would show
                // up as a false here.
                if (!signal.Add(handlers[t])) ++failures;
                if (!signal.Remove(handlers[t])) ++failures;
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(failures.load(), 0);
    // The 4 × 500 pairs of Add and Remove cancel out, which leaves the handler added first.
    EXPECT_EQ(signal.Count(), 1u);
    EXPECT_TRUE(signal.Remove(counted));
    EXPECT_FALSE(signal.Remove(counted));
    EXPECT_EQ(calls, 0);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
