/*
 * Checks how a controller's sequence lives and ends: which play or stop action runs when its
 * object is enabled, started or disabled, and how loops, time scale and update kind reach the
 * sequence. Make returns a controller on an inactive object, so a test can set the moments first
 * and then trigger them with SetActive and Frames. Tests keep a handle to a sequence to tell
 * whether the controller continued it, replaced it or ended it. A frame counts for 0.02 s, so the
 * 0.2 s move needs ten frames.
 */
#include "tests/view/tweens/TweenViewTest.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "platform/tween/Tweens.h"
#include "view/tweens/TweenAnimationController.h"
#include "view/tweens/TweenSequenceSegment.h"
#include "view/tweens/actions/TransformMoveTweenActions.h"

#include <stdexcept>
#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using engine::Vector3;
using Play = TweenAnimationController::PlayAction;
using Stop = TweenAnimationController::StopAction;

class TweenAnimationControllerTest : public TweenViewTest {
protected:
    engine::SceneObject* object = engine::SceneObject::Create("Animated");
    engine::Transform* t = object->GetTransform();
    engine::Transform* goal = engine::SceneObject::Create("Goal")->GetTransform();

    // A controller (made inactive, so that the moments come when the test says) with one segment
    // moving the transform's x to 1 over 0.2 s, or to `goal` when asked.
    TweenAnimationController* Make(bool toGoal = false) {
        object->SetActive(false);
        auto* controller = object->AddComponent<TweenAnimationController>();
        // No operation is given, so the segment is appended. The two variants differ in space as
        // well: the goal variant moves the world position, the other the local x.
        auto segment = ReadSegment(std::string(R"({"$type": "TweenSequenceSegment", "_ObjectAction": )") +
                                   (toGoal ? R"({"$type": "TransformMoveTweenAction", "_TargetType": 1,
                                                "_Duration": 0.2})"
                                           : R"({"$type": "TransformLocalMoveXTweenAction", "_EndValue": 1,
                                                "_Duration": 0.2})") +
                                   "}");
        auto& tweenSegment = dynamic_cast<TweenSequenceSegment&>(*segment);
        tweenSegment.SetTarget(t);
        // Two targets are involved: the segment's is the transform that moves, the action's is the
        // transform it moves to.
        if (toGoal) dynamic_cast<TransformMoveTweenAction&>(*tweenSegment.ObjectAction()).SetTarget(goal);
        controller->Segments().push_back(segment);
        return controller;
    }
};

TEST_F(TweenAnimationControllerTest, ADefaultControllerLoopsEndlesslyFromTheStartOnceMade) {
    TweenAnimationController* controller = Make();
    EXPECT_FALSE(controller->IsInitialized());
    EXPECT_FALSE(controller->IsPlaying());
    EXPECT_TRUE(controller->IsLoopSequence());
    controller->Play();
    // -1 stands for endless looping.
    EXPECT_EQ(controller->CurrentSequence().Loops(), -1);
    // Fifteen frames are 0.3 s, which is 0.1 s into the second loop and so halfway to 1.
    Frames(15); // past the end of the first loop: back near the start
    EXPECT_NEAR(t->LocalPosition().x, 0.5f, 1e-4f);
    EXPECT_TRUE(controller->IsPlaying());
    EXPECT_TRUE(controller->IsInitialized());
    EXPECT_FALSE(controller->IsPaused());
}

TEST_F(TweenAnimationControllerTest, TheMomentsOfANewComponentComeAsCreatedEnabledStarted) {
    // Created plays it; enabled resumes it (already playing); started restarts it.
    TweenAnimationController* controller = Make();
    // The arguments stand for created, started and enabled, in that order, although enabled comes
    // before started when the object is activated. The fourth is the stop action for being
    // disabled.
    controller->SetMoments(Play::PlayOrRestart, Play::None, Play::PlayOrResume, Stop::None, Stop::None);
    object->SetActive(true);
    const platform::tween::Sequence first = controller->CurrentSequence();
    EXPECT_TRUE(first.IsActive());
    Frames(1);
    // An equal handle shows that resuming on enable left the sequence made on creation alone and
    // did not build another.
    EXPECT_EQ(controller->CurrentSequence(), first);

    // This deactivates the same object again and adds a second controller, so the next SetActive
    // brings the new controller its first moments.
    TweenAnimationController* restarting = Make();
    restarting->SetMoments(Play::PlayOrResume, Play::PlayOrRestart, Play::None, Stop::None, Stop::None);
    object->SetActive(true);
    // Held on to because the controller's own handle is replaced in the next frame; through this
    // copy the test can see that the old sequence was ended.
    const platform::tween::Sequence made = restarting->CurrentSequence();
    Frames(1); // Start: a new sequence, the first one killed
    EXPECT_NE(restarting->CurrentSequence(), made);
    EXPECT_FALSE(made.IsActive());
    EXPECT_TRUE(restarting->CurrentSequence().IsActive());
}

