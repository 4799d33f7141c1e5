/*
 * Drives a RecyclingScrollList in a small scene and checks which cells exist, where they sit and
 * what the list reports. The fixture gives the list a Source, whose GetCellView picks one of two
 * templates by index, gets a cell for it from the list and stamps the index on that cell. Two
 * listeners record recycled indexes and visible ranges in vectors that the tests read. Each test
 * begins with ReloadData, and the one that changes the source's count reloads again before it
 * looks.
 */
#include "engine/ui/RecyclingScrollList.h"
#include "engine/assets/DescribedTypeOf.h"
#include "engine/ui/IRecyclingScrollListDataSource.h"
#include "engine/ui/RecyclingScrollListCell.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace engine::test {
namespace QUARNIS_FILE_SCOPE {

class ListTestCell : public RecyclingScrollListCell {
public:
    void RefreshCellView() override { ++refreshed; }
    int refreshed = 0;
    int shown = -1;
};

// Cells of 50 units, every fifth of 100 from the tall template; 10 between cells.
class Source : public IRecyclingScrollListDataSource {
public:
    int GetNumberOfCells(RecyclingScrollList&) override { return count; }
    // Indexes 4, 9, 14 and 19 are tall. GetCellView picks the template by the same test, and the
    // two must agree, or a cell would get a size that does not belong to its template.
    float GetCellViewSize(RecyclingScrollList&, int index) override { return index % 5 == 4 ? 100.0f : 50.0f; }
    RecyclingScrollListCell* GetCellView(RecyclingScrollList& list, int index) override {
        // The cast relies on both templates carrying a ListTestCell, which NewTemplate sees to.
        // The list may return a cell that showed another index before, so shown is written on each
        // call.
        auto* cell = static_cast<ListTestCell*>(list.GetCellView(index % 5 == 4 ? tall : small));
        cell->shown = index;
        return cell;
    }
    int count = 20;
    RecyclingScrollListCell* small = nullptr;
    RecyclingScrollListCell* tall = nullptr;
};

} // namespace QUARNIS_FILE_SCOPE
} // namespace engine::test

ENGINE_REGISTER_TYPE(engine::test::QUARNIS_FILE_SCOPE::ListTestCell, "Tests.ListTestCell", "Tests",
                     engine::RecyclingScrollListCell);

namespace engine::test {
namespace QUARNIS_FILE_SCOPE {

class RecyclingScrollListTest : public UiTest {
public:
    // A 200 × 200 viewport; templates kept inactive beside it.
    RecyclingScrollListTest() {
        Canvas* canvas = NewCanvas("Canvas");
        SceneObject* view = NewImage("View", canvas->GetSceneObject(), {0, 0, 200, 200})->GetSceneObject();
        SceneObject* content = NewUiObject("Content", view);
        auto* scroll = view->AddComponent<ScrollRect>();
        scroll->SetContent(RectOf(content));
        scroll->SetHorizontal(false);
        list = view->AddComponent<RecyclingScrollList>();
        list->SetScrollRect(scroll);
        list->SetSpacing(10);
        source.small = NewTemplate("Small", canvas->GetSceneObject());
        source.tall = NewTemplate("Tall", canvas->GetSceneObject());
        list->SetDataSource(&source);
        list->CellViewWillRecycle.AddListener(base::signals::Signal<RecyclingScrollListCell*>::Callback::FromLambda(
            [this](RecyclingScrollListCell* cell) { recycled.push_back(cell->DataIndex()); }));
        list->VisibleRangeChanged.AddListener(
            base::signals::Signal<int, int>::Callback::FromLambda([this](int lower, int upper) {
                ranges.push_back({lower, upper});
            }));
    }
    static RecyclingScrollListCell* NewTemplate(const std::string& name, SceneObject* parent) {
        SceneObject* object = NewUiObject(name, parent);
        auto* cell = object->AddComponent<ListTestCell>();
        object->SetActive(false);
        return cell;
    }
    // Sorted, so the result does not depend on the order of ActiveCells. On the way each cell's
    // stamp is compared with its DataIndex, which catches a reused cell that the source was not
    // asked to fill again.
    std::vector<int> ShownIndexes() const {
        std::vector<int> shown;
        for (RecyclingScrollListCell* cell : list->ActiveCells()) {
            EXPECT_EQ(static_cast<ListTestCell*>(cell)->shown, cell->DataIndex());
            shown.push_back(cell->DataIndex());
        }
        std::sort(shown.begin(), shown.end());
        return shown;
    }

