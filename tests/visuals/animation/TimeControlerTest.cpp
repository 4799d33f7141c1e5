/*
 * Checks the controller that turns elapsed time into an animation value. GetT maps a progress from
 * 0 to 1 to a value through ease, split, yoyo, range, shift and end value; Update moves the loops,
 * delays and sequences kept in m_SequenceT and its m_BasicT, and answers the value for the
 * progress reached. A run begins with Play and then needs an Update per step, which the timing
 * tests call with fixed steps, so no engine loop is involved.
 */
#include "visuals/animation/TimeControler.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using Lumetra::Framework::Animation::TimeControler::BasicT;
using Lumetra::Framework::Animation::TimeControler::TimeControler;
using Lumetra::Framework::Animation::TimeControler::TimeDimension;
using Ease = TimeControler::EaseFunctions;
using Mode = TimeControler::PlayMode;

// With a linear ease and the other settings at their defaults the value equals the progress, and a
// run lasts 1 s.
TimeControler Linear() {
    TimeControler c;
    c.EaseFunction = Ease::Linear;
    return c;
}

// The controller's outputs over `frames` updates of dt.
std::vector<float> Frames(TimeControler& c, int frames, float dt) {
    // Entry i is the value after i + 1 updates, thus at the time (i + 1) × dt.
    std::vector<float> out;
    for (int i = 0; i < frames; ++i) out.push_back(c.Update(dt));
    return out;
}

TEST(TimeControlerEases, MatchTheirFormulasAndClampTheInput) {
    struct Case {
        Ease ease;
        float t, expected;
    };
    // The input is clamped first: 2 counts as 1 and −1 as 0. OutQuint at 0.5 is 1 − 0.5⁵, InCubic
    // is 0.5³, and the OutElastic term comes to 1 + sin(−π/2) = 0. Digital is 1 below 0.5 and 0
    // from 0.5 on. An ease outside the enum gives 1.
    for (const Case& c : {Case{Ease::Linear, 0.3f, 0.3f}, Case{Ease::QuaterSin, 0.5f, std::sin(1.57079f * 0.5f)},
                          Case{Ease::QuaterSin, 2.0f, std::sin(1.57079f)}, Case{Ease::HalfSin, 0.5f, 1.0f},
                          Case{Ease::HalfSin, -1.0f, 0.0f}, Case{Ease::Sin, 0.0f, 0.0f}, Case{Ease::Sin, 0.5f, 1.0f},
                          Case{Ease::Sin, 0.25f, 0.5f}, Case{Ease::OutQuint, 0.5f, 1.0f - 0.03125f},
                          Case{Ease::OutElastic, 0.0f, 1.0f + std::sin(-0.0875f * 6.2831855f / 0.35f)},
                          Case{Ease::InOutCubic, 0.25f, 0.03125f}, Case{Ease::InOutCubic, 0.75f, 1.0f - 0.03125f},
                          Case{Ease::InCubic, 0.5f, 0.125f}, Case{Ease::Digital, 0.49f, 1.0f},
                          Case{Ease::Digital, 0.5f, 0.0f}, Case{static_cast<Ease>(42), 0.2f, 1.0f}}) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.ease) << " at " << c.t);
        EXPECT_NEAR(TimeControler::GetTByFunction(c.t, c.ease), c.expected, 1e-4f);
    }
}

TEST(TimeControlerGetT, SplitsHoldAtTheEndOfEachSegment) {
    TimeControler c = Linear();
    c.TDimension.TSplit = 2;
    c.TDimension.TSplitPercentDelay = 0.5f;
    // Each segment covers 0.5 of the progress, moves in its first half and holds in its second.
    // Progress 0.125 is a quarter of the first segment and so half of its movement: 0.5 × 0.5 =
    // 0.25. From 0.25 to 0.5 the value stays at 0.5, and then the second segment moves on from
    // there.
    for (auto [progress, expected] : std::vector<std::pair<float, float>>{{0.0f, 0.0f},
                                                                          {0.125f, 0.25f},
                                                                          {0.25f, 0.5f},
                                                                          {0.375f, 0.5f},
                                                                          {0.5f, 0.5f},
                                                                          {0.625f, 0.75f},
                                                                          {1.0f, 1.0f}}) {
        SCOPED_TRACE(progress);
        EXPECT_NEAR(c.GetT(progress), expected, 1e-5f);
    }
}

