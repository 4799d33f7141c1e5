/*
 * Plays a unit's ability through the task and follows it frame by frame: the passive idle at half
 * the clip, the end of the routine, an error thrown midway and a tree switched off early. The
 * task's IsPlaying value, its status and the animator's state are watched separately, because they
 * do not change in the same frame. MakeAbilityUnit has to run before the task is made the root, as
 * it sets up the tree, controller and animator the tests use.
 */
#include "combat/enemies/PlayAbility.h"

#include "tests/combat/enemies/UnitAbilityTestSupport.h"
#include "tests/combat/enemies/UnitActionFixture.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/AnimatorOverrideController.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class PlayAbilityTest : public UnitActionFixture {
protected:
    // A unit whose ability clips last 1 s and whose idle lasts 3 s.
    TestUnit* MakeAbilityUnit() {
        // The callback shapes the controller's clips first, then wraps that controller in the
        // override controller the animator gets.
        return MakeWithBrain({2.5f, 2.5f, 0.0f}, {}, [&](TestUnit&) {
            ShapeAbilityController(*controller);
            overrides = engine::AnimatorOverrideController::Create("Overrides", controller);
            animator->SetController(overrides);
        });
    }
    bool PlaysAbility() const { return animator->GetCurrentAnimatorStateInfo(0).IsName("DefaultAbility"); }
};

TEST_F(PlayAbilityTest, AOneSecondClipGoesPassiveAtHalfAndEndsAfterItAndAFrameEnd) {
    MakeAbilityUnit();
    PlayAbility& play = Root<PlayAbility>();
    play.AbilityType = UnitAbility::Ability2;
    play.IsUnitPassiveIdleAfter = true;
    // A tree variable bound to IsPlaying is never written.
    tree->SetVariableValue("Playing", true);
    tree->Bind(play.IsPlaying, "Playing");
    driver.Step();
    const float started = engine::Time::TimeSinceStart();
    EXPECT_TRUE(play.IsPlaying.Value());
    // The task has dropped the binding by the end of its first step, which is why the variable
    // still holds true at the end although IsPlaying went false.
    EXPECT_FALSE(play.IsPlaying.IsBound());
    EXPECT_TRUE(PlaysAbility());
    float passiveAt = -1.0f;
    int frames = 0;
    // The cap of 200 frames turns a routine that never ends into failed checks instead of a hang.
    while (play.IsPlaying.Value() && frames++ < 200) {
        driver.Step();
        // Keeps the first frame with the flag set; if it never comes, passiveAt stays -1 and the
        // check for half a second fails.
        if (passiveAt < 0.0f && animator->GetBool("PassiveIdle")) passiveAt = engine::Time::TimeSinceStart();
        // This holds even in the step where IsPlaying turns false; success shows one step later.
        EXPECT_EQ(play.Status(), TaskStatus::Running);
    }
    const float endedAt = engine::Time::TimeSinceStart();
    EXPECT_NEAR(passiveAt - started, 0.5f, 0.03f);
    EXPECT_NEAR(endedAt - started, 1.0f, 0.03f);
    driver.Step();
    EXPECT_EQ(play.Status(), TaskStatus::Success);
    EXPECT_TRUE(tree->GetVariable<bool>("Playing")->Value());
}

TEST_F(PlayAbilityTest, WithoutWaitingItSucceedsAtItsFirstUpdate) {
    MakeAbilityUnit();
    PlayAbility& play = Root<PlayAbility>();
    play.WaitForFinish = false;
    driver.Step();
    EXPECT_EQ(play.Status(), TaskStatus::Success);
    // IsPlaying is false here although the ability's state is playing, so it tells of the waiting
    // routine and not of the animation.
    EXPECT_FALSE(play.IsPlaying.Value());
    EXPECT_TRUE(PlaysAbility());
    EXPECT_FALSE(animator->GetBool("PassiveIdle"));
}

TEST_F(PlayAbilityTest, AnErrorWhileItPlaysEndsItAsFailedAndTheTreeGoesOn) {
    TestUnit* unit = MakeAbilityUnit();
    int thrown = 0;
    unit->onPassiveIdle = [&thrown] {
        // The counter goes up before the throw, so the first call throws and the second, from the
        // next play, passes.
        if (thrown++ == 0) throw std::runtime_error("ability broke");
    };
    PlayAbility& play = Root<PlayAbility>();
    play.IsUnitPassiveIdleAfter = true;
    tree->SetRestartWhenComplete(true);
    engine::LogCapture capture;
    driver.Step();
    int frames = 0;
    while (thrown == 0 && frames++ < 200) driver.Step();
    ASSERT_EQ(thrown, 1);
    EXPECT_TRUE(capture.Contains("ability broke"));
    // The action fails, and the tree runs its root again: the next play reaches its passive idle.
    bool failed = false;
    // The second play gets its own 200 frames, not what the first loop left over.
    frames = 0;
    while (thrown < 2 && frames++ < 200) {
        driver.Step();
        // The restarting tree soon replaces the failure with a new run, so the status is sampled
        // after each step.
        failed = failed || play.Status() == TaskStatus::Failure;
    }
    EXPECT_TRUE(failed);
    EXPECT_EQ(thrown, 2) << "the tree never played the ability again";
    EXPECT_EQ(capture.Count("ability broke"), 1u);
}

TEST_F(PlayAbilityTest, EndingItStopsTheRoutine) {
    MakeAbilityUnit();
    PlayAbility& play = Root<PlayAbility>();
    play.IsUnitPassiveIdleAfter = true;
    driver.Run(5);
    tree->SetEnabled(false);
    // These steps give a routine left alive the chance to reach its half. IsPlaying stays true
    // afterwards because ending the task early does not clear it.
    driver.Run(60);
    EXPECT_FALSE(animator->GetBool("PassiveIdle")) << "the routine stopped before its half";
    EXPECT_TRUE(play.IsPlaying.Value()) << "and before it ended";
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
