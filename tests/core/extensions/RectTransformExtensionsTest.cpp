#include "core/extensions/RectTransformExtensions.h"
#include "core/extensions/RectExtensions.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/EngineTest.h"
#include "tests/engine/math/MathTestSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using engine::Rect;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;
using engine::testing::Near;

class RectTransformExtensionsTest : public engine::test::EngineTest {
protected:
    static RectTransform* NewRect(const std::string& name, RectTransform* parent = nullptr) {
        auto* rect = static_cast<RectTransform*>(engine::SceneObject::CreateWith<RectTransform>(name)->GetTransform());
        if (parent != nullptr) rect->SetParent(parent, false);
        return rect;
    }
    // 100 x 50 at (200, 300), pivot in the middle, on a screen 1000 pixels high.
    static RectTransform* ScreenRect() {
        engine::Screen::SetSize(600, 1000);
        RectTransform* rect = NewRect("rect");
        rect->SetSizeDelta({100, 50});
        rect->SetPosition({200, 300, 0});
        return rect;
    }
};

TEST_F(RectTransformExtensionsTest, SetAnchorPlacesTheAnchoredPositionThenThePresetsAnchors) {
    struct Case {
        AnchorPresets preset;
        int x, y;
        Vector2 min, max;
    };
    const Vector2 kept{0.2f, 0.3f}, keptMax{0.4f, 0.6f};
    const Case cases[] = {
        {AnchorPresets::StretchAll, 0, 0, {0, 0}, {1, 1}},
        {AnchorPresets::MiddleRight, 10, -5, {1, 0.5f}, {1, 0.5f}},
        {AnchorPresets::TopLeft, 1, 2, {0, 1}, {0, 1}},
        {AnchorPresets::BottonCenter, 3, 4, {0.5f, 0}, {0.5f, 0}},
        {AnchorPresets::VertStretchRight, -7, 0, {1, 0}, {1, 1}},
        {AnchorPresets::HorStretchMiddle, 0, 9, {0, 0.5f}, {1, 0.5f}},
        {AnchorPresets::BottomStretch, 6, 8, kept, keptMax},
        {static_cast<AnchorPresets>(99), -1, -2, kept, keptMax},
    };
    RectTransform* parent = NewRect("parent");
    parent->SetSizeDelta({400, 300});
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.preset));
        RectTransform* rect = NewRect("rect", parent);
        rect->SetAnchorMin(kept);
        rect->SetAnchorMax(keptMax);
        RectTransformExtensions::SetAnchor(rect, c.preset, c.x, c.y);
        EXPECT_EQ(rect->AnchorMin(), c.min);
        EXPECT_EQ(rect->AnchorMax(), c.max);
        EXPECT_EQ(rect->AnchoredPosition(), (Vector2{static_cast<float>(c.x), static_cast<float>(c.y)}));
    }
}

TEST_F(RectTransformExtensionsTest, SetPivotAndResetOffset) {
    RectTransform* parent = NewRect("parent");
    parent->SetSizeDelta({400, 300});
    RectTransform* rect = NewRect("rect", parent);
    RectTransformExtensions::SetPivot(rect, PivotPresets::TopRight);
    EXPECT_EQ(rect->Pivot(), (Vector2{1, 1}));
    RectTransformExtensions::SetPivot(rect, PivotPresets::BottomCenter);
    EXPECT_EQ(rect->Pivot(), (Vector2{0.5f, 0}));
    RectTransformExtensions::SetPivot(rect, static_cast<PivotPresets>(-1));
    EXPECT_EQ(rect->Pivot(), (Vector2{0.5f, 0}));

    RectTransformExtensions::SetAnchor(rect, AnchorPresets::StretchAll, 30, 40);
    RectTransformExtensions::ResetOffset(rect);
    EXPECT_EQ(rect->OffsetMin(), Vector2::Zero());
    EXPECT_EQ(rect->OffsetMax(), Vector2::Zero());
    EXPECT_EQ(rect->GetRect().Size(), (Vector2{400, 300}));
}

TEST_F(RectTransformExtensionsTest, ScreenSpaceRectanglesAndPointsCountFromTheTopLeft) {
    RectTransform* rect = ScreenRect();
    EXPECT_EQ(RectTransformExtensions::ToScreenSpaceRect(rect), (Rect{150, 675, 100, 50}));
    EXPECT_EQ(RectTransformExtensions::RectTransformToScreenSpace(rect), (Rect{150, 675, 100, 50}));
    // The local top-left corner is the rectangle's origin, the far corner its size away.
    EXPECT_EQ(RectTransformExtensions::PointLocalToScreenSpace(rect, {0, 0}), (Vector2{150, 675}));
    EXPECT_EQ(RectTransformExtensions::PointLocalToScreenSpace(rect, {100, 50}), (Vector2{250, 725}));

    rect->SetLocalScale({2, 2, 1});
    EXPECT_EQ(RectTransformExtensions::ToScreenSpaceRect(rect), (Rect{100, 650, 200, 100}));
    EXPECT_EQ(RectTransformExtensions::PointLocalToScreenSpace(rect, {100, 50}), (Vector2{300, 750}));
}