TEST(TimeControlerGetT, OneSegmentIgnoresTheSplitSettings) {
    TimeControler c = Linear();
    c.TDimension.TSplit = 1;
    c.TDimension.TSplitPercentDelay = 0.5f;
    // A falling curve, together with the delay above, would change the results visibly if a single
    // segment made use of them.
    c.TDimension.TSplitEaseCurve = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
    EXPECT_NEAR(c.GetT(0.3f), 0.3f, 1e-6f);
    EXPECT_NEAR(c.GetT(0.8f), 0.8f, 1e-6f);
}

TEST(TimeControlerGetT, TheDefaultSplitCurveGivesBackItsInput) {
    const engine::AnimationCurve curve = TimeDimension::DefaultSplitCurve();
    // The curve has to be neutral, so that splitting with the defaults adds holds without bending
    // the movement.
    for (float t : {0.0f, 0.1f, 0.37f, 0.5f, 0.9f, 1.0f}) EXPECT_NEAR(curve.Evaluate(t), t, 1e-5f);
}

TEST(TimeControlerGetT, YoyoPlaysForwardThenBack) {
    TimeControler c = Linear();
    // The progress runs at double speed: 0.25 is already halfway up, 0.5 is the top and 0.75 is
    // halfway back. The run thus ends at 0, where it began.
    c.TDimension.YoyoEmulation = true;
    for (auto [progress, expected] :
         std::vector<std::pair<float, float>>{{0.25f, 0.5f}, {0.5f, 1.0f}, {0.75f, 0.5f}, {1.0f, 0.0f}}) {
        SCOPED_TRACE(progress);
        EXPECT_NEAR(c.GetT(progress), expected, 1e-5f);
    }
}

TEST(TimeControlerGetT, RangesShiftsAndEndValues) {
    struct Case {
        std::string name;
        engine::Vector2 range;
        float shift;
        TimeDimension::TimeEndValue end;
        float progress, expected;
    };
    using End = TimeDimension::TimeEndValue;
    // A range gives from + progress × (to − from): 2 + 0.25 × 2 = 2.5. A shift is added and wraps
    // above 1: 0.51 + 0.5 = 1.01 becomes 0.01, while 0.5 + 0.5 stays at exactly 1. The other end
    // values replace the result at progress 1 alone; at 0.999 the range still counts, 2 + 0.999 ×
    // 2 = 3.998.
    for (const Case& c : {Case{"range", {2.0f, 4.0f}, 0.0f, End::End, 0.25f, 2.5f},
                          Case{"falling range", {4.0f, 2.0f}, 0.0f, End::End, 0.25f, 3.5f},
                          Case{"range not clamped", {0.0f, 10.0f}, 0.0f, End::End, 1.0f, 10.0f},
                          Case{"shift at 0", {0.0f, 1.0f}, 0.5f, End::End, 0.0f, 0.5f},
                          Case{"shift at 0.5", {0.0f, 1.0f}, 0.5f, End::End, 0.5f, 1.0f},
                          Case{"shift wraps", {0.0f, 1.0f}, 0.5f, End::End, 0.51f, 0.01f},
                          Case{"shift mirrored about 1", {1.0f, 0.0f}, 0.5f, End::End, 0.0f, 0.5f},
                          Case{"shift mirrored wraps", {1.0f, 0.0f}, 0.5f, End::End, 0.6f, 0.9f},
                          Case{"start end value", {2.0f, 4.0f}, 0.0f, End::Start, 1.0f, 2.0f},
                          Case{"start end value with a shift keeps it", {0.0f, 1.0f}, 0.25f, End::Start, 1.0f, 0.25f},
                          Case{"custom end value", {2.0f, 4.0f}, 0.0f, End::Custom, 1.0f, -7.0f},
                          Case{"custom only at the end", {2.0f, 4.0f}, 0.0f, End::Custom, 0.999f, 3.998f}}) {
        SCOPED_TRACE(c.name);
        TimeControler t = Linear();
        t.TDimension.TRange = c.range;
        t.TDimension.TShift = c.shift;
        t.TDimension.TEndValue = c.end;
        // Outside all the ranges above, so it can come from nowhere but the custom end value.
        t.TDimension.TEndValueCustom = -7.0f;
        EXPECT_NEAR(t.GetT(c.progress), c.expected, 1e-4f);
    }
}

