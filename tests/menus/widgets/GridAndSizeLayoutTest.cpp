/*
 * Checks layout components by building small canvases in code, running a layout pass and comparing
 * the resulting rectangles with hand-computed numbers. Most tests go through a driver step, while
 * those about failures and logging call the grid's calculation directly to catch what it throws or
 * count what it logs. Positions are measured from the parent's upper left corner with y growing
 * downwards, which lets rows be read from top to bottom. The grid helper appends its children to a
 * shared list, so a test that builds several grids has to clear that list in between.
 */
#include "menus/widgets/FlexibleGridLayout.h"
#include "menus/widgets/RectTransformSizeConstraint.h"
#include "view/layouts/MultilineGroup.h"

#include "tests/engine/ui/UiTest.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using engine::RectTransform;
using engine::SceneObject;
using engine::TextAnchor;
using engine::Vector2;

class GridAndSizeLayoutTest : public engine::test::UiTest {
public:
    // A 300 × 300 grid with `count` children.
    FlexibleGridLayout* NewGrid(int count) {
        SceneObject* grid = Place(NewUiObject("Grid", NewCanvas("Canvas")->GetSceneObject()), {0, 0, 300, 300});
        // The children exist before the layout component is added, so its first pass already sees
        // the full count.
        for (int i = 0; i < count; ++i) cells.push_back(RectOf(NewUiObject("Cell" + std::to_string(i), grid)));
        return grid->AddComponent<FlexibleGridLayout>();
    }
    // The cell's left edge from the grid's left, and its top from the grid's top.
    static Vector2 UpperLeft(const RectTransform* cell) {
        const auto* parent = static_cast<const RectTransform*>(cell->Parent());
        const engine::Rect p = parent->GetRect();
        const engine::Rect c = cell->GetRect();
        const Vector2 local = static_cast<Vector2>(cell->LocalPosition());
        return {local.x + c.x - p.x, p.y + p.height - (local.y + c.y + c.height)};
    }

    std::vector<RectTransform*> cells;
};

// Five children need a 3 × 3 square at least, since 2 × 2 holds four. Width and Height keep three
// columns or three rows and shrink the other count to 5 / 3 rounded up, which is 2. The fixed
// types keep the given count and derive the other one: 5 / 2 rounded up is 3.
TEST_F(GridAndSizeLayoutTest, TheFitTypeChoosesRowsAndColumns) {
    struct Case {
        FitType fit;
        int fixedRows;
        int fixedColumns;
        int rows;
        int columns;
    };
    const Case cases[] = {
        {FitType::Uniform, 0, 0, 3, 3},      {FitType::Width, 0, 0, 2, 3},     {FitType::Height, 0, 0, 3, 2},
        {FitType::FixedColumns, 0, 2, 3, 2}, {FitType::FixedRows, 2, 0, 2, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.fit));
        // Without this, cells[4] would still be the last cell of the first case's grid.
        cells.clear();
        FlexibleGridLayout* grid = NewGrid(5);
        grid->fitType = c.fit;
        grid->rows = c.fixedRows;
        grid->columns = c.fixedColumns;
        grid->expandToFitX = grid->expandToFitY = true;
        driver.Step();
        EXPECT_EQ(grid->rows, c.rows);
        EXPECT_EQ(grid->columns, c.columns);
        EXPECT_FLOAT_EQ(grid->cellWidth, 300.0f / static_cast<float>(c.columns));
        EXPECT_EQ(cells[4]->GetRect().Size(), Vector2(grid->cellWidth, grid->cellHeight));
        // Switches off the whole canvas of this case, so later steps do not lay out its grid
        // again.
        grid->GetSceneObject()->GetTransform()->Parent()->GetSceneObject()->SetActive(false);
    }
}

