#include "menus/canvasmesh/InspectorAttributes.h"
#include "menus/canvasmesh/EnhancedGroupAttributes.h"

#include <gtest/gtest.h>

namespace quarnis::Vanto::External::InspectorExtensions::test {
namespace QUARNIS_FILE_SCOPE {

TEST(InspectorAttributesTest, DefaultsAreThoseTheInspectorExpects) {
    struct Case {
        const char* what;
        double got;
        double want;
    };
    const EnhancedDictionaryAttribute dictionary;
    const EnhancedPreviewFieldAttribute preview;
    EnhancedTableListAttribute table;
    const EnhancedValueDropdownAttribute dropdown;
    const Case cases[] = {
        {"dictionary key column", static_cast<double>(dictionary.KeyColumnWidth), 130},
        {"preview height", static_cast<double>(preview.Height), 60},
        {"preview on the right", static_cast<double>(preview.Alignment == PreviewFieldAlignment::Right), 1},
        {"table min column", static_cast<double>(table.DefaultMinColumnWidth), 40},
        {"table scroll view", static_cast<double>(table.DrawScrollView), 1},
        {"table min height", static_cast<double>(table.MinScrollViewHeight), 350},
        {"table padding", static_cast<double>(table.CellPadding), 2},
        {"dropdown search after", static_cast<double>(dropdown.NumberOfItemsBeforeEnablingSearch), 10},
        {"dropdown for list elements", static_cast<double>(dropdown.DrawDropdownForListElements), 1},
        {"dropdown copies values", static_cast<double>(dropdown.CopyValues), 1},
        {"explorer absolute", static_cast<double>(ShowOpenInExplorerAttribute{}.IsAbsolutePath), 1},
        {"get component local",
         static_cast<double>(ShowGetComponentAttribute{}.TargetPlace == GetComponentTargetPlace::Local), 1},
        {"pink red", static_cast<double>(InspectorColors::Pink[0]), 1},
        {"blue green", static_cast<double>(InspectorColors::Blue[1]), 0.26f},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.got, c.want, 1e-6) << c.what;
    EXPECT_EQ(dictionary.KeyLabel, "Key");
    EXPECT_EQ(dictionary.ValueLabel, "Value");
    EXPECT_EQ(EnhancedFoldoutGroupAttribute().GroupName, "_DefaultFoldoutGroup");
    table.MaxScrollViewHeight = 500;
    EXPECT_EQ(table.ScrollViewHeight(), 350) << "the smaller";
    table.SetScrollViewHeight(200);
    EXPECT_EQ(table.MinScrollViewHeight, 200);
    EXPECT_EQ(table.MaxScrollViewHeight, 200);
}

TEST(InspectorAttributesTest, MergingTwoBoxGroupsSharesLabelCentringColourAndTheLargerSpaces) {
    EnhancedBoxGroupAttribute mine("G", true, false);
    EnhancedBoxGroupAttribute incoming("G", false, true);
    mine.SpaceBefore = 4;
    incoming.SpaceBefore = 2;
    incoming.SpaceAfter = 8;
    mine.Colour.DefaultColor = std::array<float, 4>{1, 0, 0, 1};
    incoming.Colour.Color = "TintOf";
    mine.CombineValuesWith(incoming);
    for (const auto* g : {&mine, &incoming}) {
        EXPECT_FALSE(g->ShowLabel) << "shown only when both show it";
        EXPECT_TRUE(g->CenterLabel) << "centred when either centres it";
        EXPECT_EQ(g->SpaceBefore, 4);
        EXPECT_EQ(g->SpaceAfter, 8);
        EXPECT_EQ(g->Colour.Color, "TintOf") << "the incoming colour wins";
        EXPECT_FALSE(g->Colour.DefaultColor.has_value());
    }

    EnhancedBoxGroupAttribute coloured("H");
    EnhancedBoxGroupAttribute plain("H");
    coloured.Colour.DefaultColor = std::array<float, 4>{0, 1, 0, 1};
    coloured.CombineValuesWith(plain);
    EXPECT_TRUE(plain.Colour.HasColorDefined()) << "a colour on one side is shared";
}

TEST(InspectorAttributesTest, MergingFoldoutsSharesTheExpandedStateDefinedOnEitherSide) {
    EnhancedFoldoutGroupAttribute mine("F", true);
    EnhancedFoldoutGroupAttribute incoming("F");
    mine.CombineValuesWith(incoming);
    EXPECT_EQ(incoming.Expanded, true);
    EnhancedFoldoutGroupAttribute closed("F", false);
    mine.CombineValuesWith(closed);
    EXPECT_EQ(mine.Expanded, false) << "the incoming one when both define it";
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::Vanto::External::InspectorExtensions::test