TEST(TimeControlerGetT, ACustomEaseUsesTheCurve) {
    TimeControler c = Linear();
    c.CustomEase = true;
    // Falls from 1 to 0, so progress 0.25 gives 0.75; the linear ease, which is still set, would
    // give 0.25.
    c.EaseCurve = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
    EXPECT_NEAR(c.GetT(0.25f), 0.75f, 1e-5f);
}

TEST(TimeControlerTiming, LoopsWithADelayRiseHoldAndRiseThenCompleteOnce) {
    TimeControler c = Linear();
    c.Loops = 2;
    c.Delay = 1.0f;
    c.Duration = 1.0f;
    int completed = 0;
    // Set before Play, so that no completion can be missed.
    c.TIMING_COMPETED = base::runtime::Delegate<void()>::FromLambda([&] { ++completed; });
    c.Play();
    // The update that ends the pause already moves the next loop: entry 19 is 0.1, and no 0 is
    // seen between the loops. The run is over at entry 28, and the rest shows what a completed
    // controller answers.
    const std::vector<float> out = Frames(c, 40, 0.1f);
    // Each update shows the progress it reached: rising through the first second.
    for (int i = 0; i < 9; ++i) EXPECT_NEAR(out[i], 0.1f * static_cast<float>(i + 1), 1e-4f) << i;
    // Held at 1 through the one-second pause.
    for (int i = 9; i < 19; ++i) EXPECT_FLOAT_EQ(out[i], 1.0f) << i;
    // Rising again from the start.
    for (int i = 19; i < 28; ++i) EXPECT_NEAR(out[i], 0.1f * static_cast<float>(i - 18), 1e-4f) << i;
    // Then done for good, at the end value.
    for (int i = 28; i < 40; ++i) EXPECT_FLOAT_EQ(out[i], 1.0f) << i;
    // The updates after the end do not signal it again.
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(c.IsCompleted());
}

TEST(TimeControlerTiming, SequenceLoopsPlayTheInnerRunOnceMoreEach) {
    TimeControler c = Linear();
    c.Loops = 1;
    // Counts the repeats after the first run, so there are 1 + 2 = 3 runs.
    c.SequenceLoops = 2;
    c.SequenceLoopDelay = 0.5f;
    int starts = 0;
    c.Action().Add(BasicT::ActionList::DelegateType::FromLambda([&](BasicT::ActionTypes type) {
        // Sent once for each loop that begins. With one loop per run, this counts the runs.
        if (type == BasicT::ActionTypes::ProgressStart) ++starts;
    }));
    c.Play();
    // 10 s, far more than three runs of 1 s with two delays of 0.5 s between them.
    Frames(c, 100, 0.1f);
    EXPECT_EQ(starts, 3);
    EXPECT_TRUE(c.IsCompleted());
}

TEST(TimeControlerTiming, EndlessLoopsNeverCompleteAndPauseWithoutProgressing) {
    TimeControler c = Linear();
    // A negative count means without end.
    c.Loops = -1;
    c.Delay = 0.5f;
    c.Play();
    bool pausedSeen = false;
    for (int i = 0; i < 200; ++i) {
        c.Update(0.1f);
        EXPECT_FALSE(c.IsCompleted());
        // The pause is recognised by a progress held at 1 together with a loop end already
        // dispatched.
        if (c.GetTOriginal() == 1.0f && c.m_SequenceT.m_BasicT.DispatchLoopCompleted) {
            EXPECT_FALSE(c.IsLoopingProgressing());
            pausedSeen = true;
        }
    }
    // Without this the test would also pass if the check above had never been reached.
    EXPECT_TRUE(pausedSeen);
}

