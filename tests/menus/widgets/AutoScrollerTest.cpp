/*
 * Checks a scroller that moves a scroll view's content until a chosen point lies at the view's
 * centre, either within the call or over a tween, and the scroll rect helpers and shop tab
 * scroller used with it. Input and layout are real: tests build a canvas, inject touches and step
 * frames. The end signal and the completion callbacks write to one log, so comparing it checks
 * both how often and in what order they fire. The normalized position is 0 at the bottom and 1 at
 * the top; content 600 tall in the 200 tall view leaves 400 units of travel between them.
 */
#include "menus/widgets/AutoScroller.h"
#include "menus/widgets/ScrollRectAccessible.h"
#include "menus/widgets/ScrollRectExtensions.h"

#include "meta/shop/ShopTabRectPair.h"
#include "meta/shop/ShopTabScroller.h"

#include "view/hub/IShopTabScroller.h"
#include "view/hub/ShopTab.h"

#include "tests/engine/ui/UiTest.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerEventData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using engine::RectTransform;
using engine::SceneObject;
using engine::ScrollRect;

// A test calls NewScroller before anything else, because it sets the scroll pointer that
// ContentPoint and the assertions use. A second call points it at a new view, while the log keeps
// its entries until it is cleared.
class AutoScrollerTest : public engine::test::UiTest {
public:
    // A 200 × 200 view at (100, 100) over a column of content of the given height, scrolled to its bottom.
    AutoScroller* NewScroller(float contentHeight) {
        SceneObject* view =
            NewImage("View", NewCanvas("Canvas")->GetSceneObject(), {100, 100, 200, 200})->GetSceneObject();
        SceneObject* content = NewUiObject("Content", view);
        RectTransform* rect = RectOf(content);
        // Both anchors lie on the view's top edge and span its width. A size delta of 0 in x
        // therefore gives the view's width, the y value is the height itself, and the content
        // hangs down from its top pivot.
        rect->SetAnchorMin({0, 1});
        rect->SetAnchorMax({1, 1});
        rect->SetPivot({0.5f, 1});
        rect->SetSizeDelta({0, contentHeight});
        scroll = view->AddComponent<ScrollRectAccessible>();
        scroll->SetContent(rect);
        scroll->SetHorizontal(false);
        scroll->SetMovementType(ScrollRect::MovementType::Clamped);
        // This comes after the content and its height are set, since the position is a share of
        // the travel they leave.
        scroll->SetVerticalNormalizedPosition(0);
        auto* scroller = view->AddComponent<AutoScroller>();
        // The reference point: the view's centre (the view's own pivot is its lower left corner).
        scroller->centerViewPort = RectOf(NewUiObject("Centre", view));
        scroller->OnScrollEnded.AddListener(
            base::signals::Signal<>::Callback::FromLambda([this] { log.push_back("ended"); }));
        return scroller;
    }
    AutoScroller::Callback Note(const std::string& what) {
        return [this, what] { log.push_back(what); };
    }
    // A point of the content, `fromTop` units below its top edge, in world space.
    engine::Vector3 ContentPoint(float fromTop) const {
        const RectTransform* content = scroll->Content();
        // Local y is 0 at the content's top pivot and negative below it. The result reflects where
        // the content is now, so it goes stale once the content has moved.
        return content->TransformPoint({0, -fromTop, 0});
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) driver.Step();
    }

    ScrollRectAccessible* scroll = nullptr;
    std::vector<std::string> log;
};

TEST_F(AutoScrollerTest, AnImmediateScrollReportsWithinTheCallSignalFirstAndBringsTheTargetToTheCentre) {
    AutoScroller* scroller = NewScroller(600);
    // With the point 300 below the top at the centre, the view shows 200 to 400. That leaves 200
    // of the 400 units of travel below it, a position of 0.5.
    scroller->ScrollTo(ContentPoint(300), true, Note("done"));
    EXPECT_EQ(log, (std::vector<std::string>{"ended", "done"}));
    // The content's middle at the view's centre: half way.
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.5f, 1e-4f);
}

