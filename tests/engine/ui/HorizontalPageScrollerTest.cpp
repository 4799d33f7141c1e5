/*
 * Checks a pager that holds pages inside the content of a scroll rect: how pages are added and
 * removed, how they are laid out side by side, and on which page a drag comes to rest. The
 * constructor builds the view once for each test, and pages start out directly on the canvas, so
 * AddChild has to move them into the content. Layout is requested by calling UpdateLayout, while
 * drags go through injected touches and driver.Step().
 */
#include "engine/ui/HorizontalPageScroller.h"
#include "engine/input/Input.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiTest.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine::test {
namespace QUARNIS_FILE_SCOPE {

// A 200 × 100 view at (100, 100) on the screen; pages are made elsewhere on the canvas.
class HorizontalPageScrollerTest : public UiTest {
public:
    HorizontalPageScrollerTest() {
        canvas = NewCanvas("Canvas");
        SceneObject* view = NewImage("View", canvas->GetSceneObject(), {100, 100, 200, 100})->GetSceneObject();
        SceneObject* content = NewUiObject("Content", view);
        scroll = view->AddComponent<ScrollRect>();
        scroll->SetContent(RectOf(content));
        scroll->SetVertical(false);
        // Clamping and the lack of inertia keep the content within its range and stop it from
        // coasting, so the position after a release comes from the pager's settling.
        scroll->SetMovementType(ScrollRect::MovementType::Clamped);
        scroll->SetInertia(false);
        pager = view->AddComponent<HorizontalPageScroller>();
        pager->SetScrollRect(scroll);
    }
    SceneObject* NewPage(const char* name, Rect pixels) {
        return Place(NewUiObject(name, canvas->GetSceneObject()), pixels);
    }
    static float PageX(const SceneObject* page) { return RectOf(page)->AnchoredPosition().x; }

    Canvas* canvas = nullptr;
    ScrollRect* scroll = nullptr;
    HorizontalPageScroller* pager = nullptr;
};

TEST_F(HorizontalPageScrollerTest, PagesAreAddedAndRemovedKeepingTheirWorldPlacement) {
    SceneObject* first = NewPage("First", {30, 40, 50, 50});
    // Taken before the page changes parent, as the reference for both adding and removing it.
    const Vector3 before = first->GetTransform()->Position();
    pager->AddChild(first, true);
    pager->AddChild(first, true);
    EXPECT_EQ(pager->PageCount(), 1) << "a page is held once";
    EXPECT_EQ(first->GetTransform()->Parent(), scroll->Content());
    EXPECT_EQ(first->GetTransform()->Position(), before);

    SceneObject* second = NewPage("Second", {60, 40, 50, 50});
    pager->AddChild(second, true);
    std::vector<SceneObject*> removed;
    pager->RemoveAllChildren(removed, true);
    // The list receives the pages in the order in which they were added.
    EXPECT_EQ(removed, (std::vector<SceneObject*>{first, second}));
    EXPECT_EQ(pager->PageCount(), 0);
    EXPECT_EQ(first->GetTransform()->Parent(), nullptr);
    EXPECT_EQ(first->GetTransform()->Position(), before);
}

TEST_F(HorizontalPageScrollerTest, TheLayoutPlacesPagesSideBySideAndADragSettlesOnTheNearestPage) {
    std::vector<SceneObject*> pages;
    for (const char* name : {"A", "B", "C"}) {
        pages.push_back(NewPage(name, {0, 0, 10, 10}));
        pager->AddChild(pages.back(), false);
    }
    // The page is chosen before any layout has been done, and UpdateLayout must then scroll to it.
    pager->GoToScreen(2);
    pager->UpdateLayout();
    // Three pages as wide as the view: 3 × 200. The pages' own width of 10 is replaced.
    EXPECT_FLOAT_EQ(scroll->Content()->GetRect().width, 600.0f);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(PageX(pages[i]), 200.0f * static_cast<float>(i)) << i;
        EXPECT_FLOAT_EQ(RectOf(pages[i])->GetRect().width, 200.0f) << i;
    }
    EXPECT_EQ(pager->CurrentPage(), 2);
    // The content can scroll by 600 - 200 = 400, and page 2 starts at 400, the far end.
    EXPECT_FLOAT_EQ(scroll->HorizontalNormalizedPosition(), 1.0f);

    // From page 2, a drag 130 to the right (past half a page) ends on page 1.
    Input::InjectTouch(0, TouchPhase::Began, {200, 150});
    driver.Step();
    float x = 220;
    Input::InjectTouch(0, TouchPhase::Moved, {x, 150});
    driver.Step();
    // Runs until x is 350, 130 past the first move. The finger leaves the view at x 300, but the
    // drag goes on. Scrolled back from 400 by 130, the content stands at 270, nearer to page 1 at
    // 200 than to page 2.
    for (; x < 350; x += 10) {
        Input::InjectTouch(0, TouchPhase::Moved, {x + 10, 150});
        driver.Step();
    }
    Input::InjectTouch(0, TouchPhase::Ended, {x, 150});
    driver.Step();
    EXPECT_EQ(pager->CurrentPage(), 1);
    // Page 1 starts at 200 of the 400 that can be scrolled.
    EXPECT_FLOAT_EQ(scroll->HorizontalNormalizedPosition(), 0.5f);
    driver.Step();
    EXPECT_FLOAT_EQ(scroll->HorizontalNormalizedPosition(), 0.5f) << "it stays there";
}

TEST_F(HorizontalPageScrollerTest, AGoneOrMissingPageIsDroppedAndTheCurrentPageClamped) {
    SceneObject* a = NewPage("A", {0, 0, 10, 10});
    SceneObject* b = NewPage("B", {0, 0, 10, 10});
    pager->AddChild(a, false);
    pager->AddChild(b, false);
    // With two pages the last index is 1, so 5 is clamped to it at once.
    pager->GoToScreen(5);
    EXPECT_EQ(pager->CurrentPage(), 1);
    // The pager is not told about this; UpdateLayout has to notice that the page is gone and move
    // the current page from 1 to 0.
    Object::DestroyImmediate(b);
    pager->UpdateLayout();
    EXPECT_EQ(pager->PageCount(), 1);
    EXPECT_EQ(pager->CurrentPage(), 0);
    // An index past the last page gives null.
    EXPECT_EQ(pager->Page(1), nullptr);
    pager->AddChild(nullptr, false);
    EXPECT_EQ(pager->PageCount(), 1);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace engine::test