TEST(TimeControlerTiming, AfterStopTheFirstUpdateShowsTheStartThenTheEnd) {
    TimeControler c = Linear();
    // Neither end is 0, so the start and the end of the range cannot be mistaken for an empty
    // result.
    c.TDimension.TRange = {3.0f, 5.0f};
    int completed = 0;
    c.TIMING_COMPETED = base::runtime::Delegate<void()>::FromLambda([&] { ++completed; });
    c.Play();
    Frames(c, 3, 0.1f);
    c.Stop();
    // The run had reached 0.3, but the stop does not hold it there: the next update shows the
    // range's start and the one after it the end, which then stays.
    EXPECT_FLOAT_EQ(c.Update(0.1f), 3.0f);
    // Stopping counts as a completion and is told once, however many updates follow.
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(c.Update(0.1f), 5.0f);
    EXPECT_FLOAT_EQ(c.Update(0.1f), 5.0f);
    EXPECT_EQ(completed, 1);
}

TEST(TimeControlerTiming, ZeroLoopsCompleteAtOnce) {
    TimeControler c = Linear();
    c.Loops = 0;
    c.Play();
    // The same two steps as after a stop: the update that completes still shows the start, the
    // next one the end.
    EXPECT_FLOAT_EQ(c.Update(0.1f), 0.0f);
    EXPECT_TRUE(c.IsCompleted());
    EXPECT_FLOAT_EQ(c.Update(0.1f), 1.0f);
}

TEST(TimeControlerTiming, FromBeginOnceRestartsOnlyAfterAStopOrAReset) {
    TimeControler c = Linear();
    c._PlayMode = Mode::FromBeginOnce;
    c.Duration = 1.0f;
    c.Play();
    Frames(c, 5, 0.1f);
    c.Play();
    // Five updates made 0.5 and the second Play changed nothing, so the run goes on to 0.6.
    EXPECT_NEAR(c.Update(0.1f), 0.6f, 1e-4f);
    c.Stop();
    c.Play();
    // The stop makes the next Play begin again: 0.1 is the first step of a new run.
    EXPECT_NEAR(c.Update(0.1f), 0.1f, 1e-5f);
    Frames(c, 3, 0.1f);
    // A reset in the middle of a run has the same effect as the stop, without completing the run
    // first.
    c.Reset(false, false);
    c.Play();
    EXPECT_NEAR(c.Update(0.1f), 0.1f, 1e-5f);
}

TEST(TimeControlerTiming, FromBeginRestartsOnEveryPlayAndTellsIt) {
    TimeControler c = Linear();
    int resets = 0;
    c.RESET_FROM_ENABLE = base::runtime::Delegate<void()>::FromLambda([&] { ++resets; });
    c.Play();
    Frames(c, 5, 0.1f);
    c.Play();
    // With the default play mode the second Play starts over; had the run continued, this would be
    // 0.6.
    EXPECT_NEAR(c.Update(0.1f), 0.1f, 1e-5f);
    // The first Play counts as well, not just the restart.
    EXPECT_EQ(resets, 2);
}

TEST(TimeControlerTiming, RandomInTimeStartsItsFirstLoopAtRandomAndTheNextAtZero) {
    // A fixed seed gives the same start on every run, so the strict limits below cannot fail by
    // chance.
    engine::Random::InitState(7);
    TimeControler c = Linear();
    c._PlayMode = Mode::RandomInTime;
    c.Loops = 2;
    c.Play();
    // An update of 0 s shows the random start without moving it.
    const float start = c.Update(0.0f);
    EXPECT_GT(start, 0.0f);
    EXPECT_LT(start, 1.0f);
    // The update that restarts the second loop shows one increment past 0.
    float previous = start;
    // Below every possible value, so it stands for no restart seen yet; if none comes, the last
    // check fails.
    float restarted = -1.0f;
    // Within a loop the value rises, so the first drop marks the second loop. 30 updates of 0.05 s
    // are 1.5 s, more than what is left of the first loop from whatever start.
    for (int i = 0; i < 30 && restarted < 0.0f; ++i) {
        const float now = c.Update(0.05f);
        if (now < previous) restarted = now;
        previous = now;
    }
    EXPECT_NEAR(restarted, 0.05f, 1e-5f);
}

