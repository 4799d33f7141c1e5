/*
 * Checks how a controller turns the screen's safe area into the anchors of its own rectangle. Each
 * case sets the screen first and then builds a fresh controller, because the anchors are worked
 * out when the object becomes active. The measure is the screen, or the pixel rectangle of a
 * canvas above if that has an area.
 */
#include "view/cameras/SafeAreaController.h"

#include "tests/engine/EngineTest.h"

#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using engine::Rect;
using engine::Vector2;

class SafeAreaControllerTest : public engine::test::EngineTest {
protected:
    // A controller created (and so refreshed) under `parent` with the sides given.
    engine::RectTransform* Fit(bool left, bool right, bool top, bool bottom, engine::SceneObject* parent = nullptr) {
        auto* object = engine::SceneObject::CreateWith<engine::RectTransform>("Safe");
        // Kept inactive until the parent and all four sides are set, since activation does the
        // fitting and would otherwise use the default sides and miss the canvas.
        object->SetActive(false);
        if (parent) object->GetTransform()->SetParent(parent->GetTransform());
        auto* controller = object->AddComponent<SafeAreaController>();
        controller->Left = left;
        controller->Right = right;
        controller->Top = top;
        controller->Bottom = bottom;
        object->SetActive(true);
        return static_cast<engine::RectTransform*>(object->GetTransform());
    }
    static void ExpectAnchors(const engine::RectTransform* rect, Vector2 min, Vector2 max) {
        EXPECT_NEAR(rect->AnchorMin().x, min.x, 1e-4f);
        EXPECT_NEAR(rect->AnchorMin().y, min.y, 1e-4f);
        EXPECT_NEAR(rect->AnchorMax().x, max.x, 1e-4f);
        EXPECT_NEAR(rect->AnchorMax().y, max.y, 1e-4f);
    }
};

TEST_F(SafeAreaControllerTest, AnchorsFollowTheChosenSidesOfTheSafeArea) {
    struct Case {
        Rect area;
        bool left, right, top, bottom;
        Vector2 anchorMin, anchorMax;
    };
    engine::Screen::SetSize(1080, 2220);
    // A chosen side takes the safe area's edge over the screen's size, one not chosen stays at 0
    // or 1. First row: the bottom is 100 / 2220 = 0.045 and the top is 2100 / 2220 = 0.9459.
    // Second row: the left is 54 / 1080 = 0.05 and the right is 1026 / 1080 = 0.95.
    const Case cases[] = {
        {{0, 100, 1080, 2000}, false, false, true, true, {0.0f, 0.045f}, {1.0f, 0.9459f}},
        {{54, 100, 972, 2000}, true, true, false, false, {0.05f, 0.0f}, {0.95f, 1.0f}},
        {{54, 100, 972, 2000}, true, false, true, false, {0.05f, 0.0f}, {1.0f, 0.9459f}},
        {{54, 100, 972, 2000}, false, false, false, false, {0.0f, 0.0f}, {1.0f, 1.0f}},
    };
    for (const Case& c : cases) {
        engine::Screen::SetSafeArea(c.area);
        ExpectAnchors(Fit(c.left, c.right, c.top, c.bottom), c.anchorMin, c.anchorMax);
    }
}

TEST_F(SafeAreaControllerTest, ACanvasAboveMeasuresByItsPixelRectAndOneWithoutAreaByTheScreen) {
    engine::Screen::SetSize(1080, 1920);
    engine::Screen::SetSafeArea(Rect{54, 0, 972, 1920});
    auto* camera = engine::SceneObject::Create("Camera")->AddComponent<engine::Camera>();
    auto* canvasObject = engine::SceneObject::CreateWith<engine::RectTransform>("Canvas");
    auto* canvas = canvasObject->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);

    camera->SetViewportRect(Rect{0, 0, 0.5f, 1});
    // Half the viewport makes the canvas 540 pixels wide, while the safe area stays in screen
    // pixels: 54 / 540 = 0.1 and 1026 / 540 = 1.9. Anchors above 1 are not clamped.
    ExpectAnchors(Fit(true, true, false, false, canvasObject), {0.1f, 0.0f}, {1.9f, 1.0f});

    // A canvas of no width cannot be divided by, so the screen's 1080 is used again.
    camera->SetViewportRect(Rect{0, 0, 0, 1});
    ExpectAnchors(Fit(true, true, false, false, canvasObject), {0.05f, 0.0f}, {0.95f, 1.0f});
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
