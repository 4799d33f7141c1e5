/*
 * Checks the two pure calculations behind the after-level window: the profile experience a run
 * earns and the room count it shows. Both take plain values, so no scene or service is needed.
 */
#include "runs/ui/AfterLevelProgress.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

TEST(AfterLevelProgressTest, ProfileExperienceFollowsHowFarTheRunGot) {
    struct Case {
        RunResultType result;
        int expForWorldStart;
        int currentStage;
        int levelCount;
        int gained;
    };
    // A completed run earns three times the start experience, while a death earns 1 + stage /
    // count times it. Tripling the largest int must stop at that largest int instead of wrapping
    // to a negative gain.
    const Case cases[] = {
        {RunResultType::Completed, 100, 20, 20, 300},
        {RunResultType::Completed, 100, 0, 20, 300}, // a completed world ignores the room
        {RunResultType::Died, 100, 5, 20, 125},      // (5 / 20 + 1) x 100
        {RunResultType::Died, 100, 0, 20, 100},
        {RunResultType::Died, 10, 1, 4, 12},   // 12.5 rounds to the even 12
        {RunResultType::Died, 10, 3, 4, 18},   // 17.5 rounds to the even 18
        {RunResultType::Died, 7, 1, 3, 9},     // 9.33 rounds down
        {RunResultType::Died, 100, 3, 0, 100}, // a flow without rooms: no share
        {RunResultType::Completed, std::numeric_limits<int>::max(), 0, 1, std::numeric_limits<int>::max()},
    };
    for (const Case& c : cases) {
        // The trace names the inputs of a failing row, since every row fails at the same line.
        SCOPED_TRACE(std::to_string(c.currentStage) + "/" + std::to_string(c.levelCount) + " of " +
                     std::to_string(c.expForWorldStart));
        EXPECT_EQ(
            AfterLevelProgress::ProfileExperienceGained(c.result, c.expForWorldStart, c.currentStage, c.levelCount),
            c.gained);
    }
}

// The count is capped at the flow's own: stage 21 of 20 still reads 20.
TEST(AfterLevelProgressTest, RoomsReachedNeverPassTheFlowsLastRoom) {
    EXPECT_EQ(AfterLevelProgress::RoomsReached(20, 5), 5);
    EXPECT_EQ(AfterLevelProgress::RoomsReached(20, 20), 20);
    EXPECT_EQ(AfterLevelProgress::RoomsReached(20, 21), 20); // a completed world
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
