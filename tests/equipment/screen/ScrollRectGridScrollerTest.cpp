// The plain grid scroller over a scroll view: the top, and a point of the content brought to the
// middle of the view as far as the content reaches, each at once and each reported once.
#include "equipment/screen/ScrollRectGridScroller.h"

#include "tests/engine/EngineTest.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class ScrollRectGridScrollerTest : public engine::test::EngineTest {
public:
    static engine::RectTransform* Ui(const char* name, engine::SceneObject* parent) {
        engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>(name);
        if (parent != nullptr) object->GetTransform()->SetParent(parent->GetTransform(), false);
        return static_cast<engine::RectTransform*>(object->GetTransform());
    }
    // A 200 × 200 view over a 200 × 600 column of content, at its top.
    ScrollRectGridScroller* NewScroller() {
        engine::RectTransform* root = Ui("Canvas", nullptr);
        root->GetSceneObject()->AddComponent<engine::Canvas>();
        engine::RectTransform* viewRect = Ui("View", root->GetSceneObject());
        viewRect->SetSizeDelta({200, 200});
        engine::SceneObject* view = viewRect->GetSceneObject();
        view->AddComponent<engine::Image>();
        content = Ui("Content", view);
        content->SetAnchorMin({0, 1});
        content->SetAnchorMax({1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 600});
        content->SetAnchoredPosition({0, 0});
        auto* scroll = view->AddComponent<engine::ScrollRect>();
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        scroll->SetMovementType(engine::ScrollRect::MovementType::Clamped);
        return view->AddComponent<ScrollRectGridScroller>();
    }

    engine::RectTransform* content = nullptr;
};

TEST_F(ScrollRectGridScrollerTest, APointComesToTheMiddleAsFarAsTheContentReachesAndTheTopComesBack) {
    ScrollRectGridScroller* scroller = NewScroller();
    driver.Step();
    int ended = 0;
    const auto count = [&ended] { ++ended; };

    // The content's middle (300 below its top) comes to the view's middle: the content moves up 200.
    scroller->ScrollTo(content->TransformPoint({0, -300, 0}), false, count);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 200);
    EXPECT_EQ(ended, 1) << "reported within the call";
    // A point near the bottom would take the content past its end: it stops at the bottom.
    scroller->ScrollTo(content->TransformPoint({0, -590, 0}), true, count);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 400);
    scroller->ScrollToTop(false, count);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 0);
    EXPECT_EQ(ended, 3);
}

TEST_F(ScrollRectGridScrollerTest, WithoutAScrollViewItOnlyReportsTheEnd) {
    auto* scroller = engine::SceneObject::Create("Alone")->AddComponent<ScrollRectGridScroller>();
    int ended = 0;
    scroller->ScrollToTop(true, [&ended] { ++ended; });
    scroller->ScrollTo({1, 2, 3}, true, [&ended] { ++ended; });
    EXPECT_EQ(ended, 2);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
