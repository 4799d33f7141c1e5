/*
 * Drives tweens through their handles and through the static calls that pick them by target or id,
 * then checks value, state and callback log. Controls such as Goto, Rewind and Complete write the
 * value at once, so many checks follow with no frame between. Frames of 0.02 s move the linear
 * tweens by known amounts, and a finished or killed tween leaves a handle that answers as
 * inactive.
 */
#include "TweenTest.h"

namespace platform::tween::test {
namespace QUARNIS_FILE_SCOPE {

TEST_F(TweenTest, PausePlayAndQueries) {
    Tween t = FloatTo(1.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.1f);
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_FALSE(t.IsInitialized());
    Frames(10); // 0.2 s: 0.1 s after the delay
    EXPECT_TRUE(t.IsInitialized());
    // Elapsed leaves the delay out: 0.2 s of frames less 0.1 s of delay.
    EXPECT_NEAR(t.Elapsed(), 0.1f, 1e-5);
    EXPECT_FLOAT_EQ(t.Duration(), 1.0f);
    t.Pause();
    Frames(10);
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_NEAR(value, 0.1f, 1e-5);
    t.Play();
    Frames(5);
    EXPECT_NEAR(value, 0.2f, 1e-5);
    EXPECT_FALSE(t.IsComplete());
}

TEST_F(TweenTest, RewindGoesBackToTheStartDelayIncludedAndStaysPaused) {
    Tween t = FloatTo(1.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.1f).OnRewind(Note("rewind"));
    Frames(20);
    t.Rewind();
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_EQ(log, (EventLog{"rewind"}));
    t.Play();
    // The delay counts from zero again: 4 frames are 0.08 s of its 0.1 s, and the next 6 reach 0.2
    // s, which is 0.1 s into the tween.
    Frames(4); // inside the delay again
    EXPECT_FLOAT_EQ(value, 0.0f);
    Frames(6);
    EXPECT_NEAR(value, 0.1f, 1e-5);
}

TEST_F(TweenTest, RestartRunsTheStartCallbackAgain) {
    Tween t = FloatTo(1.0f, 1.0f).SetEase(Ease::Linear).OnStart(Note("start"));
    Frames(10);
    // The value is back at the start before a frame runs, and the tween keeps playing, unlike
    // after Rewind. "start" is logged a second time by the run that follows.
    t.Restart(false);
    EXPECT_FLOAT_EQ(value, 0.0f);
    Frames(5);
    EXPECT_NEAR(value, 0.1f, 1e-5);
    EXPECT_EQ(log, (EventLog{"start", "start"}));
}

TEST_F(TweenTest, GotoMovesThereAndPausesUnlessAsked) {
    Tween t = FloatTo(2.0f, 1.0f).SetEase(Ease::Linear);
    // Works on a tween that no frame has moved yet: 2 * 0.5 = 1.
    t.Goto(0.5f);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_FALSE(t.IsPlaying());
    t.Goto(0.25f, true);
    EXPECT_FLOAT_EQ(value, 0.5f);
    // Goes on from the new position: 0.25 + 5 * 0.02 = 0.35 s, times 2 gives 0.7.
    Frames(5);
    EXPECT_NEAR(value, 0.7f, 1e-5);
}

TEST_F(TweenTest, CompleteWithAndWithoutCallbacks) {
    Tween a = FloatTo(3.0f, 1.0f).SetDelay(0.5f).OnStart(Note("a start")).OnComplete(Note("a complete"));
    float other = 0.0f;
    Tween b = Tweens::To<float>([&] { return other; }, [&](float v) { other = v; }, 5.0f, 1.0f)
                  .OnComplete(Note("b complete"))
                  .OnKill(Note("b kill"));
    a.Complete(); // still in its delay: it starts, then completes
    // Passing false holds back "b complete" but not "b kill": the tween still ends and is removed,
    // and removal has its own callback.
    b.Complete(false);
    EXPECT_FLOAT_EQ(value, 3.0f);
    EXPECT_FLOAT_EQ(other, 5.0f);
    EXPECT_EQ(log, (EventLog{"a start", "a complete", "b kill"}));
    EXPECT_FALSE(a.IsActive());
}

TEST_F(TweenTest, KillWithoutCompletingLeavesTheCurrentValue) {
    Tween t = FloatTo(1.0f, 1.0f).SetEase(Ease::Linear).OnComplete(Note("complete")).OnKill(Note("kill"));
    Frames(25);
    t.Kill();
    Frames(10);
    EXPECT_NEAR(value, 0.5f, 1e-5);
    EXPECT_EQ(log, (EventLog{"kill"}));
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_FLOAT_EQ(t.Elapsed(), 0.0f); // a killed tween answers nothing
    t.Play();                           // and ignores controls
    t.Kill(true);
    EXPECT_EQ(log, (EventLog{"kill"}));
}

TEST_F(TweenTest, KillWithCompletingEndsItFirst) {
    Tween t = FloatTo(1.0f, 1.0f).OnComplete(Note("complete")).OnKill(Note("kill"));
    Frames(5);
    // Completion comes before removal, so the log shows both in that order; a plain Kill logs
    // "kill" alone and leaves the value where it was.
    t.Kill(true);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_EQ(log, (EventLog{"complete", "kill"}));
}

TEST_F(TweenTest, CompletedTweenKeptAliveCanPlayBackwardsAndReachesItsStartOnce) {
    Tween t = FloatTo(1.0f, 0.2f).SetEase(Ease::Linear).SetAutoKill(false).OnRewind(Note("reached start"));
    // Reaches the end exactly. With auto-kill on, the tween would be removed here and could not be
    // played backwards.
    Frames(10);
    EXPECT_TRUE(t.IsActive());
    EXPECT_TRUE(t.IsComplete());
    EXPECT_FLOAT_EQ(value, 1.0f);
    t.PlayBackwards();
    EXPECT_FALSE(t.IsComplete());
    Frames(5);
    EXPECT_NEAR(value, 0.5f, 1e-5);
    Frames(5);
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_TRUE(t.IsComplete()); // complete going backwards: at its start
    // Neither further frames nor Complete and Kill may report the start again, so the log still
    // holds one entry.
    Frames(5);
    t.Complete();
    t.Kill();
    EXPECT_EQ(log, (EventLog{"reached start"}));
}

// The backwards run a closing window plays: kept alive, sent to its end without callbacks, played
// backwards after a delay, then left to be removed; completing it on the way takes it to the start.
TEST_F(TweenTest, CompletingABackwardsTweenTakesItToItsStartAndReportsIt) {
    Tween t = FloatTo(1.0f, 0.5f).SetAutoKill(false).OnComplete(Note("complete"));
    // Auto-kill must be off by now, since completing would otherwise remove the tween and leave
    // nothing to play backwards. The value jumps to the end and "complete" is not logged.
    t.Complete(false);
    EXPECT_FLOAT_EQ(value, 1.0f);
    t.OnRewind(Note("reached start"));
    t.PlayBackwards(0.1f);
    // Turned on only after the jump to the end, so that reaching the start removes the tween.
    t.SetAutoKill(true);
    Frames(5); // still in the backwards delay
    EXPECT_FLOAT_EQ(value, 1.0f);
    Frames(10);
    EXPECT_GT(value, 0.0f);
    EXPECT_LT(value, 1.0f);
    // Complete follows the direction of play: backwards it leads to 0 and runs OnRewind, not
    // OnComplete.
    t.Complete();
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_FALSE(t.IsActive()); // auto-kill removed it
    EXPECT_EQ(log, (EventLog{"reached start"}));
}

TEST_F(TweenTest, ControlsByTargetAndIdTouchOnlyThoseTweens) {
    engine::SceneObject* a = engine::SceneObject::Create("a");
    engine::SceneObject* b = engine::SceneObject::Create("b");
    float va = 0.0f, va2 = 0.0f, vb = 0.0f, vc = 0.0f;
    // The tween keeps a reference to the float, so the float must outlive it.
    auto make = [](float& v) {
        return Tweens::To<float>([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 1.0f).SetEase(Ease::Linear);
    };
    Tween ta = make(va).SetTarget(a).SetId(7);
    Tween ta2 = make(va2).SetTarget(a).SetId("fade");
    Tween tb = make(vb).SetTarget(b).SetId("fade");
    Tween tc = make(vc).SetId(7);
    EXPECT_TRUE(Tweens::IsTweening(a));
    Frames(10);
    EXPECT_EQ(Tweens::Kill(a), 2);
    EXPECT_FALSE(ta.IsActive());
    EXPECT_FALSE(ta2.IsActive());
    EXPECT_TRUE(tb.IsActive());
    EXPECT_TRUE(tc.IsActive());
    EXPECT_FALSE(Tweens::IsTweening(a));

    // One match each, because Kill(a) has already removed the other holder of each id: ta2 for
    // "fade" and ta for 7.
    EXPECT_EQ(Tweens::Pause("fade"), 1);
    EXPECT_EQ(Tweens::Complete(7), 1);
    EXPECT_FLOAT_EQ(vc, 1.0f);
    Frames(10);
    EXPECT_NEAR(va, 0.2f, 1e-5); // killed where it was
    EXPECT_NEAR(va2, 0.2f, 1e-5);
    EXPECT_NEAR(vb, 0.2f, 1e-5); // paused
    EXPECT_EQ(Tweens::Play(b), 1);
    Frames(10);
    EXPECT_NEAR(vb, 0.4f, 1e-5);
    // Only tb is left, as completing tc removed it through auto-kill.
    EXPECT_EQ(Tweens::KillAll(), 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace platform::tween::test
