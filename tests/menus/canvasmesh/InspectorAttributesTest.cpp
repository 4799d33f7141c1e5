/*
 * Checks the plain data held by a set of inspector attributes: their defaults, the colour palette,
 * and which field each constructor or setter fills. Most tests list their cases in a table and
 * compare them in a loop, with a label that names the failing row. The last two merge pairs of
 * group attributes, where the call may change both sides, so they look at the argument as well as
 * the object it was called on.
 */
#include "menus/canvasmesh/ColoredRectAttribute.h"
#include "menus/canvasmesh/EnhancedDictionaryAttribute.h"
#include "menus/canvasmesh/EnhancedGroupAttributes.h"
#include "menus/canvasmesh/EnhancedInlineEditorAttribute.h"
#include "menus/canvasmesh/EnhancedPreviewFieldAttribute.h"
#include "menus/canvasmesh/EnhancedTableListAttribute.h"
#include "menus/canvasmesh/EnhancedValueDropdownAttribute.h"
#include "menus/canvasmesh/ExchangeableScriptTypeAttribute.h"
#include "menus/canvasmesh/GUIBackgroundColorAttribute.h"
#include "menus/canvasmesh/InspectorColors.h"
#include "menus/canvasmesh/ShowGetComponentAttribute.h"
#include "menus/canvasmesh/ShowOpenInExplorerAttribute.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <typeindex>
#include <typeinfo>