TEST_F(AutoScrollerTest, ContentAsLargeAsItsViewMovesNothing) {
    AutoScroller* scroller = NewScroller(200);
    const engine::Vector2 before = scroll->Content()->AnchoredPosition();
    // The target lies 500 above the content, yet there is no travel to use. The end is still
    // reported, and as no callback is passed the log gets the signal's entry alone.
    scroller->ScrollTo(ContentPoint(-500), true);
    EXPECT_EQ(scroll->Content()->AnchoredPosition(), before);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(AutoScrollerTest, ATweenedScrollReportsOnceAtItsEnd) {
    AutoScroller* scroller = NewScroller(600);
    scroller->ScrollTo(ContentPoint(300), false, Note("done"));
    EXPECT_TRUE(log.empty());
    Frames(10);
    EXPECT_TRUE(log.empty());
    // The position has left 0 while the log is still empty, so the tween is under way and not
    // merely waiting.
    EXPECT_GT(scroll->VerticalNormalizedPosition(), 0.0f);
    Frames(20);
    EXPECT_EQ(log, (std::vector<std::string>{"ended", "done"}));
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.5f, 1e-4f);
    // More frames after the end must not report it again.
    Frames(20);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(AutoScrollerTest, ASecondScrollReportsTheFirstOnesEndBeforeItStartsAndCancelReportsToo) {
    AutoScroller* scroller = NewScroller(600);
    scroller->ScrollTo(ContentPoint(300), false, Note("first"));
    Frames(3);
    // The first scroll is still running here. Its signal and callback both come before those of
    // the second, which ends within this same call.
    scroller->ScrollTo(ContentPoint(100), true, Note("second"));
    EXPECT_EQ(log, (std::vector<std::string>{"ended", "first", "ended", "second"}));

    log.clear();
    // The scroll to 100 left the view at the very top, so the way down is the full 400 units and
    // this tween is still running when it is cancelled.
    scroller->ScrollToBottom(false, Note("third"));
    scroller->CancelScroll();
    // With nothing left to cancel, the second call must add no entry.
    scroller->CancelScroll();
    EXPECT_EQ(log, (std::vector<std::string>{"ended", "third"}));
}

TEST_F(AutoScrollerTest, ScalingTimeByDistanceGivesTheTweenTimePerThousandUnits) {
    // A height of 4200 leaves 4000 units of travel, so neither end cuts the 2000 unit move short.
    AutoScroller* scroller = NewScroller(4200);
    scroller->scaleTimeByDistance = true;
    // The view's centre sits 100 above the content's bottom; 2000 further up.
    scroller->ScrollTo(ContentPoint(4200 - 100 - 2000), false);
    // A duration of 0.8 for 2000 units is 0.4 per thousand. The frame counts below bracket that
    // end: still running after 38 frames, over by 42.
    EXPECT_FLOAT_EQ(scroller->LastDuration(), 0.8f);
    Frames(38);
    EXPECT_TRUE(log.empty());
    Frames(4);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(AutoScrollerTest, ScrollToTopOnAClampedViewEndsAtOne) {
    AutoScroller* scroller = NewScroller(600);
    scroller->ScrollToTop(false);
    Frames(30);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);
    scroller->ScrollToBottom(true);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.0f, 1e-5f);
}

TEST_F(AutoScrollerTest, TheShopTabScrollerDrivesItToATabsRectangleAndToTheTop) {
    AutoScroller* scroller = NewScroller(600);
    RectTransform* section = RectOf(NewUiObject("Coins", scroll->Content()->GetSceneObject()));
    section->SetAnchorMin({0.5f, 1});
    section->SetAnchorMax({0.5f, 1});
    section->SetPivot({0.5f, 0.5f});
    section->SetSizeDelta({10, 10});
    // The pivot is the section's own centre, so that centre lies 300 below the content's top. This
    // is the same spot as ContentPoint(300), hence the same 0.5 below.
    section->SetAnchoredPosition({0, -300});
    auto* tabs = scroller->GetSceneObject()->AddComponent<ShopTabScroller>();
    tabs->autoScroller = scroller;
    ShopTabRectPair coins(ShopTab::Coins);
    coins.rect = section;
    tabs->tabs = {coins};
    // These callbacks share the log with the scroller's end signal, which lets the test see that
    // the signal comes first.
    const auto note = [this](const std::string& what) {
        return IShopTabScroller::Action::FromLambda([this, what] { log.push_back(what); });
    };

    tabs->ScrollToTab(ShopTab::Coins, true, note("coins"));
    EXPECT_EQ(log, (std::vector<std::string>{"ended", "coins"}));
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.5f, 1e-4f);
    tabs->ScrollToTop(false, note("top"));
    Frames(30);
    EXPECT_EQ(log.back(), "top");
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);
}

