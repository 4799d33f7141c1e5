// The grade ladder of the enchant window as a plain type: its entries and base total, and where token
// totals stand on it, the item's own threshold and a total beyond the last grade included.
#include "equipment/windows/EnchantmentHelper.h"

#include "equipment/items/ItemInstance.h"
#include "equipment/items/ItemRarityDefinition.h"

#include "tests/engine/EngineTest.h"

#include "engine/assets/Asset.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class EnchantmentHelperTest : public engine::test::EngineTest {
protected:
    // Grades given out of order: 2 costs 20, 1 costs 10, 3 costs 30 (cumulative 10, 30, 60); the base
    // value 5 is not part of any total here.
    EnchantmentHelperTest() {
        rarity = engine::Asset::CreateInstance<ItemRarityDefinition>();
        rarity->baseExpTokenValue = 5;
        rarity->maxLevel = 10;
        rarity->gradeDefinitions = {{2, 20}, {1, 10}, {3, 30}};
    }
    EnchantmentHelper Helper(int grade, int extra = 0) const {
        InventorySystem::ItemInstance item(nullptr, rarity, 1, grade);
        item.SetExtraExpTokens(extra);
        return EnchantmentHelper(item);
    }

    std::shared_ptr<ItemRarityDefinition> rarity;
};

TEST_F(EnchantmentHelperTest, TheLadderStartsAtZeroAndRunsSortedWithSumsAndTheBaseTotalLeavesTheRaritysValueOut) {
    const EnchantmentHelper helper = Helper(1, 4);
    const std::vector<GradeHelpItem>& grades = helper.Grades();
    ASSERT_EQ(grades.size(), 4u);
    const int expected[4][3] = {{0, 0, 0}, {1, 10, 10}, {2, 20, 30}, {3, 30, 60}};
    for (std::size_t i = 0; i < grades.size(); ++i) {
        EXPECT_EQ(grades[i].Grade, expected[i][0]) << i;
        EXPECT_EQ(grades[i].NeededTokens, expected[i][1]) << i;
        EXPECT_EQ(grades[i].CumulativeNeededTokens, expected[i][2]) << i;
    }
    EXPECT_EQ(helper.BaseTotalExpTokens(), 14) << "4 extra and grade 1's 10";
    EXPECT_EQ(helper.CurrentTotalTokens(), 14);
}

TEST_F(EnchantmentHelperTest, AStateTellsTheStepBeingFilledAndTheGradeReached) {
    struct Case {
        int grade;
        float total;
        float totalFill, progress;
        int need, next, reached;
    };
    const std::vector<Case> cases = {
        {0, 0, 0.0f, 0, 10, 1, 0}, // nothing gathered: no full bar
        {0, 5, 0.5f, 5, 10, 1, 0},
        {0, 10, 1.0f, 10, 10, 1, 1}, // grade 1 exactly: full bar
        {1, 10, 1.0f, 0, 20, 2, 1},  // the item's own threshold: nothing towards grade 2
        {1, 40, 2.0f + 10.0f / 30.0f, 10, 30, 3, 2},
        {1, 60, 3.0f, 30, 30, 3, 3},
        {1, 70, 3.0f + 10.0f / 30.0f, 40, 30, 3, 3}, // beyond the last grade: 10 over the need
        {0, -1, 0.0f, 0, 10, 0, -1},
    };
    for (const Case& c : cases) {
        const TokenState state = Helper(c.grade).GetState(c.total);
        SCOPED_TRACE(testing::Message() << "grade " << c.grade << ", total " << c.total);
        EXPECT_FLOAT_EQ(state.TotalFill, c.totalFill);
        EXPECT_FLOAT_EQ(state.CurrentProgress, c.progress);
        EXPECT_EQ(state.NextNeededValue, c.need);
        EXPECT_EQ(state.NextGrade, c.next);
        EXPECT_EQ(state.CurrentGrade(), c.reached);
    }
    EXPECT_FLOAT_EQ(Helper(0).GetState(5).CurrentFill(), 0.5f);
    EXPECT_FLOAT_EQ(Helper(1).GetState(10).CurrentFill(), 0.0f);
}

TEST_F(EnchantmentHelperTest, TheSelectionAddsToTheBaseAndTokensCanBeAddedUntilTheLastThreshold) {
    EnchantmentHelper helper = Helper(1, 4);
    helper.SetCurrentSelectedTokens(45);
    EXPECT_EQ(helper.CurrentTotalTokens(), 59);
    EXPECT_TRUE(helper.CanAddTokens());
    EXPECT_EQ(helper.GetCurrentState().CurrentGrade(), 2);
    helper.SetCurrentSelectedTokens(46);
    EXPECT_FALSE(helper.CanAddTokens());
    EXPECT_EQ(helper.GetCurrentState().CurrentGrade(), 3);
}

TEST_F(EnchantmentHelperTest, ARarityWithoutGradesHasNoStepToFill) {
    rarity->gradeDefinitions.clear();
    const EnchantmentHelper helper = Helper(0);
    EXPECT_FALSE(helper.CanAddTokens());
    const TokenState state = helper.GetState(12);
    EXPECT_EQ(state.NextNeededValue, 0);
    EXPECT_EQ(state.NextGrade, 0);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