TEST_F(TweenAnimationControllerTest, PlayOrResumeOnEnableContinuesWhereAPauseOnDisableStopped) {
    TweenAnimationController* controller = Make();
    controller->SetMoments(Play::None, Play::None, Play::PlayOrResume, Stop::Pause, Stop::None);
    object->SetActive(true);
    Frames(5);
    const float stopped = t->LocalPosition().x;
    EXPECT_NEAR(stopped, 0.5f, 1e-4f);
    object->SetActive(false);
    EXPECT_TRUE(controller->IsPaused());
    // Frames pass while the sequence is paused, and x must not move by even a rounding step.
    Frames(5);
    EXPECT_EQ(t->LocalPosition().x, stopped);
    object->SetActive(true);
    Frames(2);
    // The pause came at 0.5 and each frame adds 0.1, so two frames give 0.7. A restart would not
    // have continued from the stopped value.
    EXPECT_NEAR(t->LocalPosition().x, 0.7f, 1e-4f);
}

TEST_F(TweenAnimationControllerTest, PlayOrRestartRebuildsAndReadsTheTargetAgain) {
    TweenAnimationController* controller = Make(true);
    // One loop, so that after twelve frames the transform rests at the goal instead of starting
    // over.
    controller->SetLoops(1, platform::tween::LoopType::Restart);
    controller->SetMoments(Play::None, Play::None, Play::PlayOrRestart, Stop::Pause, Stop::None);
    // The goal has to be placed before the object is activated, because its position is read when
    // the sequence is built.
    goal->SetPosition({5, 0, 0});
    object->SetActive(true);
    Frames(12);
    EXPECT_EQ(t->Position(), Vector3(5, 0, 0));
    object->SetActive(false);
    // The goal moves while the object is inactive. Enabling builds a new sequence that reads it
    // again and runs from 5, 0, 0 to 0, 3, 0.
    goal->SetPosition({0, 3, 0});
    object->SetActive(true);
    Frames(12);
    EXPECT_EQ(t->Position(), Vector3(0, 3, 0));
}

TEST_F(TweenAnimationControllerTest, RewindAndPauseGoesBackToTheStartDelayIncluded) {
    TweenAnimationController* controller = Make();
    controller->SetMoments(Play::None, Play::None, Play::PlayOrResume, Stop::RewindAndPause, Stop::None);
    object->SetActive(true);
    Frames(5);
    object->SetActive(false);
    // Five frames had taken x to 0.5. Rewinding writes the start value back to the transform as
    // well as resetting the elapsed time, and the pause keeps later frames from moving it.
    EXPECT_EQ(t->LocalPosition().x, 0.0f);
    EXPECT_FALSE(controller->IsPlaying());
    EXPECT_EQ(controller->CurrentSequence().Elapsed(), 0.0f);
    Frames(3);
    EXPECT_EQ(t->LocalPosition().x, 0.0f);
}

TEST_F(TweenAnimationControllerTest, KillDropsTheSequence) {
    TweenAnimationController* controller = Make();
    controller->SetMoments(Play::None, Play::None, Play::PlayOrResume, Stop::Kill, Stop::None);
    object->SetActive(true);
    // Taken before the kill: the controller drops its own handle, so only this copy can show that
    // the sequence itself has ended.
    const platform::tween::Sequence played = controller->CurrentSequence();
    Frames(3);
    object->SetActive(false);
    EXPECT_FALSE(played.IsActive());
    EXPECT_FALSE(controller->CurrentSequence().IsActive());
    EXPECT_FALSE(controller->IsInitialized());
    EXPECT_EQ(platform::tween::Tweens::ActiveCount(), 0u);
    controller->Resume(); // nothing to resume
    controller->Rewind();
    EXPECT_FALSE(controller->IsPlaying());
}

TEST_F(TweenAnimationControllerTest, AFinishedSequenceAnswersFromTheLibrary) {
    TweenAnimationController* controller = Make();
    // Two loops of 0.2 s, out and back, last twenty frames, so the 25 below run past the end.
    controller->SetLoops(2, platform::tween::LoopType::Yoyo);
    controller->Play();
    Frames(25);
    EXPECT_EQ(t->LocalPosition().x, 0.0f); // there and back
    EXPECT_FALSE(controller->IsPlaying());
    EXPECT_FALSE(controller->IsPaused());
    EXPECT_FALSE(controller->IsInitialized()); // the library has ended it
}