TEST_F(RectTransformExtensionsTest, LocalPointsGoToTheWorldThroughTheTransform) {
    RectTransform* parent = NewRect("parent");
    parent->SetLocalScale({2, 2, 2});
    parent->SetPosition({5, 5, 5});
    RectTransform* rect = NewRect("rect", parent);
    rect->SetSizeDelta({100, 50});
    rect->SetPivot({0, 1});
    // Pivot at the top left: the point is the local point itself.
    EXPECT_TRUE(
        Near(RectTransformExtensions::PointLocalToWorldSpace(rect, {10, -5, 2}), rect->TransformPoint({10, -5, 2})));
    EXPECT_TRUE(Near(RectTransformExtensions::PointRelativeLocalToWorldSpace(rect, {0.5f, -0.5f, 1}),
                     rect->TransformPoint({50, -25, 1})));
    rect->SetPivot({0.5f, 0.5f});
    EXPECT_TRUE(Near(RectTransformExtensions::PointLocalToWorldSpace(rect, {50, 25, 0}), rect->Position()));
    EXPECT_TRUE(Near(RectTransformExtensions::PointRelativeLocalToWorldSpace(rect, {0.5f, 0.5f, 0}), rect->Position()));
}

TEST_F(RectTransformExtensionsTest, GetScreenRectGoesThroughTheCanvasCameraElseTheMainElseAnyCamera) {
    auto* cameraObject = engine::SceneObject::Create("ui camera");
    cameraObject->GetTransform()->SetPosition({0, 0, -10});
    auto* uiCamera = cameraObject->AddComponent<engine::Camera>();
    auto* canvas = engine::SceneObject::CreateWith<RectTransform>("canvas")->AddComponent<engine::Canvas>();
    canvas->SetWorldCamera(uiCamera);
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    RectTransform* rect = NewRect("rect", canvas->GetRectTransform());
    rect->SetSizeDelta({200, 100});
    rect->SetAnchoredPosition({30, -40});

    const auto expected = [rect](const engine::Camera& camera) {
        const auto corners = rect->GetWorldCorners();
        const Vector3 min = camera.WorldToScreenPoint(corners[0]);
        const Vector3 max = camera.WorldToScreenPoint(corners[2]);
        return Rect::MinMaxRect(min.x, min.y, max.x, max.y);
    };
    const auto near = [](Rect a, Rect b) {
        return Near(Vector3{a.x, a.y, 0}, Vector3{b.x, b.y, 0}, 1e-2f) &&
               Near(Vector3{a.width, a.height, 0}, Vector3{b.width, b.height, 0}, 1e-2f);
    };
    EXPECT_TRUE(near(RectTransformExtensions::GetScreenRect(rect), expected(*uiCamera)));

    // Without a canvas camera: the main camera, even when another comes first.
    canvas->SetWorldCamera(nullptr);
    auto* other = engine::SceneObject::Create("other")->AddComponent<engine::Camera>();
    other->GetTransform()->SetPosition({50, 0, -30});
    auto* mainObject = engine::SceneObject::Create("main");
    mainObject->SetTag(engine::Camera::kMainCameraTag);
    mainObject->GetTransform()->SetPosition({-20, 10, -50});
    auto* main = mainObject->AddComponent<engine::Camera>();
    EXPECT_TRUE(near(RectTransformExtensions::GetScreenRect(rect), expected(*main)));

    engine::Object::DestroyImmediate(mainObject);
    EXPECT_TRUE(near(RectTransformExtensions::GetScreenRect(rect), expected(*uiCamera)));
    engine::Object::DestroyImmediate(cameraObject);
    EXPECT_TRUE(near(RectTransformExtensions::GetScreenRect(rect), expected(*other)));
    engine::Object::DestroyImmediate(other->GetSceneObject());
    EXPECT_THROW(RectTransformExtensions::GetScreenRect(rect), std::logic_error);
}

TEST_F(RectTransformExtensionsTest, ClampMovesAPointIntoARectangle) {
    const Rect r{10, 20, 30, 40};
    EXPECT_EQ(RectExtensions::Clamp(r, {0, 100}), (Vector2{10, 60}));
    EXPECT_EQ(RectExtensions::Clamp(r, {25, 30}), (Vector2{25, 30}));
    EXPECT_EQ(RectExtensions::Clamp(r, {99, -5}), (Vector2{40, 20}));
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