TEST(TimeControlerTiming, RandomInTimeWithAFirstDelayShortensTheDelayInstead) {
    engine::Random::InitState(3);
    TimeControler c = Linear();
    c._PlayMode = Mode::RandomInTime;
    c.FirstDelay = 1.0f;
    c.Play();
    // Read before the first update, so the difference from 1 is the random part taken off the
    // delay and not time that has passed.
    const float counted = c.m_SequenceT.m_BasicT.m_cFirstTimeDelay;
    EXPECT_LT(counted, 1.0f);
    EXPECT_GE(counted, 0.0f);
    // The progress still starts at 0: the randomness goes into the delay or into the start, not
    // into both.
    EXPECT_FLOAT_EQ(c.m_SequenceT.m_BasicT.m_t, 0.0f);
}

TEST(TimeControlerTiming, AFirstDelayHoldsTheStartAndAnnouncesItself) {
    TimeControler c = Linear();
    c.FirstDelay = 0.5f;
    std::vector<BasicT::ActionTypes> events;
    c.Action().Add(
        BasicT::ActionList::DelegateType::FromLambda([&](BasicT::ActionTypes type) { events.push_back(type); }));
    c.Play();
    const std::vector<float> out = Frames(c, 6, 0.1f);
    // The delay of 0.5 s covers five updates; the four checked here lie inside it for sure.
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(out[i], 0.0f) << i;
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front(), BasicT::ActionTypes::FirstTimeDelayStart);
    // Announced once for the whole delay and not on each update that waits.
    EXPECT_EQ(std::count(events.begin(), events.end(), BasicT::ActionTypes::FirstTimeDelayStart), 1);
}

TEST(TimeControlerTiming, EventsOfOneRunComeInOrder) {
    TimeControler c = Linear();
    c.FirstDelay = 0.2f;
    c.Loops = 2;
    std::vector<BasicT::ActionTypes> events;
    c.Action().Add(
        BasicT::ActionList::DelegateType::FromLambda([&](BasicT::ActionTypes type) { events.push_back(type); }));
    c.Play();
    Frames(c, 40, 0.1f);
    using A = BasicT::ActionTypes;
    // The start and end events come in a pair for each of the two loops, and the completion
    // follows the last end once. The end of the first delay has no event of its own; the first
    // ProgressStart marks it.
    EXPECT_EQ(events, (std::vector<A>{A::FirstTimeDelayStart, A::ProgressStart, A::ProcessEnd, A::ProgressStart,
                                      A::ProcessEnd, A::ProgressCompleted}));
}

TEST(TimeControlerTiming, ATooShortDurationIsRaisedInTheSetting) {
    TimeControler c = Linear();
    c.Duration = 0.0f;
    c.Play();
    c.Update(0.01f);
    // The public setting itself is changed, so after the first update a caller reads the raised
    // value and not the 0 it had set.
    EXPECT_FLOAT_EQ(c.Duration, TimeControler::MINIMAL_DURATION);
}

// A single run whose sequence delay is set but never used still completes.
TEST(TimeControlerTiming, ASequenceDelayWithoutRepeatsDoesNotKeepTheRunFromCompleting) {
    TimeControler c = Linear();
    c.Loops = 1;
    c.SequenceLoopDelay = 2.0f;
    int completed = 0;
    c.TIMING_COMPETED = base::runtime::Delegate<void()>::FromLambda([&] { ++completed; });
    c.Play();
    // 2 s in all. The run takes 1 s, so it is over by now; if the unused delay of 2 s were waited
    // for, the completion could not come before 3 s.
    Frames(c, 20, 0.1f);
    EXPECT_EQ(completed, 1);
}