    RecyclingScrollList* list = nullptr;
    Source source;
    std::vector<int> recycled;
    std::vector<std::pair<int, int>> ranges;
};

// Tops: 0, 60, 120, 180, 240 (tall, to 340), 350, 410, ...; every five cells take 350 units, and the
// content ends with cell 19 at 1290 + 100.
TEST_F(RecyclingScrollListTest, OnlyTheCellsTouchingTheViewportExistAndSitAtTheirTops) {
    list->ReloadData(0);
    // Sixteen small cells take 800, four tall ones 400 and the 19 gaps 190, which makes 1390; no
    // gap follows the last cell.
    EXPECT_FLOAT_EQ(list->ContentHeight(), 1390);
    EXPECT_FLOAT_EQ(list->GetScrollRect()->Content()->SizeDelta().y, 1390);
    // Cell 3 spans 180 to 230 and so touches the viewport, while cell 4 starts at 240 and is not
    // shown.
    EXPECT_EQ(ShownIndexes(), (std::vector<int>{0, 1, 2, 3}));
    ASSERT_FALSE(ranges.empty());
    EXPECT_EQ(ranges.back(), std::make_pair(0, 3));
    for (RecyclingScrollListCell* cell : list->ActiveCells()) {
        const auto* rect = static_cast<const RectTransform*>(cell->GetSceneObject()->GetTransform());
        // Tops are 60 apart only as far as cell 4, so the formula holds for the four cells shown
        // here. The sign is negative because a cell further down has a smaller y.
        EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, -60.0f * cell->DataIndex());
        EXPECT_FLOAT_EQ(rect->SizeDelta().y, 50);
        EXPECT_TRUE(cell->GetSceneObject()->ActiveSelf());
    }
}

TEST_F(RecyclingScrollListTest, ScrollingParksTheCellsThatLeaveAndReusesThemForTheirOwnTemplateOnly) {
    list->ReloadData(0);
    std::set<const RecyclingScrollListCell*> made;
    // Steps of 15 are shorter than the smallest cell, so no cell is skipped on the way down; the
    // last position visited is 1185 of 1190.
    for (float position = 0; position <= list->ScrollSize(); position += 15) {
        list->SetScrollPosition(position);
        for (RecyclingScrollListCell* cell : list->ActiveCells()) {
            made.insert(cell);
            EXPECT_EQ(cell->Template(), cell->DataIndex() % 5 == 4 ? source.tall : source.small);
        }
    }
    // The viewport never touches more than four small cells and one tall one: five copies serve all.
    EXPECT_EQ(made.size(), 5u);
    EXPECT_FALSE(recycled.empty());
    // Back at the top four small cells show: the tall one is parked, and switched off until reused.
    list->SetScrollPosition(0);
    ASSERT_EQ(list->ActiveCells().size(), 4u);
    for (const RecyclingScrollListCell* cell : made) {
        const auto& shown = list->ActiveCells();
        const bool active = std::find(shown.begin(), shown.end(), cell) != shown.end();
        EXPECT_EQ(cell->GetSceneObject()->ActiveSelf(), active);
    }
    list->SetScrollPosition(list->ScrollSize() + 50); // past the end: clamped
    EXPECT_EQ(ShownIndexes().back(), 19);
    EXPECT_FLOAT_EQ(list->NormalizedScrollPosition(), 1);
    // From 1390 − 200 = 1190 on, cells 17 (1170 to 1220) to 19 touch the viewport.
    EXPECT_EQ(ranges.back(), std::make_pair(17, 19));
}

TEST_F(RecyclingScrollListTest, JumpsPlaceTheCellByBothOffsetsWithinTheScrollRange) {
    list->ReloadData(0);
    struct Case {
        int index;
        float scrollerOffset, cellOffset;
        bool useSpacing;
        float expected;
    };
    // The expected position is the cell's top, less scrollerOffset times the viewport height, plus
    // cellOffset times the cell's height, less the spacing if asked for, then clamped to 0 to
    // 1190.
    const Case cases[] = {
        {5, 0, 0, false, 350},       // top at the viewport's top
        {5, 0, 0, true, 340},        // with the spacing above it
        {4, 0.5f, 0.5f, false, 190}, // the tall cell centred: 240 − 100 + 50
        {0, 0.5f, 0, false, 0},      // clamped at the top
        {19, 0, 0, false, 1190},     // clamped at the bottom
        {99, 0, 0, false, 1190},     // an index past the data is the last one
    };
    for (const Case& c : cases) {
        list->JumpToDataIndex(c.index, c.scrollerOffset, c.cellOffset, c.useSpacing, 0);
        EXPECT_FLOAT_EQ(list->ScrollPosition(), c.expected) << c.index;
        // Only containment is checked, not the exact range: at 340, for example, cell 4 ends just
        // where the viewport begins. The min turns index 99 into 19, the last cell.
        EXPECT_LE(list->StartDataIndex(), std::min(c.index, 19)) << c.index;
        EXPECT_GE(list->EndDataIndex(), std::min(c.index, 19)) << c.index;
    }
}

TEST_F(RecyclingScrollListTest, AScrollOverTimeEasesToTheTargetAndReportsEachStep) {
    list->ReloadData(0);
    std::vector<float> positions;
    list->Scrolled.AddListener(
        base::signals::Signal<float>::Callback::FromLambda([&](float p) { positions.push_back(p); }));
    list->JumpToDataIndex(10, 0, 0, false, 0.2f);
    EXPECT_TRUE(list->IsTweening());
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 0);
    for (int frame = 0; frame < 15; ++frame) driver.Step();
    EXPECT_FALSE(list->IsTweening());
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 700);
    ASSERT_GE(positions.size(), 5u);
    EXPECT_TRUE(std::is_sorted(positions.begin(), positions.end()));
    // Cell 10 has its top at 700 and cell 9 ends at 690, before the gap, so 10 is the first to
    // touch the viewport.
    EXPECT_EQ(ShownIndexes().front(), 10);
}

