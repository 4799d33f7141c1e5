/*
 * Checks where a controller's segments land in time when its list is built into one tween
 * sequence: appends, prepends, joins, inserts, callbacks, intervals and nested sub-sequences. A
 * test fills the list in order, calls Play to build the sequence, then steps frames and reads the
 * transform's local position or the frames in which callbacks ran. The expected numbers rest on a
 * frame of 0.02 s, so five frames make 0.1 s. The last two tests cover operation values outside
 * their lists and the summary text of segments.
 */
#include "tests/view/tweens/TweenViewTest.h"

#include "base/runtime/Delegate.h"
#include "engine/core/Transform.h"
#include "platform/tween/Tweens.h"
#include "view/tweens/CallbackTweenSequenceSegment.h"
#include "view/tweens/ContextSubSequenceTweenSequenceSegment.h"
#include "view/tweens/SubSequenceTweenSequenceSegment.h"
#include "view/tweens/TweenAnimationController.h"
#include "view/tweens/TweenSequenceSegment.h"

#include <gmock/gmock.h>

#include <map>
#include <stdexcept>
#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using engine::Vector3;
using ::testing::ElementsAre;
using ::testing::Pair;

class SequenceBuildingTest : public TweenViewTest {
protected:
    // The order of these three matters: members are initialized as declared, and the two below use
    // object.
    engine::SceneObject* object = engine::SceneObject::Create("Animated");
    engine::Transform* t = object->GetTransform();
    TweenAnimationController* controller = object->AddComponent<TweenAnimationController>();

    // A single loop replaces the endless default, so a position read at the end is the end value
    // and not the start of a next round.
    SequenceBuildingTest() { controller->SetLoops(1, platform::tween::LoopType::Restart); }

    // A segment moving one local axis of the transform to 1.
    void Move(const std::string& axis, float duration, const std::string& operation, float at = 0.0f) {
        // The axis becomes part of the type name, so "X" gives TransformLocalMoveXTweenAction. The
        // operation is written inside quotes and has to be a name, while the position and duration
        // are bare numbers.
        auto segment = ReadSegment(R"({"$type": "TweenSequenceSegment", "_Operation": ")" + operation +
                                   R"(", "_InsertionPosition": )" + std::to_string(at) +
                                   R"(, "_ObjectAction": {"$type": "TransformLocalMove)" + axis +
                                   R"(TweenAction", "_EndValue": 1, "_Duration": )" + std::to_string(duration) + "}}");
        // The target is set in code after reading. The cast to a reference throws std::bad_cast if
        // the JSON produced another segment type.
        dynamic_cast<TweenSequenceSegment&>(*segment).SetTarget(t);
        controller->Segments().push_back(segment);
    }
    void Add(const std::string& json) { controller->Segments().push_back(ReadSegment(json)); }
    // A callback segment that notes the frame it ran in.
    void Callback(const std::string& name, const std::string& operation, float at = 0.0f) {
        auto segment = std::make_shared<CallbackTweenSequenceSegment>();
        // Any text other than "Append" or "Prepend" selects InsertCallback.
        segment->SetOperation(operation == "Append" ? CallbackTweenSequenceSegment::AdditionOperation::AppendCallback
                              : operation == "Prepend"
                                  ? CallbackTweenSequenceSegment::AdditionOperation::PrependCallback
                                  : CallbackTweenSequenceSegment::AdditionOperation::InsertCallback);
        segment->SetPosition(at);
        // The name is captured by value because the callback runs long after this call has
        // returned, whereas frame is read through this at the moment the callback fires.
        segment->Event().AddListener(
            base::runtime::Delegate<void()>::FromLambda([this, name] { ran.emplace(name, frame); }));
        controller->Segments().push_back(segment);
    }
    void Step(int n) {
        for (int i = 0; i < n; ++i) {
            // Counted before the frame runs, so a callback fired during the first frame is noted
            // as 1.
            ++frame;
            Frames(1);
        }
    }

    // A multimap keeps a second run under the same name, so a callback that fires twice makes the
    // expected list fail. Entries come out sorted by name, not by frame.
    std::multimap<std::string, int> ran;
    int frame = 0;
};

