/*
 * Tests sequences and the base behaviour of actions without an engine: every test calls Update
 * itself with a chosen delta, so time is just the sum of those calls. Callback actions append
 * their names to a log, and Watch adds an action's own events to the same log, which makes the
 * order of effects comparable as one list. Two timing rules run through the expected numbers. The
 * update that starts a sequence hands its children a zero delta, and the update that uses up a
 * delay does not yet fire the action.
 */
#include "view/sequencer/Sequence.h"
#include "view/sequencer/CallbackSequenceAction.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using Log = std::vector<std::string>;

// The name is copied into the callback, while the log is captured by reference and has to outlive
// the action.
std::shared_ptr<CallbackSequenceAction> Call(Log& log, std::string name, float delay = 0.0f) {
    return std::make_shared<CallbackSequenceAction>([&log, name] { log.push_back(name); }, delay);
}

// Writes every callback of an action into the log, as "name:Event".
void Watch(ASequenceAction& action, Log& log, const std::string& name) {
    using D = base::runtime::Delegate<void(ISequenceAction&)>;
    // Both lambdas copy the name, since the delegates stay registered after this function has
    // returned. `what` may stay a bare pointer because only string literals are passed.
    const auto note = [&log, name](const char* what) {
        return D::FromLambda([&log, name, what](ISequenceAction&) { log.push_back(name + ":" + what); });
    };
    action.OnPlay().Add(note("Play"));
    action.OnPause().Add(note("Pause"));
    action.OnComplete().Add(note("Complete"));
    action.OnKill().Add(note("Kill"));
    action.OnDisposed().Add(note("Disposed"));
}

// An action whose update fails every time.
class FailingAction : public ASequenceAction {
public:
    // Counts before it throws, so the failing call itself is included in `updates`.
    void Update(float) override {
        ++updates;
        throw std::runtime_error("broken");
    }
    int updates = 0;
};

// Time and frame delays add up, and the action fires in the update after the last waiting one.
// With 0.1 s and 2 frames, one update uses up the time and two more the frames, so it fires on the
// fourth; with neither, it fires on the first.
TEST(SequenceDelayTest, TimeAndFrameDelaysWaitTheRightNumberOfUpdates) {
    struct Case {
        float delay;
        std::uint16_t frames;
        int firesOnUpdate;
    };
    const Case cases[] = {{0.5f, 0, 4}, {0.1f, 2, 4}, {0.0f, 0, 1}, {0.0f, 3, 4}};
    for (const auto& c : cases) {
        Log log;
        auto action = Call(log, "x", c.delay);
        action->SetFrameDelay(c.frames);
        int update = 0;
        while (log.empty() && update < 10) {
            ++update;
            action->Update(0.2f);
        }
        EXPECT_EQ(update, c.firesOnUpdate) << c.delay << " s, " << c.frames << " frames";
        EXPECT_TRUE(action->IsCompleted());
    }
}

// Pausing means different things for the two. The paused callback still uses up its delay in the
// first update and fires in the second, while the paused sequence does not even count down its own
// delay, which stays at 0.1 after five updates.
TEST(SequenceDelayTest, APausedCallbackStillFiresButAPausedSequenceAdvancesNothing) {
    Log log;
    auto action = Call(log, "x", 0.1f);
    action->Pause();
    action->Update(0.2f);
    action->Update(0.2f);
    EXPECT_EQ(log, Log{"x"});

    auto sequence = Sequence::GetSequence();
    sequence->SetDelay(0.1f);
    sequence->Append(Call(log, "y"));
    sequence->Pause();
    for (int i = 0; i < 5; ++i) sequence->Update(0.2f);
    EXPECT_EQ(log, Log{"x"});
    EXPECT_FLOAT_EQ(sequence->RemainingDelay(), 0.1f);
}

// A serial sequence does not stop after one action: as long as the current one completes at once,
// the next is run in the same update. Completed actions are taken out, so the list is empty at the
// end.
TEST(SequenceTest, SerialActionsWithoutDelayFireInTheUpdateInWhichTheSequenceStarts) {
    Log log;
    auto sequence = Sequence::GetSequence();
    sequence->Append(Call(log, "a"));
    sequence->Append(Call(log, "b"));
    sequence->Update(0.5f);
    EXPECT_EQ(log, (Log{"a", "b"}));
    EXPECT_TRUE(sequence->IsCompleted());
    EXPECT_TRUE(sequence->Actions.empty());
}

