#include "TweenTest.h"

#include <stdexcept>

namespace platform::tween::test {
namespace QUARNIS_FILE_SCOPE {

class SequenceTest : public TweenTest {
protected:
    float a = 0.0f, b = 0.0f, c = 0.0f;
    static Tween Linear(float& v, float end, float duration) {
        return Tweens::To<float>([&v] { return v; }, [&v](float x) { v = x; }, end, duration).SetEase(Ease::Linear);
    }
};

TEST_F(SequenceTest, PrependBeforeTwoAppendsShiftsBothByItsLength) {
    Sequence s = Tweens::NewSequence();
    s.Append(Linear(a, 1.0f, 0.2f)).Append(Linear(b, 1.0f, 0.2f)).Prepend(Linear(c, 1.0f, 0.4f));
    EXPECT_FLOAT_EQ(s.Duration(), 0.8f);
    Frames(10); // 0.2 s: only the prepended one moves
    EXPECT_NEAR(c, 0.5f, 1e-4);
    EXPECT_FLOAT_EQ(a, 0.0f);
    Frames(15); // 0.5 s
    EXPECT_FLOAT_EQ(c, 1.0f);
    EXPECT_NEAR(a, 0.5f, 1e-4);
    EXPECT_FLOAT_EQ(b, 0.0f);
    Frames(15); // 0.8 s
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 1.0f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, JoinStartsWithTheLastAdded) {
    Sequence s = Tweens::NewSequence();
    s.Append(Linear(a, 1.0f, 0.2f)).Append(Linear(b, 1.0f, 0.4f)).Join(Linear(c, 1.0f, 0.2f));
    EXPECT_FLOAT_EQ(s.Duration(), 0.6f);
    Frames(15); // 0.3 s: b and c both started at 0.2
    EXPECT_NEAR(b, 0.25f, 1e-4);
    EXPECT_NEAR(c, 0.5f, 1e-4);
}

TEST_F(SequenceTest, CallbacksRunOnceInTimeOrder) {
    Sequence s = Tweens::NewSequence();
    s.Append(Linear(a, 1.0f, 1.0f).OnStart(Note("tween start")).OnComplete(Note("tween complete")))
        .InsertCallback(0.5f, Note("at 0.5"))
        .PrependCallback(Note("at 0"))
        .InsertCallback(0.2f, Note("at 0.2"))
        .AppendCallback(Note("at end"))
        .OnComplete(Note("sequence complete"));
    Frames(24);
    EXPECT_EQ(log, (EventLog{"at 0", "tween start", "at 0.2"}));
    Frames(1); // 0.5 s
    EXPECT_EQ(log.back(), "at 0.5");
    Frames(40);
    EXPECT_EQ(log,
              (EventLog{"at 0", "tween start", "at 0.2", "at 0.5", "tween complete", "at end", "sequence complete"}));
}

TEST_F(SequenceTest, IntervalsNestingAndInsertAtATime) {
    Sequence inner = Tweens::NewSequence();
    inner.Append(Linear(b, 1.0f, 0.2f)).AppendInterval(0.1f).Append(Linear(c, 1.0f, 0.1f));
    Sequence s = Tweens::NewSequence();
    s.PrependInterval(0.1f).Append(inner).Insert(0.0f, Linear(a, 1.0f, 0.1f));
    EXPECT_FLOAT_EQ(s.Duration(), 0.5f);
    Frames(5); // 0.1 s
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 0.0f);
    Frames(10); // 0.3 s
    EXPECT_FLOAT_EQ(b, 1.0f);
    EXPECT_FLOAT_EQ(c, 0.0f);
    Frames(5); // 0.4 s: inside the interval still
    EXPECT_FLOAT_EQ(c, 0.0f);
    Frames(3);
    EXPECT_NEAR(c, 0.6f, 1e-4);
    EXPECT_EQ(Tweens::ActiveCount(), 1u); // the nested ones are not on their own
}

TEST_F(SequenceTest, ASequenceDrivesItsChildrenByItsOwnClock) {
    Sequence s = Tweens::NewSequence();
    s.Append(Linear(a, 1.0f, 0.4f).SetTimeScale(10.0f).SetUpdate(UpdateKind::Manual));
    s.SetTimeScale(2.0f);
    Frames(5); // 0.1 s at twice the speed
    EXPECT_NEAR(a, 0.5f, 1e-4);
    s.SetUpdate(UpdateKind::Manual);
    Frames(5);
    EXPECT_NEAR(a, 0.5f, 1e-4);
    Tweens::ManualUpdate(0.05f, 0.05f);
    EXPECT_NEAR(a, 0.75f, 1e-4);
}

TEST_F(SequenceTest, ChildrenReadTheirStartValuesWhenTheyStart) {
    Sequence s = Tweens::NewSequence();
    s.Append(Linear(a, 1.0f, 0.2f)).Append(Linear(a, 5.0f, 0.2f));
    Frames(10);
    EXPECT_FLOAT_EQ(a, 1.0f);
    Frames(5); // the second starts from 1, where the first left it
    EXPECT_NEAR(a, 3.0f, 1e-4);
}

TEST_F(SequenceTest, YoyoSequenceRunsBackAndRestartGoesBackToTheStart) {
    Sequence yoyo = Tweens::NewSequence();
    yoyo.Append(Linear(a, 1.0f, 0.2f)).Append(Linear(b, 1.0f, 0.2f)).SetLoops(2, LoopType::Yoyo);
    Sequence restart = Tweens::NewSequence();
    restart.Append(Linear(c, 1.0f, 0.2f)).AppendInterval(0.2f).SetLoops(-1);
    Frames(20); // end of the first loop
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 1.0f);
    Frames(5); // yoyo: b goes back first
    EXPECT_NEAR(b, 0.5f, 1e-4);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_NEAR(c, 0.5f, 1e-4); // restart: c began again at 0.4 s
    Frames(15);
    EXPECT_FLOAT_EQ(a, 0.0f);
    EXPECT_FLOAT_EQ(b, 0.0f);
    EXPECT_FALSE(yoyo.IsActive());
}