TEST_F(AutoScrollerTest, APressStopsTheScrollOnlyWithUserInterruptionAndTheEndIsReported) {
    for (bool interruptible : {false, true}) {
        log.clear();
        AutoScroller* scroller = NewScroller(600);
        scroller->allowUserInterruption = interruptible;
        scroller->ScrollTo(ContentPoint(300), false, Note("done"));
        Frames(2);
        // The view covers 100 to 300 on both axes, so the press lands in its middle. The finger
        // then stays put, so no drag moves the content.
        engine::Input::InjectTouch(0, engine::TouchPhase::Began, {200, 200});
        Frames(1);
        EXPECT_EQ(log.size(), interruptible ? 2u : 0u);
        const float at = scroll->VerticalNormalizedPosition();
        Frames(30);
        engine::Input::InjectTouch(0, engine::TouchPhase::Ended, {200, 200});
        Frames(1);
        if (interruptible) {
            EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), at);
            // Below 0.5 means the scroll stopped where it was and did not jump to its target.
            EXPECT_LT(at, 0.5f);
        } else {
            EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.5f, 1e-4f);
        }
        // Switches off this pass's canvas, the view's parent. The next pass builds another view at
        // the same place, and the old one must not take its touch.
        scroll->GetSceneObject()->GetTransform()->Parent()->GetSceneObject()->SetActive(false);
    }
}

TEST_F(AutoScrollerTest, ANullTargetEndsAtOnceAndMovesNothing) {
    AutoScroller* scroller = NewScroller(600);
    // The cast selects the overload that takes a rectangle. Although a tween is asked for, the end
    // is reported within the call.
    scroller->ScrollTo(static_cast<const RectTransform*>(nullptr), false, Note("done"));
    EXPECT_EQ(log, (std::vector<std::string>{"ended", "done"}));
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.0f);
}

TEST_F(AutoScrollerTest, TheDragFlagAndSignalsFollowTheFinger) {
    NewScroller(600);
    int begun = 0;
    int ended = 0;
    scroll->OnDragBegun.AddListener(base::signals::Signal<>::Callback::FromLambda([&begun] { ++begun; }));
    scroll->OnDragEnded.AddListener(base::signals::Signal<>::Callback::FromLambda([&ended] { ++ended; }));
    engine::Input::InjectTouch(0, engine::TouchPhase::Began, {200, 150});
    Frames(1);
    // The finger moves 50 units up inside the view, enough to count as a drag.
    engine::Input::InjectTouch(0, engine::TouchPhase::Moved, {200, 200});
    Frames(1);
    EXPECT_TRUE(scroll->Dragging());
    EXPECT_EQ(begun, 1);
    engine::Input::InjectTouch(0, engine::TouchPhase::Ended, {200, 200});
    Frames(1);
    EXPECT_FALSE(scroll->Dragging());
    EXPECT_EQ(ended, 1);
    engine::Bounds bounds = scroll->GetBounds();
    EXPECT_FLOAT_EQ(bounds.Size().y, 600);
    // This changes a local copy; the scroll rect sees it only through SetBounds.
    bounds.extents.y = 10;
    scroll->SetBounds(bounds);
    EXPECT_FLOAT_EQ(scroll->GetBounds().extents.y, 10);
}

TEST_F(AutoScrollerTest, TheScrollPositionThatShowsAnItemAndContentAsTallAsTheView) {
    NewScroller(600);
    SceneObject* item = NewUiObject("Item", scroll->Content()->GetSceneObject());
    RectOf(item)->SetAnchorMin({0.5f, 1});
    RectOf(item)->SetAnchorMax({0.5f, 1});
    RectOf(item)->SetAnchoredPosition({0, -300});
    // To the view's pivot, its lower left corner: the content goes 300 down of its 400 to scroll.
    EXPECT_NEAR(ScrollRectExtensions::GetNormalizedYRectScrollPosition(*scroll, *RectOf(item)), 0.75f, 1e-4f);
    // With the item 20 below the top, 580 of 400 units would be needed, or 1.45, so the result is
    // held at 1.
    RectOf(item)->SetAnchoredPosition({0, -20});
    EXPECT_FLOAT_EQ(ScrollRectExtensions::GetNormalizedYRectScrollPosition(*scroll, *RectOf(item)), 1.0f);

    // Content as tall as the view leaves no travel to divide by. The helper then returns the
    // current position, held between 0 and 1.
    scroll->Content()->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 200);
    const float now = scroll->VerticalNormalizedPosition();
    EXPECT_FLOAT_EQ(ScrollRectExtensions::GetNormalizedYRectScrollPosition(*scroll, *RectOf(item)),
                    std::clamp(now, 0.0f, 1.0f));
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
