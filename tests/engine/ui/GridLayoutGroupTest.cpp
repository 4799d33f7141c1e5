/*
 * Builds grids of empty cells, lets a step or a forced rebuild lay them out, and compares the
 * resulting rectangles with values worked out by hand. NewGrid supplies the grid and stores its
 * cells in items in child order, so an index into items is also a position in the grid.
 * FromUpperLeft gives positions measured from the grid's upper left corner, with y growing
 * downwards. The later tests add a size fitter or an outer layout group, to check that sizes pass
 * between them correctly.
 */
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "tests/engine/ui/UiTest.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine::test {
namespace QUARNIS_FILE_SCOPE {

class GridLayoutGroupTest : public UiTest {
public:
    // A 300 × 400 grid of `children` cells of 80 × 50 under an overlay canvas.
    GridLayoutGroup* NewGrid(int children) {
        Canvas* canvas = NewCanvas("Canvas");
        SceneObject* grid = Place(NewUiObject("Grid", canvas->GetSceneObject()), {0, 0, 300, 400});
        // Cells are appended and never cleared here, so a test that calls NewGrid repeatedly has
        // to empty items first, or its indices point at the cells of an earlier grid.
        for (int i = 0; i < children; ++i) items.push_back(RectOf(NewUiObject("Cell", grid)));
        auto* group = grid->AddComponent<GridLayoutGroup>();
        group->SetCellSize({80, 50});
        return group;
    }

    std::vector<RectTransform*> items;
};

TEST_F(GridLayoutGroupTest, CellsGoLeftToRightThenDownWithSpacingPaddingAndTheirSizeByTheConstraint) {
    struct Case {
        GridLayoutGroup::Constraint constraint;
        // 0 leaves the constraint count untouched, as the flexible case does not need one.
        int count;
        int columns;
        // Expected place of the fifth cell, index 4. With 3 columns it is in row 1, column 1; with
        // 2 columns in row 2, column 0.
        Rect fifth;
    };
    // Padding 10 left, 5 top; spacing 5 × 4. Flexible: (300 - 10 + 5) / 85 gives 3 columns.
    const Case cases[] = {
        {GridLayoutGroup::Constraint::Flexible, 0, 3, {10 + 85, 5 + 54, 80, 50}},
        {GridLayoutGroup::Constraint::FixedColumnCount, 2, 2, {10, 5 + 2 * 54, 80, 50}},
        {GridLayoutGroup::Constraint::FixedRowCount, 2, 3, {10 + 85, 5 + 54, 80, 50}},
    };
    for (const Case& c : cases) {
        items.clear();
        GridLayoutGroup* grid = NewGrid(5);
        // The first value is the left padding and the third the top one.
        grid->SetPadding({10, 0, 5, 0});
        grid->SetSpacing({5, 4});
        grid->SetConstraint(c.constraint);
        if (c.count > 0) grid->SetConstraintCount(c.count);
        driver.Step();
        SCOPED_TRACE(static_cast<int>(c.constraint));
        EXPECT_EQ(grid->Columns(), c.columns);
        EXPECT_EQ(FromUpperLeft(items[0]), Rect(10, 5, 80, 50));
        EXPECT_EQ(FromUpperLeft(items[4]), c.fifth);
        // Axis 1 is the height: top padding, the rows, and one gap fewer than there are rows.
        // Three rows give 5 + 150 + 8 = 163.
        EXPECT_FLOAT_EQ(grid->TotalPreferredSize(1), 5 + 50 * grid->Rows() + 4 * (grid->Rows() - 1));
    }
}

TEST_F(GridLayoutGroupTest, TheCellsAsAWholeSitInTheGroupByTheChildAlignment) {
    GridLayoutGroup* grid = NewGrid(2);
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(2);
    grid->SetChildAlignment(TextAnchor::MiddleCenter);
    driver.Step();
    // Two columns of 80 in 300, one row of 50 in 400.
    EXPECT_EQ(FromUpperLeft(items[0]), Rect(70, 175, 80, 50));
    EXPECT_EQ(FromUpperLeft(items[1]), Rect(150, 175, 80, 50));
}

TEST_F(GridLayoutGroupTest, AFitterGrowsTheGridToItsRowsAndAForcedRebuildDoesItWithinTheCall) {
    GridLayoutGroup* grid = NewGrid(3);
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(2);
    auto* fitter = grid->GetSceneObject()->AddComponent<ContentSizeFitter>();
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    driver.Step();
    // Three cells in two columns need two rows of 50, so the height shrinks from 400 to 100.
    EXPECT_FLOAT_EQ(grid->GetRectTransform()->GetRect().height, 100);
    EXPECT_FLOAT_EQ(grid->GetRectTransform()->GetRect().width, 300) << "unconstrained across";

    for (int i = 0; i < 2; ++i) items.push_back(RectOf(NewUiObject("More", grid->GetSceneObject())));
    // Adding children marks the grid for a later layout; the forced rebuild then does that work
    // without a step.
    EXPECT_TRUE(grid->IsMarked());
    LayoutRebuilder::ForceRebuildLayoutImmediate(grid->GetRectTransform());
    EXPECT_FALSE(grid->IsMarked()) << "the forced rebuild took the mark";
    EXPECT_FLOAT_EQ(grid->GetRectTransform()->GetRect().height, 150);
    // Five cells need three rows, and the fifth starts the last one, 2 × 50 down.
    EXPECT_EQ(FromUpperLeft(items[4]), Rect(0, 100, 80, 50));
}

TEST_F(GridLayoutGroupTest, AForcedRebuildLaysOutTheGroupsHeldFirstAndSkipsInactiveOnes) {
    Canvas* canvas = NewCanvas("Canvas");
    SceneObject* root = Place(NewUiObject("Row", canvas->GetSceneObject()), {0, 0, 300, 100});
    auto* row = root->AddComponent<HorizontalLayoutGroup>();
    // Without this the row would share out its spare width, and the inner grid would not end at
    // its preferred 120.
    row->SetChildForceExpandWidth(false);
    row->SetChildControlWidth(true);
    SceneObject* inner = NewUiObject("Inner", root);
    auto* grid = inner->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({40, 40});
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(3);
    for (int i = 0; i < 3; ++i) NewUiObject("Cell", inner);
    SceneObject* hidden = NewUiObject("Hidden", root);
    hidden->AddComponent<GridLayoutGroup>();
    // An odd size that a layout by the hidden grid would overwrite, so finding it unchanged shows
    // that the inactive group was skipped.
    RectOf(NewUiObject("Cell", hidden))->SetSizeDelta({7, 7});
    hidden->SetActive(false);
    LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(root));
    // The row read the grid's 3 × 40 before it sized it.
    EXPECT_FLOAT_EQ(RectOf(inner)->GetRect().width, 120);
    EXPECT_EQ(RectOf(hidden->GetTransform()->GetChild(0)->GetSceneObject())->GetRect().Size(), Vector2(7, 7));
    // A null root must be accepted; the test passes if the call simply returns.
    LayoutRebuilder::ForceRebuildLayoutImmediate(nullptr);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace engine::test