// A sequence the library has ended is no sequence to resume: enabling plays the animation again.
TEST_F(TweenAnimationControllerTest, PlayOrResumeAfterTheLibraryEndedTheSequencePlaysAgain) {
    TweenAnimationController* controller = Make();
    controller->SetLoops(1, platform::tween::LoopType::Restart);
    controller->SetMoments(Play::None, Play::None, Play::PlayOrResume, Stop::None, Stop::None);
    object->SetActive(true);
    Frames(12);
    EXPECT_EQ(t->LocalPosition().x, 1.0f);
    EXPECT_FALSE(controller->CurrentSequence().IsActive());
    object->SetActive(false);
    // Put back by hand because the replayed move starts from where the transform stands. From 1 to
    // 1 there would be no movement to see.
    t->SetLocalPosition(Vector3::Zero());
    object->SetActive(true);
    EXPECT_TRUE(controller->IsPlaying());
    Frames(5);
    EXPECT_NEAR(t->LocalPosition().x, 0.5f, 1e-4f);
}

TEST_F(TweenAnimationControllerTest, TheSequenceTakesTheControllersTimeSettings) {
    TweenAnimationController* controller = Make();
    controller->SetLoops(1, platform::tween::LoopType::Restart);
    controller->SetTimeScale(2.0f);
    controller->Play();
    // At double speed the 0.2 s move takes 0.1 s, so five frames finish it.
    Frames(5);
    EXPECT_EQ(t->LocalPosition().x, 1.0f);

    // Settings are read by Play when it builds, so each change here is followed by a new Play. The
    // time scale of 2 stays in force for the rest of the test.
    controller->SetUpdate(platform::tween::UpdateKind::Manual, false);
    t->SetLocalPosition(Vector3::Zero());
    controller->Play();
    Frames(5);
    EXPECT_EQ(t->LocalPosition().x, 0.0f);
    // Ordinary frames leave a manual sequence still. This 0.05 s step counts double, which is 0.1
    // s of 0.2 s and brings x to 0.5.
    platform::tween::Tweens::ManualUpdate(0.05f, 0.05f);
    EXPECT_NEAR(t->LocalPosition().x, 0.5f, 1e-4f);

    // Independent of the engine's time scale.
    controller->SetUpdate(platform::tween::UpdateKind::Normal, true);
    engine::Time::SetTimeScale(0.0f);
    t->SetLocalPosition(Vector3::Zero());
    controller->Play();
    Frames(5);
    EXPECT_EQ(t->LocalPosition().x, 1.0f);
    // The engine's time scale is global and would otherwise stay at 0 for whatever runs next.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(TweenAnimationControllerTest, ValuesOutsideTheListsAreOutOfRange) {
    TweenAnimationController* controller = Make();
    // Written as try and catch because the message is checked too: it must name the parameter
    // 'action'.
    try {
        controller->DoStopAction(static_cast<Stop>(5));
        ADD_FAILURE() << "no error";
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("'action'"), std::string::npos) << e.what();
    }
    EXPECT_THROW(controller->DoPlayAction(static_cast<Play>(3)), std::out_of_range);
    // SetLoops and SetUpdate store a bad value without complaint; the error comes from Play. The
    // loop type is made valid again before the update kind is spoiled, so the second error can
    // only come from the latter.
    controller->SetLoops(-1, static_cast<platform::tween::LoopType>(3));
    EXPECT_THROW(controller->Play(), std::out_of_range);
    controller->SetLoops(-1, platform::tween::LoopType::Restart);
    controller->SetUpdate(static_cast<platform::tween::UpdateKind>(4), false);
    EXPECT_THROW(controller->Play(), std::out_of_range);
    EXPECT_EQ(platform::tween::Tweens::ActiveCount(), 0u);
}

TEST_F(TweenAnimationControllerTest, DestroyingTheControllerEndsItsSequence) {
    TweenAnimationController* controller = Make();
    controller->Play();
    const platform::tween::Sequence played = controller->CurrentSequence();
    Frames(2);
    engine::Object::Destroy(controller);
    // The sequence is checked only after further frames. The test sets no stop action, so ending
    // it does not depend on one being chosen.
    Frames(2);
    EXPECT_FALSE(played.IsActive());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
