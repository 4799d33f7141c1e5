// Rarities: token values of the grade table, the order with a missing rarity, colours and the coloured
// name.
#include "equipment/items/ItemRarityDefinition.h"

#include "tests/engine/EngineTest.h"

#include "engine/assets/Asset.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using ItemRarityDefinitionTest = engine::test::EngineTest;

// Builds a rarity from the three values these tests vary. The grades are taken by value and moved
// in, so a braced list can be passed directly.
std::shared_ptr<ItemRarityDefinition> Rarity(int compare, int base, std::vector<GradeDefinitionItem> grades) {
    auto rarity = engine::Asset::CreateInstance<ItemRarityDefinition>();
    rarity->compareValue = compare;
    rarity->baseExpTokenValue = base;
    rarity->gradeDefinitions = std::move(grades);
    return rarity;
}

TEST_F(ItemRarityDefinitionTest, TokenValuesAddTheIncrementsOfTheGradesReached) {
    // Listed out of order: every entry is examined.
    const auto rarity = Rarity(0, 5, {{2, 20}, {1, 10}, {3, 30}});
    // The base value 5 counts at every grade, and each grade reached adds its increment: grade 0
    // gives 5, grade 1 gives 5 + 10 = 15, grade 2 gives 5 + 10 + 20 = 35.
    EXPECT_EQ(rarity->GetExpTokenValue(0), 5);
    EXPECT_EQ(rarity->GetExpTokenValue(1), 15);
    EXPECT_EQ(rarity->GetExpTokenValue(2), 35);
    // The total takes all the entries: 5 + 10 + 20 + 30 = 65.
    EXPECT_EQ(rarity->GetTotalExpTokenValue(), 65);
    EXPECT_EQ(rarity->MaxGrade(), 3);
    int price = 0;
    // The price of a grade is its own increment, 30 for grade 3, without the base or the lower
    // grades. For a grade not in the table the call returns false and overwrites the output with
    // -1, so a caller can't rely on the earlier value surviving.
    EXPECT_TRUE(rarity->TryGetExpTokenPrice(3, price));
    EXPECT_EQ(price, 30);
    EXPECT_FALSE(rarity->TryGetExpTokenPrice(4, price));
    EXPECT_EQ(price, -1);
    EXPECT_EQ(Rarity(0, 5, {})->MaxGrade(), 0);
}

TEST_F(ItemRarityDefinitionTest, TheOrderFollowsTheCompareValuesAndAMissingRarityIsBelowEvery) {
    // Two rarities share the compare value 4 but are separate objects, which separates order from
    // identity: CompareTo gives 0 for them, while Equals below is false.
    const auto low = Rarity(1, 0, {}), high = Rarity(4, 0, {}), twin = Rarity(4, 0, {});
    EXPECT_EQ(low->CompareTo(nullptr), 1);
    EXPECT_EQ(low->CompareTo(low.get()), 0);
    EXPECT_EQ(low->CompareTo(high.get()), -1);
    EXPECT_EQ(high->CompareTo(twin.get()), 0);
    EXPECT_TRUE(*low >= nullptr);
    EXPECT_TRUE(*low > nullptr);
    EXPECT_FALSE(*low < nullptr);
    EXPECT_FALSE(*low <= nullptr);
    EXPECT_TRUE(*low < *high);
    EXPECT_FALSE(*high < *twin);
    EXPECT_TRUE(*high > *low);
    EXPECT_FALSE(*high > *twin);
    EXPECT_TRUE(*high >= *twin);
    EXPECT_FALSE(*low >= *high);
    EXPECT_TRUE(*high <= *twin);
    EXPECT_FALSE(*high <= *low);
    EXPECT_TRUE(high->Equals(high.get()));
    EXPECT_FALSE(high->Equals(twin.get()));

    // The sort is stable: equal compare values keep their list order.
    std::vector<std::shared_ptr<ItemRarityDefinition>> sorted = {twin, low, high};
    ItemRarityDefinition::StableSort(sorted);
    // The vectors compare by pointer, so twin (4) standing before high (4), as in the input, is
    // what shows the stability.
    EXPECT_EQ(sorted, (std::vector<std::shared_ptr<ItemRarityDefinition>>{low, twin, high}));
}

TEST_F(ItemRarityDefinitionTest, ColoursAreChosenByTypeAndAnyOtherTypeIsRefusedNamingIt) {
    const auto rarity = Rarity(0, 0, {});
    rarity->defaultColorDefault = {0.1f, 0.2f, 0.3f, 1};
    rarity->lightTextColorDefault = {1, 0, 0, 1};
    rarity->darkTextColorDefault = {0, 0, 1, 1};
    // Each of the three colours is told apart by one channel: green 0.2, red 1 or blue 1.
    EXPECT_EQ(rarity->GetColor(ColorType::Default).g, 0.2f);
    EXPECT_EQ(rarity->GetColor(ColorType::TextLight).r, 1.0f);
    EXPECT_EQ(rarity->GetColor(ColorType::TextDark).b, 1.0f);
    try {
        // The value 3 lies outside the three types used above, and the call must throw. If it
        // returns, FAIL on the next line ends the test.
        rarity->GetColor(static_cast<ColorType>(3));
        FAIL() << "no error";
    } catch (const std::out_of_range& error) {
        EXPECT_NE(std::string(error.what()).find("colorType"), std::string::npos) << error.what();
    }
    rarity->nameLocalizedDefault = platform::localisation::LocalizedString("Rarity/Red");
    // The tag holds the light text colour {1, 0, 0, 1}, written as FF0000 without its alpha. The
    // expected name goes through the same ToString call, so the check doesn't depend on a
    // translation of the term.
    EXPECT_EQ(rarity->RichColorNameLocalized(), "<color=#FF0000>" + rarity->NameLocalized().ToString() + "</color>");
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