TEST_F(SequenceTest, IncrementalSequenceGoesOnFromWhereItEnded) {
    Sequence s = Tweens::NewSequence();
    s.Append(Linear(a, 2.0f, 0.2f)).SetLoops(3, LoopType::Incremental);
    Frames(10);
    EXPECT_FLOAT_EQ(a, 2.0f);
    Frames(5);
    EXPECT_NEAR(a, 3.0f, 1e-4);
    Frames(15);
    EXPECT_FLOAT_EQ(a, 6.0f);
}

TEST_F(SequenceTest, MisuseIsRefused) {
    Sequence s = Tweens::NewSequence();
    Tween t = Linear(a, 1.0f, 0.2f);
    s.Append(t);
    EXPECT_THROW(s.Append(t), std::invalid_argument); // already in a sequence
    EXPECT_THROW(s.Append(s), std::invalid_argument); // itself
    EXPECT_THROW(t.SetDelay(1.0f), std::logic_error); // fixed once nested
    EXPECT_THROW(s.InsertCallback(-1.0f, {}), std::invalid_argument);
    Tween started = Linear(b, 1.0f, 1.0f);
    Frames(1);
    EXPECT_THROW(Tweens::NewSequence().Append(started), std::invalid_argument);
    EXPECT_THROW(s.AppendInterval(1.0f), std::logic_error); // the sequence has started
    t.Kill();                                               // controls of a nested tween do nothing
    EXPECT_TRUE(t.IsActive());
    Tween dead = Linear(c, 1.0f, 1.0f);
    dead.Kill();
    Sequence other = Tweens::NewSequence();
    other.Append(dead); // an inactive tween adds nothing
    EXPECT_FLOAT_EQ(other.Duration(), 0.0f);
}

// A callback of one tween nests another, listed earlier and not started yet, while the frame runs: the
// frame still moves every other tween one step, none twice and none skipped.
TEST_F(SequenceTest, NestingAListedTweenDuringAFrameLeavesTheOthersOneStepEach) {
    Tween waiting = Linear(b, 1.0f, 0.2f).SetDelay(1.0f);
    Sequence nest;
    Linear(a, 1.0f, 0.2f).OnStart([&] { nest = Tweens::NewSequence().Append(waiting); });
    Linear(c, 1.0f, 0.2f);
    Frames(5); // 0.1 s
    EXPECT_NEAR(a, 0.5f, 1e-4);
    EXPECT_NEAR(c, 0.5f, 1e-4);
    EXPECT_TRUE(nest.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 3u); // a, c and the sequence; the nested one is not on its own
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace platform::tween::test