TEST_F(GridAndSizeLayoutTest, ACentredGridCentresItsPartialRowAndSpacingAndPaddingShrinkTheCells) {
    FlexibleGridLayout* grid = NewGrid(5);
    grid->SetChildAlignment(TextAnchor::UpperCenter);
    driver.Step();
    // Cells of 100: the full first row from the left, the second row's two centred on 150.
    EXPECT_EQ(UpperLeft(cells[0]), Vector2(0, 0));
    EXPECT_EQ(UpperLeft(cells[2]), Vector2(200, 0));
    EXPECT_EQ(UpperLeft(cells[3]), Vector2(50, 100));
    EXPECT_EQ(UpperLeft(cells[4]), Vector2(150, 100));

    grid->SetChildAlignment(TextAnchor::UpperLeft);
    driver.Step();
    // The second row now starts at the left edge instead of at 150 - 2 × 100 / 2 = 50.
    EXPECT_EQ(UpperLeft(cells[3]), Vector2(0, 100));
    EXPECT_EQ(UpperLeft(cells[4]), Vector2(100, 100));

    grid->SetChildAlignment(TextAnchor::UpperRight);
    driver.Step();
    EXPECT_EQ(UpperLeft(cells[4]), Vector2(200, 100));

    grid->spacing = {10, 5};
    // The numbers are left, right, top and bottom: 6 + 4 = 10 goes off the width and 3 + 0 off the
    // height, each shared by three cells.
    grid->SetPadding({6, 4, 3, 0});
    driver.Step();
    // 300 / 3 - 2 × 10 / 3 - 10 / 3 = 90 wide; 300 / 3 - 2 × 5 / 3 - 3 / 3 high (twice the spacing over the count).
    EXPECT_FLOAT_EQ(grid->cellWidth, 90);
    const float height = 100.0f - 10.0f / 3.0f - 1.0f;
    EXPECT_FLOAT_EQ(grid->cellHeight, height);
    // Still aligned right. The row's width counts a spacing after its last cell too, so two cells
    // take 2 × (90 + 10) = 200 and the row starts at 300 - 4 - 200 = 96. The last cell therefore
    // ends at 286, not at 296.
    EXPECT_EQ(UpperLeft(cells[3]), Vector2(300 - 4 - 2 * 100, 3 + height + 5));

    // Centred, a full row still starts at the left padding, one cell and spacing apart.
    grid->SetChildAlignment(TextAnchor::UpperCenter);
    driver.Step();
    EXPECT_EQ(UpperLeft(cells[0]).x, 6);
    // The third cell ends at 206 + 90 = 296, which leaves exactly the right padding of 4.
    EXPECT_EQ(UpperLeft(cells[2]).x, 6 + 2 * 100);
}

TEST_F(GridAndSizeLayoutTest, MiddleOrLowerAlignmentsFailAtTheFirstChildAndBadAnchorsAreOutOfRange) {
    for (TextAnchor anchor : {TextAnchor::MiddleLeft, TextAnchor::LowerRight}) {
        cells.clear();
        FlexibleGridLayout* grid = NewGrid(2);
        grid->SetChildAlignment(anchor);
        // Taken before the calculation, to show that the failure comes before the first child is
        // moved.
        const Vector2 before = UpperLeft(cells[0]);
        EXPECT_THROW(grid->CalculateLayoutInputHorizontal(), std::logic_error);
        EXPECT_EQ(UpperLeft(cells[0]), before);
        // Keeps the grid that cannot be laid out from taking part in later layout passes.
        grid->GetSceneObject()->SetActive(false);
    }
    EXPECT_THROW(FlexibleGridLayout::ToHorizontal(static_cast<TextAnchor>(9)), std::out_of_range);
    EXPECT_THROW(FlexibleGridLayout::ToVertical(static_cast<TextAnchor>(-1)), std::out_of_range);
    // The conversion itself accepts lower anchors. It is the placing of children that refuses
    // them.
    EXPECT_EQ(FlexibleGridLayout::ToVertical(TextAnchor::LowerCenter),
              FlexibleGridLayout::VerticalAlignmentOptions::Lower);
}

