// Which windows cover which, and what a covered window does.

#include "tests/view/windows/WindowTest.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

#include <gtest/gtest.h>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// Stacks windows that cover, cover late or do not cover, and checks what happens to those below. A
// covered window is made transparent and stops blocking raycasts, or is deactivated altogether if
// its definition asks for it, and its content view is told in both cases. The service also tracks
// whether the screen under all windows is covered and switches the bottom layer's canvas to match.
class WindowOcclusionTest : public WindowTest {
protected:
    // The argument true makes the search include inactive objects, so the view is still found once
    // its window has been deactivated.
    static RecordingWindowView* ContentView(const WindowDetail::Ptr& record) {
        return record->RootSceneObject()->GetComponentInChildren<RecordingWindowView>(true);
    }
};

TEST_F(WindowOcclusionTest, OnlyTheWindowsBelowACoveringWindowAreOccludedAndHidden) {
    Start();
    int occlusionChanges = 0;
    // Connected before the first window opens, so that the one change this window causes is
    // counted.
    service->ViewOcclusionChangeSignal().AddListener(
        base::signals::Signal<bool>::Callback::FromLambda([&](bool) { ++occlusionChanges; }));
    const WindowDetail::Ptr a = Open("Stored");
    const WindowDetail::Ptr b = Open("SlowCover");
    // The window covers what lies below it only after its open animation has ended.
    Controller<BaseWindowController>(b)->GetComponent<TestAnimation>()->EndOpen();
    // Lies on top, yet covers nothing, so the window directly below it stays visible.
    const WindowDetail::Ptr c = Open("Never");
    ASSERT_TRUE(a && b && c);

    EXPECT_TRUE(Window(a)->IsOccluded());
    EXPECT_FALSE(Window(b)->IsOccluded());
    EXPECT_FALSE(Window(c)->IsOccluded());
    EXPECT_TRUE(service->ViewOccluded());
    EXPECT_FALSE(service->BottomUI->GetSceneObject()->GetComponent<engine::Canvas>()->Enabled());
    const auto* group = Window(a)->GetComponent<engine::CanvasGroup>();
    EXPECT_EQ(group->Alpha(), 0.0f);
    EXPECT_FALSE(group->BlocksRaycasts());
    EXPECT_EQ(ContentView(a)->GetShowState(), ShowState::Hidden);
    EXPECT_EQ(ContentView(a)->hides, 1);

    // B no longer covers A once it starts closing; A still covers the screen below it.
    ASSERT_TRUE(service->CloseWindow(b, ObjectValue{}));
    // The close animation has not been ended, so the checks below see the window in mid-closing.
    ASSERT_EQ(b->State(), WindowState::Closing);
    EXPECT_FALSE(Window(a)->IsOccluded());
    EXPECT_TRUE(service->ViewOccluded());
    EXPECT_EQ(group->Alpha(), 1.0f);
    EXPECT_TRUE(group->BlocksRaycasts()) << "blocking restored as saved when it was covered";
    EXPECT_EQ(ContentView(a)->GetShowState(), ShowState::Shown);
    // Shown once on opening and once more on being uncovered.
    EXPECT_EQ(ContentView(a)->shows, 2);
    EXPECT_EQ(occlusionChanges, 1) << "the signal goes only on a change";
}

TEST_F(WindowOcclusionTest, ACoveredWindowWithDeactivateIsDeactivatedAndComesBackWhenUncovered) {
    Start();
    const WindowDetail::Ptr below = Open("Deactivating");
    const WindowDetail::Ptr above = Open("Stored");
    // "Stored" opens within the call, so the lower window is already covered here.
    ASSERT_TRUE(below && above);
    EXPECT_FALSE(below->RootSceneObject()->ActiveSelf());
    EXPECT_EQ(ContentView(below)->GetShowState(), ShowState::Hidden) << "hidden through its disable notification";
    service->CloseWindowImmediately(above);
    EXPECT_TRUE(below->RootSceneObject()->ActiveSelf());
    EXPECT_EQ(ContentView(below)->GetShowState(), ShowState::Shown);
}

TEST_F(WindowOcclusionTest, TheBottomLayerComesBackWhenNothingCoversTheViewAnyMore) {
    Start();
    const WindowDetail::Ptr only = Open("Stored");
    // The bottom layer is hidden by disabling its canvas. The same pointer is therefore good for
    // both checks.
    const engine::Canvas* bottom = service->BottomUI->GetSceneObject()->GetComponent<engine::Canvas>();
    EXPECT_TRUE(service->ViewOccluded()) << "an opened window covers the screen below it";
    EXPECT_FALSE(bottom->Enabled());
    service->CloseWindowImmediately(only);
    EXPECT_FALSE(service->ViewOccluded());
    EXPECT_TRUE(bottom->Enabled());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
