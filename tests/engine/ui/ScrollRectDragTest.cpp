/*
 * Injects touches and steps the frame driver to check how a ScrollRect moves its content. NewView
 * builds a new canvas, view and content on each call, and Drag plays one finger's press, moves and
 * optional release, with a frame after each touch. The finger's last y stays in the fixture, so a
 * test that keeps the finger down can lift it there later. Content y is 0 at the top and grows as
 * the content is dragged up, over a range of 600 − 200 = 400.
 */
#include "engine/input/Input.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiTest.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine::test {
namespace QUARNIS_FILE_SCOPE {

class ScrollRectDragTest : public UiTest {
public:
    // A 200 × 200 view at (100, 100) on the screen over a 200 × 600 column of content, scrolled to its top.
    ScrollRect* NewView(ScrollRect::MovementType type) {
        canvas = NewCanvas("Canvas");
        SceneObject* view = NewImage("View", canvas->GetSceneObject(), {100, 100, 200, 200})->GetSceneObject();
        SceneObject* content = NewUiObject("Content", view);
        RectTransform* rect = RectOf(content);
        // Anchored along the parent's top edge with the pivot at the top: the width follows the
        // view, the height is 600, and y 0 puts the content's top at the view's top.
        rect->SetAnchorMin({0, 1});
        rect->SetAnchorMax({1, 1});
        rect->SetPivot({0.5f, 1});
        rect->SetSizeDelta({0, 600});
        rect->SetAnchoredPosition({0, 0});
        auto* scroll = view->AddComponent<ScrollRect>();
        scroll->SetContent(rect);
        scroll->SetHorizontal(false);
        scroll->SetMovementType(type);
        scroll->OnValueChanged().AddListener(
            PersistentEventOf<Vector2>::Listener::FromLambda([this](Vector2 p) { positions.push_back(p.y); }));
        return scroll;
    }
    // Presses at (200, 200), passes the drag threshold, then moves by `by` in steps of `step` a frame.
    void Drag(float by, float step, bool release = true) {
        Input::InjectTouch(0, TouchPhase::Began, {200, 200});
        driver.Step();
        const float sign = by < 0 ? -1.0f : 1.0f;
        // Past the threshold: the drag begins here, and its moves count from here.
        y = 200 + sign * 20;
        Input::InjectTouch(0, TouchPhase::Moved, {200, y});
        driver.Step();
        // Here by should be a multiple of step, or the last move overshoots: 50 in steps of 20
        // moves 60. With by at −100 and step at 10 the finger goes from 180 to 80, out of the
        // view, and the drag still goes on.
        for (float moved = 0; moved < by * sign; moved += step) {
            y += sign * step;
            Input::InjectTouch(0, TouchPhase::Moved, {200, y});
            driver.Step();
        }
        if (release) {
            Input::InjectTouch(0, TouchPhase::Ended, {200, y});
            driver.Step();
        }
    }
    static float ContentY(const ScrollRect* scroll) { return scroll->Content()->AnchoredPosition().y; }