namespace quarnis::Vanto::External::InspectorExtensions::test {
namespace QUARNIS_FILE_SCOPE {

TEST(InspectorAttributesTest, DefaultsAreThoseTheInspectorExpects) {
    // Numbers, flags and enum comparisons are all turned into double so that they fit one table; a
    // flag or a matching enum reads as 1. The string defaults don't fit and are checked after the
    // loop.
    struct Case {
        const char* what;
        double got;
        double want;
    };
    const EnhancedDictionaryAttribute dictionary;
    const EnhancedPreviewFieldAttribute preview;
    const EnhancedTableListAttribute table;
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
    };
    for (const Case& c : cases) EXPECT_NEAR(c.got, c.want, 1e-6) << c.what;
    EXPECT_EQ(dictionary.KeyLabel, "Key");
    EXPECT_EQ(dictionary.ValueLabel, "Value");
    EXPECT_EQ(EnhancedFoldoutGroupAttribute().GroupName, "_DefaultFoldoutGroup");
}

TEST(InspectorAttributesTest, ThePaletteIsTheInspectorsNamedColoursAllOpaque) {
    struct Case {
        const char* name;
        InspectorColors::Rgba got;
        float r, g, b;
    };
    const Case cases[] = {
        {"Red", InspectorColors::Red, 0.9f, 0.05f, 0.05f},
        {"Orange", InspectorColors::Orange, 0.9f, 0.45f, 0.05f},
        {"Yellow", InspectorColors::Yellow, 1.0f, 1.0f, 0.0f},
        {"Lime", InspectorColors::Lime, 0.65f, 0.9f, 0.05f},
        {"Green", InspectorColors::Green, 0.29f, 0.9f, 0.05f},
        {"Cyan", InspectorColors::Cyan, 0.0f, 1.0f, 0.75f},
        {"Aqua", InspectorColors::Aqua, 0.05f, 0.75f, 0.9f},
        {"Blue", InspectorColors::Blue, 0.05f, 0.26f, 0.9f},
        {"Purple", InspectorColors::Purple, 0.65f, 0.15f, 1.0f},
        {"Magenta", InspectorColors::Magenta, 0.95f, 0.05f, 0.85f},
        {"Pink", InspectorColors::Pink, 1.0f, 0.0f, 0.5f},
    };
    for (const Case& c : cases) {
        // The table holds no alpha, so the fourth value is fixed at 1 here, and a colour that
        // isn't opaque fails.
        const InspectorColors::Rgba want{c.r, c.g, c.b, 1.0f};
        // The comparison is exact, without a tolerance, so the palette must be written with the
        // same float values as the table.
        EXPECT_EQ(c.got, want) << c.name;
    }
}

TEST(InspectorAttributesTest, TheScrollViewHeightReadsTheSmallerAndSetsBoth) {
    struct Case {
        int min, max, read;
    };
    // The smaller bound is read whichever field holds it: 350 and 500 give 350, 350 and 100 give
    // 100. Zero and negative bounds get no special meaning: 350 and 0 give 0, -5 and 10 give -5.
    const Case cases[] = {{350, 500, 350}, {350, 100, 100}, {350, 0, 0}, {-5, 10, -5}};
    for (const Case& c : cases) {
        EnhancedTableListAttribute table;
        table.MinScrollViewHeight = c.min;
        table.MaxScrollViewHeight = c.max;
        EXPECT_EQ(table.ScrollViewHeight(), c.read) << c.min << ", " << c.max;
        // Adding 7 asks for a height other than the one just read, so a setter that does nothing
        // can't pass. For 350 and 500 both bounds become 357.
        table.SetScrollViewHeight(c.read + 7);
        EXPECT_EQ(table.MinScrollViewHeight, c.read + 7);
        EXPECT_EQ(table.MaxScrollViewHeight, c.read + 7);
    }
}

TEST(InspectorAttributesTest, AStateGivenEvenAsFalseIsRecordedAsGiven) {
    EnhancedDictionaryAttribute dictionary;
    EnhancedInlineEditorAttribute inlineEditor;
    EnhancedTableListAttribute table;
    struct Case {
        const char* what;
        bool hasBefore;
        bool hasAfter;
        bool valueAfter;
    };
    // These are read before the setters run, because the table below is filled afterwards and
    // would see only the later state.
    const bool dictionaryBefore = dictionary.ExpandedHasValue();
    const bool inlineBefore = inlineEditor.HasDefinedExpanded();
    const bool pagingBefore = table.ShowPagingHasValue();
    // False is the telling value: the flag reads false afterwards, so only the separate has-value
    // query can tell a given false from a state never given.
    dictionary.SetExpanded(false);
    inlineEditor.SetExpanded(false);
    table.SetShowPaging(false);
    const Case cases[] = {
        {"dictionary expanded", dictionaryBefore, dictionary.ExpandedHasValue(), dictionary.Expanded()},
        {"inline editor expanded", inlineBefore, inlineEditor.HasDefinedExpanded(), inlineEditor.Expanded()},
        {"table paging", pagingBefore, table.ShowPagingHasValue(), table.ShowPaging()},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(c.hasBefore) << c.what;
        EXPECT_TRUE(c.hasAfter) << c.what;
        EXPECT_FALSE(c.valueAfter) << c.what;
    }
}

TEST(InspectorAttributesTest, AColourOrAMemberNameIsStoredWhereTheInspectorLooksForIt) {
    struct Case {
        const char* what;
        // An attribute holds either a colour here or a member name in getColor. The one not given
        // stays empty: no value for the colour, an empty string for the name.
        std::optional<InspectorColors::Rgba> color;
        std::string getColor;
        std::optional<InspectorColors::Rgba> wantColor;
        const char* wantGetColor;
    };
    // Each attribute is built in three ways: from a palette colour, from four separate channels,
    // and from the name of a member.
    const ColoredRectAttribute rectByColour(InspectorColors::Lime);
    const ColoredRectAttribute rectByParts(0.1f, 0.2f, 0.3f, 0.4f);
    const ColoredRectAttribute rectByMember("TintOf");
    const GUIBackgroundColorAttribute backgroundByColour(InspectorColors::Aqua);
    const GUIBackgroundColorAttribute backgroundByParts(0.5f, 0.6f, 0.7f, 0.8f);
    const GUIBackgroundColorAttribute backgroundByMember("BackgroundOf");
    const Case cases[] = {
        {"rect colour", rectByColour.Color, rectByColour.GetColor, InspectorColors::Lime, ""},
        {"rect parts", rectByParts.Color, rectByParts.GetColor, InspectorColors::Rgba{0.1f, 0.2f, 0.3f, 0.4f}, ""},
        {"rect member", rectByMember.Color, rectByMember.GetColor, std::nullopt, "TintOf"},
        {"background colour", backgroundByColour.Color, backgroundByColour.GetColor, InspectorColors::Aqua, ""},
        {"background parts", backgroundByParts.Color, backgroundByParts.GetColor,
         InspectorColors::Rgba{0.5f, 0.6f, 0.7f, 0.8f}, ""},
        {"background member", backgroundByMember.Color, backgroundByMember.GetColor, std::nullopt, "BackgroundOf"},
    };
    for (const Case& c : cases) {
        // Both sides are optional, so a row that expects nullopt passes only if no colour is
        // stored; black or a clear colour would fail.
        EXPECT_EQ(c.color, c.wantColor) << c.what;
        EXPECT_EQ(c.getColor, c.wantGetColor) << c.what;
    }
}

TEST(InspectorAttributesTest, AnExchangeableTypeComesFromATypeOrFromTheMemberThatGivesIt) {
    struct Case {
        const char* what;
        ExchangeableScriptTypeAttribute attribute;
        std::optional<std::type_index> baseType;
        const char* baseTypeGetter;
        const char* customTypesGetter;
    };
    // One string argument fills BaseTypeGetter, while the same kind of string followed by true
    // fills CustomTypesGetter. A type given directly leaves both names empty.
    const Case cases[] = {
        {"a type", ExchangeableScriptTypeAttribute(typeid(float)), typeid(float), "", ""},
        {"a base type getter", ExchangeableScriptTypeAttribute("BaseOf"), std::nullopt, "BaseOf", ""},
        {"a list of types", ExchangeableScriptTypeAttribute("TypesOf", true), std::nullopt, "", "TypesOf"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.attribute.BaseType, c.baseType) << c.what;
        EXPECT_EQ(c.attribute.BaseTypeGetter, c.baseTypeGetter) << c.what;
        EXPECT_EQ(c.attribute.CustomTypesGetter, c.customTypesGetter) << c.what;
    }
}

TEST(InspectorAttributesTest, MergingTwoBoxGroupsSharesLabelCentringColourAndTheLargerSpaces) {
    // The two groups get opposite flags, so the merged label and centring can't come from simply
    // keeping both sides as they were.
    EnhancedBoxGroupAttribute mine("G", true, false);
    EnhancedBoxGroupAttribute incoming("G", false, true);
    // SpaceBefore is set on both sides and becomes the larger, max(4, 2) = 4. SpaceAfter is set
    // only on the incoming side, whose 8 has to reach the other.
    mine.SpaceBefore = 4;
    incoming.SpaceBefore = 2;
    incoming.SpaceAfter = 8;
    // One side has a fixed colour and the other a member name, so the two compete. The incoming
    // one replaces the whole colour, and the fixed value is gone from both sides afterwards.
    mine.Colour.DefaultColor = std::array<float, 4>{1, 0, 0, 1};
    incoming.Colour.Color = "TintOf";
    mine.CombineValuesWith(incoming);
    // Both sides must end up the same: the merge writes to its argument too. Pointers are used so
    // that the loop looks at the objects themselves, not at copies.
    for (const auto* g : {&mine, &incoming}) {
        EXPECT_FALSE(g->ShowLabel) << "shown only when both show it";
        EXPECT_TRUE(g->CenterLabel) << "centred when either centres it";
        EXPECT_EQ(g->SpaceBefore, 4);
        EXPECT_EQ(g->SpaceAfter, 8);
        EXPECT_EQ(g->Colour.Color, "TintOf") << "the incoming colour wins";
        EXPECT_FALSE(g->Colour.DefaultColor.has_value());
    }

    // The opposite case: the incoming group has no colour. It must receive the one from the group
    // the call is made on, so the incoming side wins only when it has a colour to give.
    EnhancedBoxGroupAttribute coloured("H");
    EnhancedBoxGroupAttribute plain("H");
    coloured.Colour.DefaultColor = std::array<float, 4>{0, 1, 0, 1};
    coloured.CombineValuesWith(plain);
    EXPECT_TRUE(plain.Colour.HasColorDefined()) << "a colour on one side is shared";
}

TEST(InspectorAttributesTest, MergingFoldoutsSharesTheExpandedStateDefinedOnEitherSide) {
    EnhancedFoldoutGroupAttribute mine("F", true);
    EnhancedFoldoutGroupAttribute incoming("F");
    // Only the first group states whether it is expanded, so its true has to travel to the
    // argument.
    mine.CombineValuesWith(incoming);
    EXPECT_EQ(incoming.Expanded, true);
    EnhancedFoldoutGroupAttribute closed("F", false);
    // The first group still holds true from before, so now both sides have a state. The incoming
    // false replaces it, which also shows that a given false counts as defined.
    mine.CombineValuesWith(closed);
    EXPECT_EQ(mine.Expanded, false) << "the incoming one when both define it";
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::Vanto::External::InspectorExtensions::test