TEST_F(RecyclingScrollListTest, AContentMovedByTheFingerIsFollowedAtTheFramesEndAndReported) {
    list->ReloadData(0);
    std::vector<float> positions;
    list->Scrolled.AddListener(
        base::signals::Signal<float>::Callback::FromLambda([&](float p) { positions.push_back(p); }));
    RectTransform* content = list->GetScrollRect()->Content();
    content->SetAnchoredPosition({content->AnchoredPosition().x, 700});
    // Moving the content directly does not go through the list, which catches up during the step;
    // a content y of 700 equals scroll position 700.
    driver.Step();
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 700);
    EXPECT_EQ(ShownIndexes().front(), 10);
    EXPECT_EQ(positions, std::vector<float>{700});
    driver.Step();
    EXPECT_EQ(positions.size(), 1u) << "a content that stayed put is not reported again";
}

TEST_F(RecyclingScrollListTest, ClearingParksEveryShownCellAndReportsEach) {
    list->ReloadData(0);
    recycled.clear();
    list->ClearAll();
    EXPECT_TRUE(list->ActiveCells().empty());
    std::sort(recycled.begin(), recycled.end());
    EXPECT_EQ(recycled, (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(RecyclingScrollListTest, AReloadAsksAgainAndKeepsTheNormalisedPosition) {
    list->ReloadData(0.5f);
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 595);
    // Zeroed so that the 1 below counts the call to RefreshActiveCellViews and nothing from the
    // reload.
    static_cast<ListTestCell*>(list->ActiveCells().front())->refreshed = 0;
    list->RefreshActiveCellViews();
    EXPECT_EQ(static_cast<ListTestCell*>(list->ActiveCells().front())->refreshed, 1);
    source.count = 2;
    list->ReloadData(0.5f);
    EXPECT_EQ(ShownIndexes(), (std::vector<int>{0, 1}));
    // Two cells and a gap take 110, less than the viewport, so there is nothing to scroll and the
    // requested 0.5 ends at 0.
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 0);
    source.count = 0;
    list->ReloadData(0);
    EXPECT_TRUE(list->ActiveCells().empty());
    // An empty list reports (-1, -1) as its range, and a jump on it starts no tween.
    EXPECT_EQ(ranges.back(), std::make_pair(-1, -1));
    list->JumpToDataIndex(3, 0, 0, false, 0.5f);
    EXPECT_FALSE(list->IsTweening());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace engine::test
