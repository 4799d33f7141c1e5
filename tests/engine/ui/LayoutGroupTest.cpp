/*
 * Checks where rows and columns put their children and when they do it again. Tests build a row
 * with NewRow, change the group or its children, step the driver so the pending layout runs, and
 * then read positions measured from the upper left. Changes mark a group and the next step clears
 * the mark, so IsMarked and the rebuild count show whether work was really needed.
 */
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiTest.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine::test {
namespace QUARNIS_FILE_SCOPE {

class LayoutGroupTest : public UiTest {
public:
    // A 300 × 100 row under an overlay canvas, with children of 40 × 20.
    HorizontalLayoutGroup* NewRow(int children) {
        // Each call builds a new canvas, so rows made in a loop do not disturb each other.
        Canvas* canvas = NewCanvas("Canvas");
        SceneObject* row = Place(NewUiObject("Row", canvas->GetSceneObject()), {0, 0, 300, 100});
        for (int i = 0; i < children; ++i) {
            SceneObject* child = NewUiObject("Item", row);
            RectOf(child)->SetSizeDelta({40, 20});
            items.push_back(RectOf(child));
        }
        auto* group = row->AddComponent<HorizontalLayoutGroup>();
        // Expansion is off so that spare width and height stay free and alignment or flexible
        // sizes decide what happens to them.
        group->SetChildForceExpandWidth(false);
        group->SetChildForceExpandHeight(false);
        return group;
    }
    // The children in layout order. NewRow appends, so a test that calls it again must clear the
    // list first to keep indices 0 and 1 on the newest row.
    std::vector<RectTransform*> items;
};

TEST_F(LayoutGroupTest, ARowPlacesItsChildrenByPaddingSpacingAndAlignment) {
    struct Case {
        TextAnchor alignment;
        float firstX;
        float y;
    };
    // Two children of 40 with spacing 10 take 90 of the 300 - 10 - 20 inner width; 20 of 100 - 5 - 15 in height.
    const Case cases[] = {
        {TextAnchor::UpperLeft, 10, 5},   {TextAnchor::UpperCenter, 100, 5}, {TextAnchor::UpperRight, 190, 5},
        {TextAnchor::MiddleLeft, 10, 35}, {TextAnchor::LowerRight, 190, 65},
    };
    // Across, 270 - 90 = 180 is spare: centre starts at 10 + 90 = 100 and right at 10 + 180 = 190.
    // Down, 80 - 20 = 60 is spare: middle is 5 + 30 = 35 and lower 5 + 60 = 65.
    for (const Case& c : cases) {
        items.clear();
        HorizontalLayoutGroup* row = NewRow(2);
        // The order is left, right, top, bottom.
        row->SetPadding({10, 20, 5, 15});
        row->SetSpacing(10);
        row->SetChildAlignment(c.alignment);
        driver.Step();
        SCOPED_TRACE(static_cast<int>(c.alignment));
        EXPECT_EQ(FromUpperLeft(items[0]), Rect(c.firstX, c.y, 40, 20));
        // The second child follows by one width and one spacing, 40 + 10.
        EXPECT_EQ(FromUpperLeft(items[1]), Rect(c.firstX + 50, c.y, 40, 20));
    }
}

TEST_F(LayoutGroupTest, AControllingRowGivesChildrenTheirPreferredSizesAndSharesTheRestByFlexibleSize) {
    HorizontalLayoutGroup* row = NewRow(3);
    // A controlling row replaces the children's own 40 x 20 with what their layout elements ask
    // for.
    row->SetChildControlWidth(true);
    row->SetChildControlHeight(true);
    auto* first = items[0]->GetSceneObject()->AddComponent<LayoutElement>();
    first->SetPreferredWidth(100);
    auto* second = items[1]->GetSceneObject()->AddComponent<LayoutElement>();
    second->SetPreferredWidth(50);
    second->SetFlexibleWidth(1);
    second->SetMinHeight(30);
    // An ignored child is neither resized nor counted in the row's totals.
    items[2]->GetSceneObject()->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
    driver.Step();
    // The height is 0 because this element names no height and the row does not expand its
    // children.
    EXPECT_EQ(FromUpperLeft(items[0]), Rect(0, 0, 100, 0));
    // The free 150 goes to the only flexible child.
    EXPECT_EQ(FromUpperLeft(items[1]), Rect(100, 0, 200, 30));
    EXPECT_EQ(items[2]->GetRect().Size(), Vector2(40, 20));
    // Axis 0 is the width, where children add up: 100 + 50. Axis 1 is the height, where the
    // tallest minimum counts.
    EXPECT_FLOAT_EQ(row->TotalPreferredSize(0), 150);
    EXPECT_FLOAT_EQ(row->TotalMinSize(1), 30);
}

TEST_F(LayoutGroupTest, AddingActivatingOrResizingAChildLaysTheRowOutAgainAndASteadyFrameLaysOutNothing) {
    HorizontalLayoutGroup* row = NewRow(2);
    // Works off the mark left by building the row, so the count below starts from a settled state.
    driver.Step();
    EXPECT_FALSE(row->IsMarked());
    const std::size_t before = LayoutRebuilder::RebuildCount();
    driver.Step();
    driver.Step();
    EXPECT_EQ(LayoutRebuilder::RebuildCount(), before);

    // Switching a child off marks the row at once, but the others move only in the next step.
    items[0]->GetSceneObject()->SetActive(false);
    EXPECT_TRUE(row->IsMarked());
    driver.Step();
    EXPECT_EQ(FromUpperLeft(items[1]).x, 0);

    items[0]->GetSceneObject()->SetActive(true);
    items[0]->SetSizeDelta({70, 20});
    driver.Step();
    // No spacing is set, so the second child starts right at the first one's new width; the third
    // then lands at 70 + 40 = 110.
    EXPECT_EQ(FromUpperLeft(items[1]).x, 70);

    SceneObject* third = NewUiObject("Third", row->GetSceneObject());
    RectOf(third)->SetSizeDelta({10, 10});
    driver.Step();
    EXPECT_EQ(FromUpperLeft(RectOf(third)).x, 110);
}

// A size tweened frame by frame (a slot that grows as it comes in) is laid out each frame; setting
// what it already holds marks nothing.
TEST_F(LayoutGroupTest, ChangingAChildsLayoutSizesLaysTheRowOutAgainInTheNextFrame) {
    HorizontalLayoutGroup* row = NewRow(2);
    row->SetChildControlWidth(true);
    auto* first = items[0]->GetSceneObject()->AddComponent<LayoutElement>();
    first->SetPreferredWidth(2);
    driver.Step();
    // The second child has no layout element, so its x is simply the width given to the first.
    ASSERT_EQ(FromUpperLeft(items[1]).x, 2);

    first->SetPreferredWidth(120);
    EXPECT_TRUE(row->IsMarked());
    driver.Step();
    EXPECT_EQ(FromUpperLeft(items[0]).width, 120);
    EXPECT_EQ(FromUpperLeft(items[1]).x, 120);

    // A minimum above the preferred 120 wins, so the child becomes 150 wide.
    first->SetMinWidth(150);
    driver.Step();
    EXPECT_EQ(FromUpperLeft(items[1]).x, 150);

    first->SetIgnoreLayout(true);
    driver.Step();
    EXPECT_EQ(FromUpperLeft(items[1]).x, 0);

    // Both setters get the values already held; marking here would cost a layout in every frame of
    // a finished tween.
    first->SetIgnoreLayout(true);
    first->SetMinWidth(150);
    EXPECT_FALSE(row->IsMarked());
}

TEST_F(LayoutGroupTest, AColumnInARowIsLaidOutFirstSoTheRowReadsItsSize) {
    HorizontalLayoutGroup* row = NewRow(1);
    row->SetChildControlWidth(true);
    SceneObject* column = NewUiObject("Column", row->GetSceneObject());
    auto* inner = column->AddComponent<VerticalLayoutGroup>();
    inner->SetPadding({7, 8, 0, 0});
    SceneObject* leaf = NewUiObject("Leaf", column);
    leaf->AddComponent<LayoutElement>()->SetPreferredWidth(60);
    // Without expansion the column reports no flexible width, so the row keeps its spare 225
    // instead of handing it over.
    inner->SetChildControlWidth(true);
    inner->SetChildForceExpandWidth(false);
    driver.Step();
    // The column asks for 60 + 15 and nothing flexible; the row's first child asks for nothing.
    EXPECT_EQ(FromUpperLeft(RectOf(column)).width, 75);
    // The left padding of 7 sets x. Neither group controls heights, so column and leaf keep the
    // default height of 100.
    EXPECT_EQ(FromUpperLeft(RectOf(leaf)), Rect(7, 0, 60, 100));
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace engine::test
