/*
 * Checks the integer arithmetic of a range split into intervals: reading and setting the first
 * interval, cutting to a new scale and stretching in proportion. It then checks that level
 * definitions, which build on such a range, compare and hash by their variant.
 */
#include "runs/levels/DynamicRange.h"
#include "runs/levels/LevelFlowRecords.h"

#include "runs/levels/LevelVariantSO.h"

#include "engine/assets/Asset.h"
#include "engine/math/Vector2Int.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using engine::Vector2Int;

TEST(DynamicRangeTest, TheFirstIntervalIsTheBoundsWhenThereIsNone) {
    DynamicRange range(10);
    // Emptied by hand so that the case holds whatever the constructor puts in.
    range.dispersions.clear();
    EXPECT_EQ(range.Dispersion(), Vector2Int(0, 10));
    range.SetDispersion({2, 4});
    // Setting the first interval of an empty list adds it, while the bounds stay at 0 and 10.
    EXPECT_EQ(range.dispersions, (std::vector<Vector2Int>{{2, 4}}));
    EXPECT_EQ(range.Min(), 0);
    EXPECT_EQ(range.Max(), 10);
}

TEST(DynamicRangeTest, TheAuthoringEditsCutAndScaleTheIntervals) {
    const struct {
        const char* edit;
        int value;
        std::vector<Vector2Int> before;
        std::vector<Vector2Int> after;
    } cases[] = {
        // Cut: maxes above the new scale come down to it, mins below 0 come up to 0.
        {"update", 6, {{-2, 3}, {4, 9}}, {{0, 3}, {4, 6}}},
        // Scale from 10 to 5 (floors), then cut.
        {"stretch", 5, {{0, 3}, {5, 10}}, {{0, 1}, {2, 5}}},
        // From 10 to 25: 3 * 2.5 = 7.5 floors to 7.
        {"stretch", 25, {{3, 10}}, {{7, 25}}},
    };
    // In the stretch to 5 the factor is 0.5: 3 becomes 1.5 and floors to 1, 5 becomes 2.5 and
    // floors to 2, 10 becomes 5.
    for (const auto& c : cases) {
        DynamicRange range(10);
        range.dispersions = c.before;
        if (std::string(c.edit) == "update")
            range.UpdateDispersion(c.value);
        else
            range.StretchTo(c.value);
        EXPECT_EQ(range.dispersions, c.after) << c.edit << " " << c.value;
        EXPECT_EQ(range.rangeBounds, Vector2Int(0, c.value));
    }
}

// An old scale of 0 gives no ratio to multiply by, so the interval is just cut: -1 rises to 0 and
// 4 drops to 3.
TEST(DynamicRangeTest, StretchingFromAnEmptyScaleOnlyCuts) {
    DynamicRange range(0);
    range.dispersions = {{-1, 4}};
    range.StretchTo(3);
    EXPECT_EQ(range.dispersions, (std::vector<Vector2Int>{{0, 3}}));
}

TEST(DynamicRangeTest, LevelDefinitionsAreTheSameByTheirVariantAndReadItsRating) {
    auto variant = engine::Asset::CreateInstance<LevelVariantSO>();
    variant->roomDifficultyRating = RoomDifficultyRating::MediumHard;
    const LevelDefinition early(10, variant);
    LevelDefinition late(20, variant);
    late.dispersions = {{15, 20}};
    EXPECT_TRUE(early == late) << "the intervals do not count";
    // Equal definitions must hash alike, or hashed containers would treat them as different keys.
    EXPECT_EQ(early.GetHashCode(), late.GetHashCode());
    EXPECT_FALSE(early == LevelDefinition(10, engine::Asset::CreateInstance<LevelVariantSO>()));
    EXPECT_EQ(early.FlowRoomDifficultyRating(), RoomDifficultyRating::MediumHard);

    // A null variant is allowed and gives hash 0 and rating None.
    const LevelDefinition none(10, nullptr);
    EXPECT_EQ(none.GetHashCode(), 0u);
    EXPECT_EQ(none.FlowRoomDifficultyRating(), RoomDifficultyRating::None);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
