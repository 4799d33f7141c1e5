#include "tests/engine/EngineTest.h"

#include "engine/routines/Routine.h"
#include "engine/routines/RoutineFrames.h"
#include "engine/routines/RoutineScheduler.h"

#include <cstddef>
#include <vector>

namespace engine::test {
namespace {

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

} // namespace
} // namespace engine::test
