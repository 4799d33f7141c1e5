/*
 * Checks the handlers that run at the end of a frame, after the routines that wait for that
 * moment. Add() appends a handler and returns an id, by which Remove() and SetAsleep() find it;
 * both return false once it is gone. A driver.Step() makes one pass over the list, and handlers
 * may change the list from within: one added waits for the next pass, and one removed before its
 * turn is not called.
 */
#include "tests/engine/EngineTest.h"

#include "engine/core/EndOfFrameHandlers.h"
#include "engine/core/Log.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine::test {
namespace QUARNIS_FILE_SCOPE {

class EndOfFrame : public EngineTest {};

TEST_F(EndOfFrame, HandlersRunAfterEndOfFrameRoutinesByTheListRule) {
    Recorder* host = AddRecorder(SceneObject::Create("host"), "H");
    SceneObject* owner = SceneObject::Create("owner");
    log.clear();
    auto waitForEnd = [](EventLog& events) -> Routine {
        co_await engine::EndOfFrame{};
        events.push_back("routine");
    };
    host->StartRoutine(waitForEnd(log));
    // Declared before the first handler, which captures it by reference, and filled in later,
    // because the handler to be removed must stand after the one that removes it.
    EndOfFrameHandlers::Id second = 0;
    EndOfFrameHandlers::Add([&] {
        log.push_back("first");
        EndOfFrameHandlers::Remove(second);
        EndOfFrameHandlers::Add([&] { log.push_back("added"); });
    });
    second = EndOfFrameHandlers::Add([&] { log.push_back("second"); });
    EndOfFrameHandlers::Add([&] { log.push_back("owned"); }, owner);
    driver.Step();
    EXPECT_EQ(Only("routine"), (EventLog{"routine"}));
    // With "second" removed and "added" put off, the pass calls "first" and then "owned", which is
    // therefore the last entry of the frame.
    EXPECT_EQ(log.back(), "owned");
    EXPECT_TRUE(Only("second").empty());
    EXPECT_TRUE(Only("added").empty());

    // The handler was added with this object as its owner, so the destruction takes it out of the
    // list without a call to Remove().
    Object::DestroyImmediate(owner);
    log.clear();
    driver.Step();
    EXPECT_EQ(Only("first"), (EventLog{"first"}));
    // One entry and not two: "first" runs again in this pass and adds another such handler, which
    // again has to wait for the next pass.
    EXPECT_EQ(Only("added"), (EventLog{"added"}));
    EXPECT_TRUE(Only("owned").empty());
}

TEST_F(EndOfFrame, CountLeavesOutRemovedHandlersEvenDuringThePass) {
    // Counts are compared with this start value, so handlers that are there already do not matter.
    const std::size_t before = EndOfFrameHandlers::Count();
    const EndOfFrameHandlers::Id a = EndOfFrameHandlers::Add([] {});
    EndOfFrameHandlers::Id b = 0;
    std::size_t seenInPass = 0;
    b = EndOfFrameHandlers::Add([&] {
        EndOfFrameHandlers::Remove(b);
        // The handler has just removed itself and is still running. The count must drop at once,
        // from before + 2 to before + 1, although its entry cannot be freed until the pass is
        // over.
        seenInPass = EndOfFrameHandlers::Count();
    });
    EXPECT_EQ(EndOfFrameHandlers::Count(), before + 2);
    driver.Step();
    EXPECT_EQ(seenInPass, before + 1);
    EXPECT_EQ(EndOfFrameHandlers::Count(), before + 1);
    EXPECT_TRUE(EndOfFrameHandlers::Remove(a));
    EXPECT_FALSE(EndOfFrameHandlers::Remove(a));
    EXPECT_EQ(EndOfFrameHandlers::Count(), before);
}

TEST_F(EndOfFrame, AFailingHandlerIsLoggedAndTheOthersRun) {
    LogCapture capture;
    int ran = 0;
    EndOfFrameHandlers::Add([] { throw std::runtime_error("handler failed"); });
    EndOfFrameHandlers::Add([&] { ++ran; });
    driver.Run(2);
    EXPECT_EQ(ran, 2);
    // Two frames give two messages, so a handler that throws stays in the list and is called
    // again.
    EXPECT_EQ(capture.Count("handler failed"), 2u);
}

// A removed handler is let go of, with what it holds: at once outside the pass, after the pass within it.
TEST_F(EndOfFrame, ARemovedHandlerLetsGoOfWhatItHolds) {
    auto held = std::make_shared<int>(0);
    const std::weak_ptr<int> removedOutside = held;
    const EndOfFrameHandlers::Id first = EndOfFrameHandlers::Add([held] {});
    auto alsoHeld = std::make_shared<int>(1);
    const std::weak_ptr<int> removedInside = alsoHeld;
    const EndOfFrameHandlers::Id second = EndOfFrameHandlers::Add([alsoHeld] {});
    // Stands after the handler that it removes, which has therefore already run in this pass when
    // it is taken out.
    EndOfFrameHandlers::Add([second] { EndOfFrameHandlers::Remove(second); });
    // From here on the handlers hold the only shared pointers, so each weak pointer expires just
    // when its handler is let go.
    held.reset();
    alsoHeld.reset();
    EXPECT_TRUE(EndOfFrameHandlers::Remove(first));
    EXPECT_TRUE(removedOutside.expired());
    EXPECT_FALSE(removedInside.expired());
    driver.Step();
    EXPECT_TRUE(removedInside.expired());
    EXPECT_FALSE(EndOfFrameHandlers::Remove(second));
    // The handler left is the third one, which did the removing.
    EXPECT_EQ(EndOfFrameHandlers::Count(), 1u);
}

// A sleeping handler keeps its place: woken again it runs where it was added. Woken during the pass, one
// later in the order runs in that pass, one earlier in the next.
TEST_F(EndOfFrame, ASleepingHandlerIsPassedOverAndKeepsItsPlace) {
    const std::size_t before = EndOfFrameHandlers::Count();
    std::vector<std::string> ran;
    EndOfFrameHandlers::Id a = 0;
    EndOfFrameHandlers::Id c = 0;
    a = EndOfFrameHandlers::Add([&] { ran.push_back("a"); });
    const EndOfFrameHandlers::Id b = EndOfFrameHandlers::Add([&] {
        ran.push_back("b");
        // Wakes both sleepers in mid-pass. The place of a has gone by, so it waits for the next
        // frame; c is still ahead and runs now, which gives b, c.
        EndOfFrameHandlers::SetAsleep(a, false);
        EndOfFrameHandlers::SetAsleep(c, false);
    });
    c = EndOfFrameHandlers::Add([&] { ran.push_back("c"); });
    EXPECT_TRUE(EndOfFrameHandlers::SetAsleep(a, true));
    EXPECT_TRUE(EndOfFrameHandlers::SetAsleep(c, true));
    EXPECT_EQ(EndOfFrameHandlers::Count(), before + 3);
    driver.Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"b", "c"}));

    ran.clear();
    EXPECT_TRUE(EndOfFrameHandlers::SetAsleep(b, true));
    driver.Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "c"}));

    ran.clear();
    EXPECT_TRUE(EndOfFrameHandlers::SetAsleep(b, false));
    EXPECT_TRUE(EndOfFrameHandlers::Remove(c));
    EXPECT_FALSE(EndOfFrameHandlers::SetAsleep(c, false));
    // An id that no Add() in this test returned is refused in the same way as that of a removed
    // handler.
    EXPECT_FALSE(EndOfFrameHandlers::SetAsleep(c + 100, false));
    driver.Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"}));
}

// Ids are found among many, the first, the last and between removed ones.
TEST_F(EndOfFrame, EveryHandlerOfALongListIsFoundById) {
    std::vector<int> ran;
    std::vector<EndOfFrameHandlers::Id> ids;
    // The number is captured by value, since the loop variable is gone when the handlers run.
    for (int i = 0; i < 9; ++i) ids.push_back(EndOfFrameHandlers::Add([&ran, i] { ran.push_back(i); }));
    // Takes out both ends and two neighbours. With 1, 5 and 7 then put to sleep, 2 and 6 are left
    // to run, while the removed ids must still be refused.
    for (const int i : {0, 3, 4, 8}) EXPECT_TRUE(EndOfFrameHandlers::Remove(ids[i])) << i;
    for (const int i : {1, 5, 7}) EXPECT_TRUE(EndOfFrameHandlers::SetAsleep(ids[i], true)) << i;
    for (const int i : {0, 3, 4, 8}) EXPECT_FALSE(EndOfFrameHandlers::SetAsleep(ids[i], true)) << i;
    driver.Step();
    EXPECT_EQ(ran, (std::vector<int>{2, 6}));
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace engine::test