TEST_F(SequenceBuildingTest, APrependRunsFirstAndMovesTheAppendsLaterByItsLength) {
    // X and Y first take 0 to 0.2 s and 0.2 to 0.4 s. The prepended Z then takes 0 to 0.1 s and
    // pushes them to 0.1 to 0.3 s and 0.3 to 0.5 s. After ten frames (0.2 s) X is therefore
    // halfway, and after fifteen it has arrived while Y has not begun.
    Move("X", 0.2f, "Append");
    Move("Y", 0.2f, "Append");
    Move("Z", 0.1f, "Prepend");
    controller->Play();
    EXPECT_FLOAT_EQ(controller->CurrentSequence().Duration(), 0.5f);
    Step(5);
    EXPECT_EQ(t->LocalPosition(), Vector3(0, 0, 1));
    Step(5);
    EXPECT_NEAR(t->LocalPosition().x, 0.5f, 1e-4f);
    Step(5);
    EXPECT_EQ(t->LocalPosition(), Vector3(1, 0, 1));
    Step(10);
    EXPECT_EQ(t->LocalPosition(), Vector3(1, 1, 1));
}

TEST_F(SequenceBuildingTest, InsertPlacesAtItsPositionAndJoinStartsWithTheLastAdded) {
    // X runs from 0 to 0.4 s and Y from 0.1 to 0.2 s. Z joins Y, the last added, and runs from 0.1
    // to 0.3 s, so at 0.2 s it stands at 0.5. Had it joined X at 0, it would already be at 1.
    Move("X", 0.4f, "Append");
    Move("Y", 0.1f, "Insert", 0.1f);
    Move("Z", 0.2f, "Join");
    controller->Play();
    Step(5);
    EXPECT_NEAR(t->LocalPosition().y, 0.0f, 1e-4f);
    Step(5);
    EXPECT_NEAR(t->LocalPosition().x, 0.5f, 1e-4f);
    EXPECT_NEAR(t->LocalPosition().y, 1.0f, 1e-4f);
    EXPECT_NEAR(t->LocalPosition().z, 0.5f, 1e-4f);
}

TEST_F(SequenceBuildingTest, CallbacksAndIntervalsGoAtTheEndTheStartOrAPosition) {
    // Before the last segment, "end" lies at 0.1 s, "start" at 0 and "middle" at 0.05 s. The
    // prepended 0.2 s interval shifts all three, the inserted one too, to 0.3, 0.2 and 0.25 s.
    // Those are frames 15, 10 and, since 12.5 falls between two frames, 13.
    Add(R"({"$type": "IntervalTweenSequenceSegment", "_Operation": "AppendInterval", "_Interval": 0.1})");
    Callback("end", "Append");
    Callback("start", "Prepend");
    Callback("middle", "Insert", 0.05f);
    Add(R"({"$type": "IntervalTweenSequenceSegment", "_Operation": "PrependInterval", "_Interval": 0.2})");
    controller->Play();
    EXPECT_FLOAT_EQ(controller->CurrentSequence().Duration(), 0.3f);
    Step(20);
    EXPECT_THAT(ran, ElementsAre(Pair("end", 15), Pair("middle", 13), Pair("start", 10)));
}

TEST_F(SequenceBuildingTest, ASubSequenceIsAddedEvenWhenEmpty) {
    Move("X", 0.2f, "Append");
    // With no segments and no operation given, this still appends a sequence of zero length at 0.2
    // s. If it were skipped, Y would join X at 0 and y would already be 1 after ten frames.
    Add(R"({"$type": "SubSequenceTweenSequenceSegment"})");
    Move("Y", 0.2f, "Join"); // with the empty sequence at 0.2, not with the move at 0
    controller->Play();
    Step(10);
    EXPECT_EQ(t->LocalPosition(), Vector3(1, 0, 0));
    Step(10);
    EXPECT_EQ(t->LocalPosition(), Vector3(1, 1, 0));
}