    Canvas* canvas = nullptr;
    float y = 0;
    std::vector<float> positions;
};

TEST_F(ScrollRectDragTest, TheContentFollowsTheFingerAlongTheScrollingAxisOnly) {
    ScrollRect* scroll = NewView(ScrollRect::MovementType::Clamped);
    scroll->SetInertia(false);
    Drag(100, 25, false);
    EXPECT_FLOAT_EQ(ContentY(scroll), 100);
    EXPECT_FLOAT_EQ(scroll->Content()->AnchoredPosition().x, 0);
    EXPECT_FALSE(positions.empty());
    // The normalised position is 1 at the top, and 100 of the 400 units of range bring it to 0.75.
    EXPECT_NEAR(positions.back(), 1.0f - 100.0f / 400.0f, 1e-5f);
}

TEST_F(ScrollRectDragTest, EachMovementTypeTreatsAnEdgeItsOwnWay) {
    struct Case {
        ScrollRect::MovementType type;
        float during;       // content y while the finger holds it 100 past the top (elastic: pulled part way)
        float afterRelease; // a second after the release
    };
    const Case cases[] = {
        {ScrollRect::MovementType::Clamped, 0, 0},
        {ScrollRect::MovementType::Unrestricted, -100, -100},
        {ScrollRect::MovementType::Elastic, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        ScrollRect* scroll = NewView(c.type);
        scroll->SetInertia(false);
        Drag(-100, 10, false);
        // The elastic row's during value is not read; it is enough that the content lags behind
        // the finger, between −100 and −1.
        if (c.type == ScrollRect::MovementType::Elastic) {
            EXPECT_LT(ContentY(scroll), -1);
            EXPECT_GT(ContentY(scroll), -100);
        } else {
            EXPECT_FLOAT_EQ(ContentY(scroll), c.during);
        }
        Input::InjectTouch(0, TouchPhase::Ended, {200, y});
        for (int i = 0; i < 50; ++i) driver.Step();
        EXPECT_NEAR(ContentY(scroll), c.afterRelease, 0.5f);
        EXPECT_EQ(scroll->Velocity(), Vector2::Zero());
        // Switches off this view's canvas, as the next one lies on the same pixels and the two
        // could compete for the touch.
        scroll->GetSceneObject()->GetTransform()->Parent()->GetSceneObject()->SetActive(false);
    }
}

TEST_F(ScrollRectDragTest, InertiaCarriesTheContentOnAfterReleaseAndSlowsDown) {
    // Unrestricted, so that no edge slows or stops the content and inertia alone is measured.
    ScrollRect* scroll = NewView(ScrollRect::MovementType::Unrestricted);
    Drag(100, 20);
    const float released = ContentY(scroll);
    std::vector<float> speeds;
    for (int i = 0; i < 5; ++i) {
        const float before = ContentY(scroll);
        driver.Step();
        speeds.push_back(ContentY(scroll) - before);
    }
    EXPECT_GT(ContentY(scroll), released);
    // Each entry is the distance covered in one frame; strictly falling and still above 0 at the
    // end means a gradual slowdown.
    for (std::size_t i = 1; i < speeds.size(); ++i) EXPECT_LT(speeds[i], speeds[i - 1]);
    EXPECT_GT(speeds.back(), 0);
    for (int i = 0; i < 400; ++i) driver.Step();
    // The velocity has to reach exactly zero, so the slowdown must end and not just shrink for
    // ever.
    EXPECT_EQ(scroll->Velocity(), Vector2::Zero());

    // Without inertia the content stops with the finger.
    ScrollRect* still = NewView(ScrollRect::MovementType::Unrestricted);
    still->SetInertia(false);
    still->GetSceneObject()->GetTransform()->SetAsLastSibling();
    scroll->GetSceneObject()->SetActive(false);
    Drag(100, 20);
    const float at = ContentY(still);
    driver.Step();
    EXPECT_FLOAT_EQ(ContentY(still), at);
}

TEST_F(ScrollRectDragTest, APressWithinTheThresholdStillClicksAButtonInsideAndADragDoesNot) {
    ScrollRect* scroll = NewView(ScrollRect::MovementType::Clamped);
    Button* button = NewButton("Button", scroll->Content()->GetSceneObject(), {0, 0, 200, 600});
    // Replaces the rect given to NewButton, so the button fills the content and lies under the
    // press at (200, 200).
    Stretch(button->GetSceneObject());
    int clicks = 0;
    button->OnClick().AddListener(PersistentEvent::Listener::FromLambda([&clicks] { ++clicks; }));
    Input::InjectTouch(0, TouchPhase::Began, {200, 200});
    driver.Step();
    // Four pixels do not start a drag, so the content stays at 0 and the release counts as a
    // click.
    Input::InjectTouch(0, TouchPhase::Moved, {200, 204});
    driver.Step();
    Input::InjectTouch(0, TouchPhase::Ended, {200, 204});
    driver.Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(ContentY(scroll), 0);

    Drag(60, 20);
    EXPECT_EQ(clicks, 1);
    EXPECT_GT(ContentY(scroll), 50);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace engine::test
