/*
 * Tests the queue that answers path requests in later frames, and the seeker that keeps one
 * request of its own at a time. A request returns an id at once; a driver step then runs the
 * search and hands the path to a callback, which notes the cost. The path goes back to the pool
 * after the callback unless someone claimed it there. The tests compare the recorded costs, which
 * show both what was answered and in which order.
 */
#include "platform/pathfinding/PathRequests.h"
#include "platform/pathfinding/Seeker.h"
#include "tests/platform/pathfinding/PathfindingTest.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform::pathfinding::test {
namespace QUARNIS_FILE_SCOPE {

// Records each answer: its cost, or -1 for a failed path.
struct Answers {
    std::vector<int> costs;
    Path* kept = nullptr;
    bool keep = false;

    // The callback is a plain function with a context pointer, so the Answers object must outlive
    // any request still pending with it.
    static void Record(void* context, Path& path) {
        auto* self = static_cast<Answers*>(context);
        self->costs.push_back(path.Error() ? -1 : path.Cost());
        if (self->keep) {
            // The claim has to be made here, inside the callback; afterwards an unclaimed path is
            // already back in the pool.
            path.Claim();
            self->kept = &path;
        }
    }
    PathCallback Callback() { return {&Answers::Record, this}; }
};

class PathRequestsTest : public PathfindingTest {
protected:
    // The centre of node (x, y), so the nearest node is never in doubt and costs are whole steps.
    engine::Vector3 At(int x, int y) const { return {x + 0.5f, y + 0.5f, 0}; }
};

TEST_F(PathRequestsTest, ARequestIsAnsweredInALaterFrameNeverWithinTheCall) {
    graph->Scan();
    Answers answers;
    const PathRequests::Id id = PathRequests::RequestPath(At(0, 0), At(3, 0), answers.Callback());
    EXPECT_TRUE(answers.costs.empty());
    EXPECT_TRUE(PathRequests::IsPending(id));
    driver.Step();
    EXPECT_EQ(answers.costs, std::vector<int>{3000});
    EXPECT_FALSE(PathRequests::IsPending(id));
    EXPECT_EQ(Path::InUse(), 0u); // nobody kept it: back in the pool
}

TEST_F(PathRequestsTest, AWallAcrossTheGridAnswersAFailedPathAndSoDoesAMissingGraph) {
    Answers answers;
    // A missing graph does not make the request throw; it is queued and answered as a failed path
    // in the next step.
    PathRequests::RequestPath(At(0, 0), At(9, 0), answers.Callback()); // no graph scanned yet
    driver.Step();
    Wall(5, 5, 0, 9);
    graph->Scan();
    PathRequests::RequestPath(At(0, 0), At(9, 0), answers.Callback());
    driver.Step();
    EXPECT_EQ(answers.costs, (std::vector<int>{-1, -1}));
}

TEST_F(PathRequestsTest, ASeekersSecondRequestCancelsItsFirstAndCancelDropsIt) {
    graph->Scan();
    Answers first;
    Answers second;
    Answers free;
    Seeker seeker;
    seeker.StartPath(At(0, 0), At(1, 0), first.Callback());
    PathRequests::RequestRandomPath(At(0, 0), 2000, free.Callback()); // no seeker: nothing cancels it
    // The first request is dropped without an answer, not answered as failed, so its callback
    // never runs.
    seeker.StartPath(At(0, 0), At(2, 0), second.Callback());
    EXPECT_FALSE(seeker.IsDone());
    driver.Step();
    EXPECT_TRUE(first.costs.empty());
    EXPECT_EQ(second.costs, std::vector<int>{2000});
    ASSERT_EQ(free.costs.size(), 1u);
    EXPECT_GE(free.costs[0], 2000);

    seeker.StartPath(At(0, 0), At(2, 0), second.Callback());
    seeker.Cancel();
    EXPECT_TRUE(seeker.IsDone());
    driver.Run(2);
    // Still the one answer from before: the cancelled request added none.
    EXPECT_EQ(second.costs.size(), 1u);
    EXPECT_EQ(PathRequests::PendingCount(), 0);
}

TEST_F(PathRequestsTest, ABudgetSpreadsSearchesOverFramesOldestFirst) {
    graph->Scan();
    PathRequests::SetBudget(2);
    Answers answers;
    // Targets one step further each time give costs 1000 to 5000, so the list of costs also shows
    // the order of the answers. With two searches a frame, the five take three frames: 2, 2 and 1.
    for (int x = 1; x <= 5; ++x) PathRequests::RequestPath(At(0, 0), At(x, 0), answers.Callback());
    driver.Step();
    EXPECT_EQ(answers.costs, (std::vector<int>{1000, 2000}));
    driver.Run(2);
    EXPECT_EQ(answers.costs, (std::vector<int>{1000, 2000, 3000, 4000, 5000}));
    EXPECT_THROW(PathRequests::SetBudget(0), std::invalid_argument);
}

TEST_F(PathRequestsTest, APathClaimedTwiceIsPooledOnlyAfterBothRelease) {
    graph->Scan();
    Answers answers;
    answers.keep = true;
    PathRequests::RequestPath(At(0, 0), At(3, 3), answers.Callback());
    driver.Step();
    ASSERT_NE(answers.kept, nullptr);
    Path& path = *answers.kept;
    // Added to the claim made in the callback. The first release leaves the path and its nodes in
    // place, the second returns it to the pool, and a third has no claim left to give up and
    // throws.
    path.Claim(); // a second holder
    EXPECT_EQ(path.Claims(), 2);
    path.Release();
    EXPECT_EQ(Path::InUse(), 1u);
    EXPECT_FALSE(path.Nodes().empty());
    path.Release();
    EXPECT_EQ(Path::InUse(), 0u);
    EXPECT_THROW(path.Release(), std::logic_error);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace platform::pathfinding::test