TEST_F(SequenceBuildingTest, ASubSequenceBuildsItsOwnListInOrder) {
    auto sub = std::make_shared<SubSequenceTweenSequenceSegment>();
    sub->SetOperation(ABaseTweenSequenceSegment::AdditionOperation::Prepend);
    Move("X", 0.1f, "Append");
    Move("Y", 0.1f, "Append");
    // Move can only fill the controller's list, so X and Y are made there, copied into the
    // sub-sequence and cleared before Z is added.
    sub->Segments() = controller->Segments();
    controller->Segments().clear();
    Move("Z", 0.1f, "Append");
    // Added after Z but prepended as a block, so the order in time is X, Y, Z, with 0.1 s each.
    // Inside the block X and Y keep their own order.
    controller->Segments().push_back(sub);
    controller->Play();
    Step(5);
    EXPECT_EQ(t->LocalPosition(), Vector3(1, 0, 0));
    Step(5);
    EXPECT_EQ(t->LocalPosition(), Vector3(1, 1, 0));
    Step(5);
    EXPECT_EQ(t->LocalPosition(), Vector3(1, 1, 1));
}

TEST_F(SequenceBuildingTest, AnOperationOutsideItsListIsOutOfRangeAndLeavesNoSequence) {
    Move("X", 0.1f, "Append");
    // The valid move comes first, so the bad operation is met when the build has already begun.
    // The checks below then show that neither the sequence nor the move's tween stays active.
    Add(R"({"$type": "TweenSequenceSegment", "_Operation": 4,
            "_ObjectAction": {"$type": "TransformLocalMoveYTweenAction"}})");
    dynamic_cast<TweenSequenceSegment&>(*controller->Segments().back()).SetTarget(t);
    EXPECT_THROW(controller->Play(), std::out_of_range);
    EXPECT_FALSE(controller->CurrentSequence().IsActive());
    EXPECT_EQ(platform::tween::Tweens::ActiveCount(), 0u);

    // These lists are shorter than the one above: 3 is already outside for callbacks and 2 for
    // intervals. Each pass replaces the whole list, so the error can only come from the segment
    // under test.
    for (const char* json : {R"({"$type": "CallbackTweenSequenceSegment", "_Operation": 3})",
                             R"({"$type": "IntervalTweenSequenceSegment", "_Operation": 2})"}) {
        controller->Segments() = {ReadSegment(json)};
        EXPECT_THROW(controller->Play(), std::out_of_range) << json;
        EXPECT_EQ(platform::tween::Tweens::ActiveCount(), 0u);
    }
}

TEST_F(SequenceBuildingTest, SummariesNameTheOperation) {
    struct Case {
        const char* json;
        const char* summary;
    };
    // A missing operation reads as Append. The position is shown only for Insert and without
    // trailing zeros, so 2 gives "2s". Sub-sequences add the word Sequence at the end.
    const Case cases[] = {
        {R"({"$type": "TweenSequenceSegment"})", "Append"},
        {R"({"$type": "TweenSequenceSegment", "_Operation": "Join"})", "Join"},
        {R"({"$type": "TweenPresetSequenceSegment", "_Operation": "Insert", "_InsertionPosition": 0.5})",
         "Insert (0.5s)"},
        {R"({"$type": "SubSequenceTweenSequenceSegment", "_Operation": "Prepend"})", "Prepend Sequence"},
        {R"({"$type": "SubSequenceTweenSequenceSegment", "_Operation": "Insert", "_InsertionPosition": 2})",
         "Insert (2s) Sequence"},
    };
    for (const Case& c : cases) {
        auto segment = ReadSegment(c.json);
        EXPECT_EQ(dynamic_cast<ABaseTweenSequenceSegment&>(*segment).ToString(), c.summary);
    }
    auto context = ReadContextSegment(R"({"$type": "ContextSubSequenceTweenSequenceSegment"})");
    EXPECT_EQ(dynamic_cast<ABaseTweenSequenceSegment&>(*context).ToString(), "Append Sequence");
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