// The first update only starts the sequence, so its 0.2 s does not reach the child and the delay
// stays at 0.3. The second passes its delta on and leaves 0.1.
TEST(SequenceTest, ChildrenGetAZeroDeltaInTheStartingUpdate) {
    Log log;
    auto sequence = Sequence::GetSequence();
    auto waiting = Call(log, "late", 0.3f);
    sequence->Append(waiting);
    sequence->Update(0.2f);
    EXPECT_FLOAT_EQ(waiting->RemainingDelay(), 0.3f);
    sequence->Update(0.2f);
    EXPECT_FLOAT_EQ(waiting->RemainingDelay(), 0.1f);
}

// A sequence with no actions completes in its first update. Appending takes that state back, so a
// completed sequence can be filled again without a reset.
TEST(SequenceTest, AppendingToACompletedSequencePlaysItAgainFromTheNextUpdate) {
    Log log;
    auto sequence = Sequence::GetSequence();
    sequence->Update(0.1f);
    ASSERT_TRUE(sequence->IsCompleted());
    sequence->Append(Call(log, "again"));
    EXPECT_FALSE(sequence->IsCompleted());
    sequence->Update(0.1f);
    EXPECT_EQ(log, Log{"again"});
    EXPECT_TRUE(sequence->IsCompleted());
}

// With the last argument true, Prepend does not push aside an action that is already playing: the
// new one goes to index 1. When nothing plays yet it goes to index 0 as usual.
TEST(SequenceTest, PrependAfterThePlayingActionGoesSecondAndFirstWhenIdle) {
    Log log;
    for (const bool playing : {true, false}) {
        auto sequence = Sequence::GetSequence();
        // The long delay keeps this action in the list after the 0.1 s update, so there is
        // something playing to be placed behind.
        auto first = Call(log, "first", 1.0f);
        auto x = Call(log, "x");
        sequence->Append(first);
        if (playing) sequence->Update(0.1f);
        ASSERT_EQ(first->IsPlaying(), playing);
        sequence->Prepend(x, {}, true);
        ASSERT_EQ(sequence->Actions.size(), 2u);
        EXPECT_EQ(sequence->Actions[playing ? 1 : 0], x) << playing;
    }
}

// a, c and d complete and leave during one walk over the list, and each removal shifts what
// follows. If the walk did not allow for that, d would be skipped after c left. b's 0.15 s delay
// sees a delta of 0, then has 0.05 left, is used up in the third update and fires in the fourth.
TEST(SequenceTest, ParallelActionsThatCompleteLeaveWithoutSkippingTheirNeighbours) {
    Log log;
    auto sequence = Sequence::GetSequence();
    sequence->RunActionsInParallel = true;
    sequence->Append(Call(log, "a"));
    sequence->Append(Call(log, "b", 0.15f));
    sequence->Append(Call(log, "c"));
    sequence->Append(Call(log, "d"));
    sequence->Update(0.1f); // starts: zero delta, a, c and d fire
    EXPECT_EQ(log, (Log{"a", "c", "d"}));
    ASSERT_EQ(sequence->Actions.size(), 1u);
    for (int i = 0; i < 2; ++i) sequence->Update(0.1f); // the update that uses the delay up still waits
    EXPECT_EQ(log, (Log{"a", "c", "d"}));
    sequence->Update(0.1f);
    EXPECT_EQ(log, (Log{"a", "c", "d", "b"}));
    EXPECT_TRUE(sequence->IsCompleted());
}

// Each dot in a track path opens one more level: "a.b" makes track a in the sequence and track b
// inside a. The nesting costs no extra updates, so the 0.15 s delay ends in the fourth just as it
// does in a flat sequence, and the emptied tracks leave in that update too.
TEST(SequenceTest, ATrackPathNestsTracksThatLeaveInTheUpdateInWhichTheirActionCompletes) {
    Log log;
    auto sequence = Sequence::GetSequence();
    auto x = Call(log, "x", 0.15f);
    sequence->Append(x, "a.b");
    Sequence* a = sequence->GetTrackSequence("a");
    ASSERT_NE(a, nullptr);
    Sequence* b = a->GetTrackSequence("b");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Actions, std::vector<SequenceActionPtr>{x});
    // The lookup takes the name of one track at this level and does not follow a path.
    EXPECT_FALSE(sequence->ContainsTrackSequence("a.b"));
    // A sequence or action without a string id is shown by its type name in brackets, a track by
    // its name.
    EXPECT_EQ(x->PrintTrackPath(), "[Sequence].a.b.[CallbackSequenceAction]");

    for (int i = 0; i < 3; ++i) sequence->Update(0.1f);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(sequence->ContainsTrackSequence("a"));
    sequence->Update(0.1f);
    EXPECT_EQ(log, Log{"x"});
    EXPECT_FALSE(sequence->ContainsTrackSequence("a"));
    EXPECT_TRUE(sequence->IsCompleted());
}

