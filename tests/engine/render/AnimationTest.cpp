/*
 * Runs clips through the Animation component, and once through an Animator, and checks the pose,
 * the clock and the events that result. The fixture builds a player, a test starts a clip with
 * Play or by enabling the object, and driver.Run then advances whole frames of 0.02 s. Events end
 * up in a log shared by the whole test program, so it has to be cleared before a test compares it.
 */
#include "engine/render/Animation.h"
#include "engine/core/Log.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/ui/Image.h"
#include "tests/engine/EngineTest.h"
#include "tests/engine/render/AnimationTestSupport.h"

#include <gtest/gtest.h>

namespace engine::test {
namespace QUARNIS_FILE_SCOPE {

class AnimationTest : public EngineTest {
protected:
    Animation* NewPlayer(bool playAutomatically) {
        SceneObject* object = SceneObject::Create("Chest");
        // The object stays inactive while it is being set up. Activating it at the end enables the
        // player, and only then does automatic play look for a default clip, so the flag and the
        // clip must be in place before that.
        object->SetActive(false);
        auto* player = object->AddComponent<Animation>();
        player->SetPlayAutomatically(playAutomatically);
        player->SetClip(AnimationClip::Create("Open", 1.0f, WrapMode::Once));
        player->AddClip(AnimationClip::Create("Shine", 0.5f, WrapMode::Loop), "Shine");
        object->SetActive(true);
        return player;
    }
    // A player on a new object with one clip of 1 s that moves x from 0 to 1 and fires "Start" at 0 and
    // "End" at 1 (handled by the receiver's attack handlers).
    Animation* Moving(WrapMode mode) {
        SceneObject* object = SceneObject::Create("Mover");
        object->AddComponent<EventReceiver>();
        auto* player = object->AddComponent<Animation>();
        // MakeClip marks the clip as not looping; the wrap mode set afterwards is the one that
        // counts.
        auto clip = MakeClip("Move", 1.0f, false, {{"PerformAttackByAnim", 0.0f}, {"StopAttackByAnim", 1.0f}});
        clip->SetWrapMode(mode);
        clip->SetCurve("", ClipProperty::LocalPositionX, AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f));
        player->AddClip(clip, "Move");
        // Entries left by earlier tests would otherwise show up in this test's comparison.
        AnimationEventLog().clear();
        return player;
    }
    static float X(const Animation* player) { return player->GetSceneObject()->GetTransform()->LocalPosition().x; }
};

// 25 frames are 0.5 s, so x is halfway. 30 more bring the total to 1.1 s, past the end: the clip
// stops, but the object keeps x = 1 and does not fall back to the start.
TEST_F(AnimationTest, APlayingClipPosesItsObjectAndKeepsItsLastPose) {
    Animation* player = Moving(WrapMode::Once);
    player->Play("Move");
    driver.Run(25);
    EXPECT_NEAR(X(player), 0.5f, 1e-4f);
    driver.Run(30);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_FLOAT_EQ(X(player), 1.0f);
}

TEST_F(AnimationTest, EventsFireOnceWhenTheClipPassesThem) {
    Animation* player = Moving(WrapMode::Once);
    player->Play("Move");
    driver.Run(80);
    EXPECT_EQ(AnimationEventLog(), (std::vector<std::string>{"PerformAttackByAnim", "StopAttackByAnim"}));

    // A looping clip fires them on every loop.
    AnimationEventLog().clear();
    // The wrap mode is changed on the player's state for the clip. 110 frames are 2.2 s, so the
    // start event fires at 0, 1 and 2 s and the end event at 1 and 2 s, with the end of one loop
    // coming before the start of the next.
    player->GetState("Move")->SetWrapMode(WrapMode::Loop);
    player->Play("Move");
    driver.Run(110);
    EXPECT_EQ(AnimationEventLog(),
              (std::vector<std::string>{"PerformAttackByAnim", "StopAttackByAnim", "PerformAttackByAnim",
                                        "StopAttackByAnim", "PerformAttackByAnim"}));
}

TEST_F(AnimationTest, PlayingThePlayingClipKeepsItsTimeAndSettingTheTimeJumps) {
    Animation* player = Moving(WrapMode::Once);
    player->Play("Move");
    driver.Run(10);
    // A restart here would leave x at 0.2 after the next ten frames; 0.4 shows that the clock ran
    // on.
    player->Play("Move");
    driver.Run(10);
    EXPECT_NEAR(X(player), 0.4f, 1e-4f);

    // A jump poses the clip there and fires the events standing at that time.
    AnimationEventLog().clear();
    player->GetState("Move")->SetTime(1.0f);
    driver.Step();
    EXPECT_FLOAT_EQ(X(player), 1.0f);
    EXPECT_EQ(AnimationEventLog(), (std::vector<std::string>{"StopAttackByAnim"}));
    EXPECT_FALSE(player->IsPlaying());
}

// The end event at 1 s and the start event of the next loop fall due together. The handler stops
// the clip in between, so the second start event must not fire, nor may anything in the remaining
// 1.4 s.
TEST_F(AnimationTest, AHandlerThatStopsTheClipEndsItsAdvance) {
    Animation* player = Moving(WrapMode::Loop);
    player->GetSceneObject()->GetComponent<EventReceiver>()->after = [player](const std::string& name) {
        if (name == "StopAttackByAnim") player->Stop("Move");
    };
    player->Play("Move");
    driver.Run(120);
    EXPECT_EQ(AnimationEventLog(), (std::vector<std::string>{"PerformAttackByAnim", "StopAttackByAnim"}));
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(AnimationTest, CurvesReachChildrenAndColours) {
    SceneObject* object = SceneObject::Create("Door");
    SceneObject* panel = SceneObject::Create("Panel");
    panel->GetTransform()->SetParent(object->GetTransform());
    auto* image = panel->AddComponent<Image>();
    auto clip = AnimationClip::Create("Fade", 1.0f);
    clip->SetCurve("Panel", ClipProperty::ColorA, AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f));
    clip->SetCurve("Panel", ClipProperty::LocalScaleY, AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 3.0f));
    clip->SetCurve("Panel", ClipProperty::LocalEulerZ, AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 90.0f));
    // A path that leads to no child is skipped without disturbing the other curves. The last check
    // makes sure that it does not move the root instead.
    clip->SetCurve("Missing/Child", ClipProperty::LocalPositionX, AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 5.0f));
    // Sampling needs no player. Paths are relative to the object passed in, and halfway through,
    // the scale from 1 to 3 gives 2 and the angle from 0 to 90 gives 45.
    clip->SampleAnimation(*object, 0.5f);
    EXPECT_NEAR(image->GetColor().a, 0.5f, 1e-5f);
    EXPECT_NEAR(panel->GetTransform()->LocalScale().y, 2.0f, 1e-5f);
    EXPECT_NEAR(panel->GetTransform()->LocalEulerAngles().z, 45.0f, 1e-3f);
    EXPECT_EQ(object->GetTransform()->LocalPosition().x, 0.0f);
}

