/*
 * Drives normal run starts through the level manager and checks their effect on the chest slots
 * and the saved drop count. A start passed false fills the lowest free slot and counts one drop,
 * while a start passed true changes neither.
 */
#include "meta/timedchests/TimedChestsManager.h"

#include "tests/meta/timedchests/TimedChestsFixture.h"
#include "tests/runs/run/RunServiceFixture.h"

#include "runs/run/GameLevelManager.h"

#include "meta/records/TimedChestsSO.h"

#include <gtest/gtest.h>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class ClassicRunChestTest : public TimedChestsOn<RunServiceFixture> {};

TEST_F(ClassicRunChestTest, AFreshClassicStartPutsTheLaddersChestIntoTheFirstSlotAResumedOneDropsNone) {
    StartWorlds({5});
    StartView();
    StartChests();
    // The slots are added in reverse, so the first chest landing at position 0 shows that position
    // decides, not creation order.
    ChestSlotController* second = AddSlot(1);
    ChestSlotController* first = AddSlot(0);
    levels->StartNormalRun(false);
    EXPECT_EQ(InSlot(first), "Novice");
    EXPECT_TRUE(first->HasNewChest());
    EXPECT_EQ(Save().NumTimedChestsDropped(), 1);

    levels->StartNormalRun(true);
    EXPECT_TRUE(second->IsEmpty());
    EXPECT_EQ(Save().NumTimedChestsDropped(), 1);

    levels->StartNormalRun(false);
    EXPECT_EQ(InSlot(second), "Novice");
    EXPECT_EQ(Save().NumTimedChestsDropped(), 2);
    // Both slots full: the next start drops nothing and counts nothing.
    levels->StartNormalRun(false);
    EXPECT_EQ(Save().NumTimedChestsDropped(), 2);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