// Killing with completion skips the remaining 5 s and still runs the callback, between the Kill
// and Complete events, with Disposed last. The second call finds the action inactive and adds
// nothing.
TEST(SequenceTest, KillWithCompleteRunsTheCallbackOnceInOrder) {
    Log log;
    auto action = Call(log, "callback", 5.0f);
    Watch(*action, log, "x");
    action->Kill(true);
    action->Kill(true);
    EXPECT_EQ(log, (Log{"x:Kill", "callback", "x:Complete", "x:Disposed"}));
    EXPECT_FALSE(action->IsActive());
}

// Kill goes through the sequence's own actions in list order, then its tracks, and then reports
// its own end. The children are thus disposed before the parent, and with false no callback runs.
TEST(SequenceTest, KillingASequenceKillsEveryActionAndTrackThenItself) {
    Log log;
    auto sequence = Sequence::GetSequence();
    for (const char* name : {"a1", "a2", "a3"}) {
        auto action = Call(log, name);
        Watch(*action, log, name);
        sequence->Append(action);
    }
    for (const char* name : {"t1", "t2"}) sequence->Append(Call(log, name), name);
    // The track sequences are watched, not the callbacks inside them, so the log shows one pair of
    // events for each track.
    for (const char* name : {"t1", "t2"}) Watch(*sequence->GetTrackSequence(name), log, name);
    Watch(*sequence, log, "seq");
    sequence->Kill(false);
    EXPECT_EQ(log, (Log{"a1:Kill", "a1:Disposed", "a2:Kill", "a2:Disposed", "a3:Kill", "a3:Disposed", "t1:Kill",
                        "t1:Disposed", "t2:Kill", "t2:Disposed", "seq:Kill", "seq:Disposed"}));
    EXPECT_FALSE(sequence->HasActions());
}

// Removal disposes the track without killing it, so there is no Kill event and its callback never
// runs. An empty or unknown name answers false and changes nothing.
TEST(SequenceTest, RemovingATrackDisposesItAndLeavesTheOthersPlaying) {
    Log log;
    auto sequence = Sequence::GetSequence();
    sequence->Append(Call(log, "one", 0.15f), "t1");
    sequence->Append(Call(log, "two", 0.15f), "t2");
    Sequence* removed = sequence->GetTrackSequence("t1");
    ASSERT_NE(removed, nullptr);
    // Keeps the track alive past its removal, so that its state can still be read through `kept`
    // afterwards.
    const std::shared_ptr<ASequenceAction> kept = removed->shared_from_this();
    Watch(*removed, log, "t1");

    EXPECT_FALSE(sequence->RemoveTrack(""));
    EXPECT_FALSE(sequence->RemoveTrack("t3"));
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(sequence->RemoveTrack("t1"));
    EXPECT_EQ(log, Log{"t1:Disposed"});
    EXPECT_FALSE(kept->IsActive());
    EXPECT_FALSE(sequence->ContainsTrackSequence("t1"));
    EXPECT_TRUE(sequence->ContainsTrackSequence("t2"));
    EXPECT_FALSE(sequence->RemoveTrack("t1")) << "gone already";

    log.clear();
    // Both tracks would have fired by the fourth update; only "two" appears, so the removed one
    // really no longer runs.
    for (int i = 0; i < 4; ++i) sequence->Update(0.1f);
    EXPECT_EQ(log, Log{"two"});
    EXPECT_TRUE(sequence->IsCompleted());
}