TEST_F(AnimationTest, AnAnimatorStatePosesTheObjectFromItsClip) {
    auto clip = MakeClip("Rise", 1.0f, false);
    clip->SetCurve("", ClipProperty::LocalPositionY, AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 2.0f));
    auto controller = AnimatorController::Create("Riser");
    controller->AddLayer("Base").stateMachine.AddState("Rise", clip);
    SceneObject* object = SceneObject::Create("Riser");
    auto* animator = object->AddComponent<Animator>();
    animator->SetController(controller);
    animator->Update(0.25f);
    EXPECT_NEAR(object->GetTransform()->LocalPosition().y, 0.5f, 1e-4f);
    // The total is now 2.25 s on a clip of 1 s that does not loop, so the pose stays at the last
    // key.
    animator->Update(2.0f);
    EXPECT_NEAR(object->GetTransform()->LocalPosition().y, 2.0f, 1e-4f);
}

TEST_F(AnimationTest, TheDefaultClipPlaysWhenEnabled) {
    Animation* player = NewPlayer(true);
    // The default clip given to SetClip counts as one of the player's clips, next to the one added
    // by name.
    EXPECT_EQ(player->GetClipCount(), 2);
    EXPECT_TRUE(player->IsPlaying("Open"));
    EXPECT_FALSE(player->IsPlaying("Shine"));
    EXPECT_FALSE(NewPlayer(false)->IsPlaying());
}

TEST_F(AnimationTest, AClipKeepsTimeUntilItsEnd) {
    Animation* player = NewPlayer(false);
    ASSERT_TRUE(player->Play("Open"));
    driver.Run(25); // 0.5 s
    AnimationState* open = player->GetState("Open");
    EXPECT_NEAR(open->Time(), 0.5f, 1e-5f);
    EXPECT_NEAR(open->NormalizedTime(), 0.5f, 1e-5f);
    // At double speed each frame adds 0.04 s. From 0.5 s, twelve frames reach only 0.98, and the
    // thirteenth goes past 1.
    open->SetSpeed(2.0f);
    driver.Run(13); // past its end: Once stops and rewinds
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(open->Time(), 0.0f);

    ASSERT_TRUE(player->Play("Shine")); // Loop goes on counting
    driver.Run(50);
    EXPECT_TRUE(player->IsPlaying("Shine"));
    // 50 frames are 1 s on a clip of 0.5 s. The normalized time counts whole loops and is not
    // wrapped back into 0 to 1.
    EXPECT_NEAR(player->GetState("Shine")->NormalizedTime(), 2.0f, 1e-4f);

    player->AddClip(AnimationClip::Create("Hold", 0.1f, WrapMode::ClampForever), "Hold");
    player->Play("Hold");
    EXPECT_FALSE(player->IsPlaying("Shine")); // playing one stops the others
    driver.Run(10);
    EXPECT_TRUE(player->IsPlaying("Hold"));
    // 0.2 s have passed on a clip of 0.1 s. ClampForever holds the time at the end and goes on
    // counting as playing until Stop is called.
    EXPECT_NEAR(player->GetState("Hold")->NormalizedTime(), 1.0f, 1e-5f);
    player->Stop();
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(AnimationTest, AnUnknownClipWarnsAndChangesNothing) {
    Animation* player = NewPlayer(true);
    // The capture starts after the player is built, so the two entries counted below are the ones
    // from Play and Stop with the unknown name.
    LogCapture capture;
    EXPECT_FALSE(player->Play("Close"));
    player->Stop("Close");
    EXPECT_EQ(capture.Entries().size(), 2u);
    EXPECT_TRUE(capture.Contains("there is no clip 'Close'"));
    EXPECT_TRUE(player->IsPlaying("Open"));
    EXPECT_EQ(player->GetState("Close"), nullptr);
    EXPECT_THROW(AnimationClip::Create("Bad", -1.0f), std::invalid_argument);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace engine::test