TEST_F(GridAndSizeLayoutTest, NoChildrenOrAFixedCountBelowOnePlacesNothingAndLogsOnce) {
    FlexibleGridLayout* empty = NewGrid(0);
    empty->fitType = FitType::Uniform;
    // With no children the uniform count is zero rows, so the calculation must end before it
    // divides by that count.
    EXPECT_NO_THROW(empty->CalculateLayoutInputHorizontal());
    EXPECT_EQ(empty->rows, 0);

    cells.clear();
    FlexibleGridLayout* grid = NewGrid(3);
    // The column count is left at its default, which is below one and so invalid for this fit
    // type.
    grid->fitType = FitType::FixedColumns;
    const Vector2 before = cells[1]->GetRect().Size();
    engine::LogCapture log;
    grid->CalculateLayoutInputHorizontal();
    // The second call meets the same bad count and must stay silent, or a layout that runs
    // repeatedly would flood the log.
    grid->CalculateLayoutInputHorizontal();
    EXPECT_EQ(log.Count("FlexibleGridLayout: columns must be at least 1"), 1u);
    EXPECT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(cells[1]->GetRect().Size(), before);
}

TEST_F(GridAndSizeLayoutTest, ASizeConstraintCopiesItsSizeToEachControlledElementWhenItChanges) {
    SceneObject* canvas = NewCanvas("Canvas")->GetSceneObject();
    SceneObject* source = NewUiObject("Source", canvas);
    auto* constraint = source->AddComponent<RectTransformSizeConstraint>();
    RectTransform* stretched = RectOf(Stretch(NewUiObject("Stretched", canvas), {}, {}));
    RectTransform* plain = RectOf(NewUiObject("Plain", canvas));
    // The null entry stands for an empty slot in the list and has to be skipped.
    constraint->controlledRectTransforms = {stretched, plain, nullptr};
    // No frame is stepped before the checks, so the copy has to happen within the size change
    // itself.
    RectOf(source)->SetSizeDelta({120, 80});
    EXPECT_EQ(plain->GetRect().Size(), Vector2(120, 80));
    // A stretched element's size delta is relative to its parent, so copying the source's delta
    // alone would give the wrong size here.
    EXPECT_EQ(stretched->GetRect().Size(), Vector2(120, 80));
    RectOf(source)->SetSizeDelta({30, 40});
    EXPECT_EQ(plain->GetRect().Size(), Vector2(30, 40));
}

TEST_F(GridAndSizeLayoutTest, MultilineRowsThatAreRowLayoutsPlaceTheItemsMovedIntoThem) {
    SceneObject* canvas = NewCanvas("Canvas")->GetSceneObject();
    SceneObject* object = NewUiObject("Group", canvas);
    auto* group = object->AddComponent<MultilineGroup>();
    group->_Root = RectOf(NewUiObject("Root", object));
    for (int r = 0; r < 3; ++r) {
        SceneObject* row = Place(NewUiObject("Row" + std::to_string(r), object), {0, 0, 400, 50});
        auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
        // Without forced expansion the 40-wide items stay packed from the left instead of
        // spreading over the 400 of the row.
        layout->SetChildForceExpandWidth(false);
        group->groups.emplace_back(row->GetTransform());
    }
    std::vector<RectTransform*> items;
    for (int i = 1; i <= 9; ++i) {
        items.push_back(RectOf(NewUiObject(std::to_string(i), group->Root()->GetSceneObject())));
        items.back()->SetSizeDelta({40, 40});
    }
    // This moves the items from the root into the rows. The step after it lets each row's own
    // layout place them, so the order matters.
    group->UpdateItemPositions();
    driver.Step();
    // Lines 4, 3, 2: the third row holds 9 then 8, one after the other from the left.
    EXPECT_EQ(items[8]->Parent(), group->groups[2].Get());
    EXPECT_EQ(UpperLeft(items[8]).x, 0);
    EXPECT_EQ(UpperLeft(items[7]).x, 40);
    // Item 4 is the fourth in the first row, at 3 × 40, and item 7 the third in the second row, at
    // 2 × 40. These two rows run in ascending order, unlike the third.
    EXPECT_EQ(UpperLeft(items[3]).x, 120);
    EXPECT_EQ(UpperLeft(items[6]).x, 80);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