// The answer tells the caller whether the action had been disposed. False means that it was still
// active and keeps its place in the sequence with the new delay; true means that it was revived
// and is in no list until it is added again.
TEST(SequenceTest, ResetAnswersFalseForAnActiveActionAndTrueForADisposedOne) {
    Log log;
    auto sequence = Sequence::GetSequence();
    auto action = Call(log, "x", 1.0f);
    sequence->Append(action);
    EXPECT_FALSE(action->Reset(0.5f, false, false));
    EXPECT_EQ(sequence->Actions.size(), 1u);
    EXPECT_FLOAT_EQ(action->RemainingDelay(), 0.5f);

    // The reset dropped the sequence's hook with every other listener: its next walk drops the action.
    action->Dispose();
    sequence->Update(0.1f);
    EXPECT_TRUE(sequence->Actions.empty());
    EXPECT_TRUE(action->Reset(0.2f, false, false));
    EXPECT_TRUE(action->IsActive());
    EXPECT_FALSE(action->IsCompleted());
}

// The flag decides whether nested sequences are searched: id 7 is only found with true. Tracks are
// searched either way, as the two lookups with false find the action in track "t".
TEST(SequenceTest, LookupsFindNestedActionsAndTracksByEachKindOfId) {
    Log log;
    auto sequence = Sequence::GetSequence();
    auto nested = Sequence::GetSequence();
    auto inner = Call(log, "inner");
    inner->SetID(7);
    nested->Append(inner);
    sequence->Append(nested);
    auto tracked = Call(log, "tracked");
    tracked->SetStringID("named");
    // Only the address serves as the id; the value is never used.
    int owner = 0;
    tracked->SetObjectID(&owner);
    sequence->Append(tracked, "t");

    EXPECT_EQ(sequence->GetSequenceAction(7, false), nullptr);
    EXPECT_EQ(sequence->GetSequenceAction(7, true), inner.get());
    EXPECT_EQ(sequence->GetSequenceAction("named", false), tracked.get());
    // The cast selects the overload that looks for an object id.
    EXPECT_EQ(sequence->GetSequenceAction(static_cast<const void*>(&owner), false), tracked.get());
    EXPECT_TRUE(sequence->RemoveAction(*inner, true));
    EXPECT_TRUE(nested->Actions.empty());
}

// Being killed at its first failure is what keeps the failing action from throwing again in each
// update and from blocking "after", which waits behind it in the same track.
TEST(SequenceTest, AFailingActionIsLoggedOnceAndKilledSoItsSequenceGoesOn) {
    Log log;
    engine::LogCapture capture;
    auto sequence = Sequence::GetSequence();
    sequence->SetStringID("main");
    auto failing = std::make_shared<FailingAction>();
    failing->SetID(3);
    sequence->Append(failing, "work");
    sequence->Append(Call(log, "after"), "work");
    sequence->Update(0.1f);
    sequence->Update(0.1f);
    sequence->Update(0.1f);
    EXPECT_EQ(failing->updates, 1);
    EXPECT_FALSE(failing->IsActive());
    EXPECT_EQ(log, Log{"after"});
    // Stops the test here if the count is wrong, as the next lines index the first entry.
    ASSERT_EQ(capture.Entries().size(), 1u);
    EXPECT_EQ(capture.Entries()[0].level, engine::LogLevel::Error);
    // The path in the message joins the string id of the outer sequence, the track name and the
    // type of the action, so nested failures can be located from the log alone.
    EXPECT_EQ(capture.Entries()[0].message,
              "[ASequenceAction] Update of main.work.[ASequenceAction] (ID:3, S_ID:, O_ID:null) failed and the "
              "action is killed: broken");
}

// An action's scale is its own times those of all the sequences around it: 2 x 1 x 3 = 6 for the
// action, 2 x 1 = 2 for the track.
TEST(SequenceTest, TimeScalesMultiplyDownTheNesting) {
    Log log;
    auto sequence = Sequence::GetSequence();
    auto action = Call(log, "x", 1.0f);
    sequence->Append(action, "t");
    sequence->SetLocalTimeScale(2.0f);
    action->SetLocalTimeScale(3.0f);
    EXPECT_FLOAT_EQ(action->TimeScale(), 6.0f);
    EXPECT_FLOAT_EQ(sequence->GetTrackSequence("t")->TimeScale(), 2.0f);
    // Uses up the starting update, which would hand on a zero delta anyway, so that the next one
    // counts in full and takes 0.6 s off the delay of 1.
    sequence->Update(0.0f);
    sequence->Update(0.1f); // 0.1 x 2 x 3
    EXPECT_FLOAT_EQ(action->RemainingDelay(), 0.4f);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
