#include "tests/engine/EngineTest.h"

#include "engine/routines/Routine.h"
#include "engine/routines/RoutineFrames.h"
#include "engine/routines/RoutineScheduler.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine::test {
namespace QUARNIS_FILE_SCOPE {

class RoutineFrameReuse : public EngineTest {
protected:
    Recorder* host = nullptr;
    RoutineFrameReuse() { host = AddRecorder(SceneObject::Create("host"), "H"); }

    // Records where its frame holds a local, then waits one frame.
    static Routine Marked(std::vector<const void*>& places) {
        int local = 0;
        places.push_back(&local);
        co_await NextFrame{};
    }
};

TEST_F(RoutineFrameReuse, ARoutineStartedAfterAnotherEndedTakesItsFrame) {
    std::vector<const void*> places;
    host->StartRoutine(Marked(places));
    driver.Run(2);
    ASSERT_EQ(RoutineScheduler::Count(), 0u);
    host->StartRoutine(Marked(places));
    driver.Run(2);
    ASSERT_EQ(places.size(), 2u);
    EXPECT_EQ(places[0], places[1]);
}

TEST_F(RoutineFrameReuse, RoutinesRunningTogetherHaveFramesOfTheirOwn) {
    std::vector<const void*> places;
    host->StartRoutine(Marked(places));
    host->StartRoutine(Marked(places));
    ASSERT_EQ(places.size(), 2u);
    EXPECT_NE(places[0], places[1]);
    driver.Run(2);
    EXPECT_EQ(RoutineScheduler::Count(), 0u);
}

TEST(RoutineFrames, ABlockGivenBackIsTakenAgainBySizesOfItsClass) {
    struct Case {
        std::size_t given;
        std::size_t taken;
        bool same;
    };
    const Case cases[] = {
        {100, 100, true},
        {100, 128, true}, // one class of 64 bytes
        {100, 129, false},
        {RoutineFrames::kLargestPooled, RoutineFrames::kLargestPooled, true},
    };
    for (const Case& c : cases) {
        void* block = RoutineFrames::Take(c.given);
        const std::size_t keptBefore = RoutineFrames::Kept(c.given);
        RoutineFrames::Give(block, c.given);
        EXPECT_EQ(RoutineFrames::Kept(c.given), keptBefore + 1) << c.given;
        void* again = RoutineFrames::Take(c.taken);
        EXPECT_EQ(again == block, c.same) << c.given << " then " << c.taken;
        RoutineFrames::Give(again, c.taken);
    }
}

TEST(RoutineFrames, LargeFramesAndBlocksBeyondTheCapGoToTheHeap) {
    const std::size_t large = RoutineFrames::kLargestPooled + 1;
    RoutineFrames::Give(RoutineFrames::Take(large), large);
    EXPECT_EQ(RoutineFrames::Kept(large), 0u);

    const std::size_t size = 1000;
    std::vector<void*> blocks;
    for (std::size_t i = 0; i < RoutineFrames::kKeptPerClass + 8; ++i) blocks.push_back(RoutineFrames::Take(size));
    for (void* block : blocks) RoutineFrames::Give(block, size);
    EXPECT_EQ(RoutineFrames::Kept(size), RoutineFrames::kKeptPerClass);
}

// A list found empty makes as many blocks as are out: taking 1,000 blocks reaches the heap about ten
// times, not a thousand, and every take in between is a new high served from the list.
TEST(RoutineFrames, ANewHighAfterABatchIsServedFromTheList) {
    const std::size_t size = 700;
    std::vector<void*> blocks;
    while (RoutineFrames::Kept(size) > 0) blocks.push_back(RoutineFrames::Take(size));
    const std::size_t startOut = RoutineFrames::Out(size);
    int batches = 0;
    for (std::size_t i = 0; i < 1000; ++i) {
        const std::size_t out = RoutineFrames::Out(size);
        const std::size_t kept = RoutineFrames::Kept(size);
        blocks.push_back(RoutineFrames::Take(size));
        if (kept == 0) {
            ++batches;
            // The blocks made beside the one taken wait in the list.
            EXPECT_EQ(RoutineFrames::Kept(size), std::max<std::size_t>(out, 1) - 1) << "at " << out;
        } else {
            EXPECT_EQ(RoutineFrames::Kept(size), kept - 1) << "at " << out;
        }
        EXPECT_EQ(RoutineFrames::Out(size), out + 1);
    }
    EXPECT_LE(batches, 11) << "from " << startOut << " out";
    for (void* block : blocks) RoutineFrames::Give(block, size);
    EXPECT_EQ(RoutineFrames::Out(size), 0u);
}

// Past the cap a batch makes no more than the list may keep, and what comes back beyond it is freed.
TEST(RoutineFrames, BatchesAndBlocksGivenBackKeepNoMoreThanTheCap) {
    const std::size_t size = 1500;
    std::vector<void*> blocks;
    std::size_t mostKept = 0;
    for (std::size_t i = 0; i < 3 * RoutineFrames::kKeptPerClass; ++i) {
        blocks.push_back(RoutineFrames::Take(size));
        mostKept = std::max(mostKept, RoutineFrames::Kept(size));
    }
    EXPECT_EQ(mostKept, RoutineFrames::kKeptPerClass - 1);
    for (void* block : blocks) RoutineFrames::Give(block, size);
    EXPECT_EQ(RoutineFrames::Kept(size), RoutineFrames::kKeptPerClass);
    EXPECT_EQ(RoutineFrames::Out(size), 0u);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace engine::test