TEST(TimeControlerSequence, ResetStartsTheWholeSequenceOver) {
    Lumetra::Framework::Animation::TimeControler::SequenceT sequence;
    sequence.SetSettings(1, 0.0f, 0.5f, 1, 0.2f, false, false);
    // 4 s, long enough to use up the first delay, both runs and the delay between them, so the
    // reset has counters to restore.
    for (int i = 0; i < 40; ++i) sequence.Update(0.1f, 0.1f);
    EXPECT_TRUE(sequence.IsCompleted());
    sequence.Reset(true);
    EXPECT_FALSE(sequence.IsCompleted());
    EXPECT_EQ(sequence.m_cRepeatAnimationSequence, 1);
    EXPECT_FLOAT_EQ(sequence.GetT(), 0.0f);
    // The first delay is restored too, so a whole reset waits 0.5 s again before it moves.
    EXPECT_FLOAT_EQ(sequence.m_BasicT.m_cFirstTimeDelay, 0.5f);
    EXPECT_TRUE(sequence.WaitingForSequenceDalay());
}

TEST(TimeControlerSettings, SetCopiesTheSettingsButKeepsTheFirstDelay) {
    TimeControler source = Linear();
    source.Duration = 3.0f;
    source.Delay = 0.25f;
    source.Loops = 4;
    source.SequenceLoops = 2;
    source.SequenceLoopDelay = 0.5f;
    // Differs from the target's 1.5, so a copied first delay would be noticed.
    source.FirstDelay = 9.0f;
    source.OverrideDuration = true;
    source.CustomEase = true;
    source.EaseCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 1.0f);
    source._PlayMode = Mode::RandomInTimeOnce;
    source.TDimension.TSplit = 3;
    TimeControler target;
    target.FirstDelay = 1.5f;
    target.Set(source);
    EXPECT_EQ(target.Duration, 3.0f);
    EXPECT_EQ(target.Delay, 0.25f);
    EXPECT_EQ(target.Loops, 4);
    EXPECT_EQ(target.SequenceLoops, 2);
    EXPECT_EQ(target.SequenceLoopDelay, 0.5f);
    EXPECT_EQ(target.EaseFunction, Ease::Linear);
    EXPECT_TRUE(target.CustomEase);
    EXPECT_EQ(target._PlayMode, Mode::RandomInTimeOnce);
    EXPECT_EQ(target.TDimension.TSplit, 3u);
    // The time of the last key tells the source's curve, which ends at 2, from others.
    EXPECT_EQ(target.EaseCurve.Keys().back().time, 2.0f);
    EXPECT_EQ(target.FirstDelay, 1.5f);
    // Like the first delay, this flag is not taken over, although the source has it on.
    EXPECT_FALSE(target.OverrideDuration);
}

TEST(TimeControlerSettings, TheEditingAidsFollowTheCurveAndThePlayMode) {
    TimeControler c = Linear();
    c.EaseCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 2.5f, 1.0f);
    EXPECT_TRUE(c.OverrideDurationClicked(true));
    // The duration is taken from the time of the curve's last key.
    EXPECT_EQ(c.Duration, 2.5f);
    c.OverrideDuration = true;
    // While the override is on, a changed curve brings its length along, so the duration follows
    // to 4.
    EXPECT_TRUE(c.EaseCurveChanged(engine::AnimationCurve::Linear(0.0f, 0.0f, 4.0f, 1.0f)));
    EXPECT_EQ(c.Duration, 4.0f);
    EXPECT_TRUE(c.CustomEaseClicked(true));
    // The two options exclude each other: switching the custom ease on switches the override off,
    // and so the curve of length 6 below leaves the duration at 4.
    EXPECT_FALSE(c.OverrideDuration);
    EXPECT_TRUE(c.EaseCurveChanged(engine::AnimationCurve::Linear(0.0f, 0.0f, 6.0f, 1.0f)));
    EXPECT_EQ(c.Duration, 4.0f);

    c.Play();
    Frames(c, 3, 0.1f);
    // Changing the play mode ends a run in progress: one update later it is complete, after 0.4 s
    // of a duration of 4 s.
    EXPECT_TRUE(c.ValidatePlayMode(Mode::OnPlay));
    c.Update(0.1f);
    EXPECT_TRUE(c.IsCompleted());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
