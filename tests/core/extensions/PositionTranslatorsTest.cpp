#include "core/extensions/CameraPositionTranslator.h"
#include "core/extensions/CanvasPositionTranslator.h"
#include "core/extensions/SyncObjectPosition.h"

#include "engine/core/ConstructionBatch.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "tests/engine/EngineTest.h"
#include "tests/engine/math/MathTestSupport.h"
#include "tests/engine/ui/CameraCanvasObjects.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using engine::Camera;
using engine::Canvas;
using engine::RenderMode;
using engine::Vector3;
using engine::testing::Near;

using engine::test::NewCamera;
using engine::test::NewCanvas;

class PositionTranslatorsTest : public engine::test::EngineTest {};

using Conversion = std::function<Vector3(const IPositionTranslator&, Vector3)>;
struct Operation {
    const char* name;
    Conversion translate;
    std::function<Vector3(const Camera&, Vector3)> camera;
};
const Operation kOperations[] = {
    {"WorldToViewport", [](const IPositionTranslator& t, Vector3 p) { return t.WorldToViewport(p); },
     [](const Camera& c, Vector3 p) { return c.WorldToViewportPoint(p); }},
    {"ViewportToWorld", [](const IPositionTranslator& t, Vector3 p) { return t.ViewportToWorld(p); },
     [](const Camera& c, Vector3 p) { return c.ViewportToWorldPoint(p); }},
    {"WorldToScreen", [](const IPositionTranslator& t, Vector3 p) { return t.WorldToScreen(p); },
     [](const Camera& c, Vector3 p) { return c.WorldToScreenPoint(p); }},
    {"ScreenToWorld", [](const IPositionTranslator& t, Vector3 p) { return t.ScreenToWorld(p); },
     [](const Camera& c, Vector3 p) { return c.ScreenToWorldPoint(p); }},
};

TEST_F(PositionTranslatorsTest, ACameraTranslatorConvertsAsItsCameraDoes) {
    Camera* camera = NewCamera({1, 2, -10}, {10, 20, 0});
    auto* translator = camera->GetSceneObject()->AddComponent<CameraPositionTranslator>();
    ASSERT_EQ(translator->GetCamera(), camera) << "takes the camera on its own object";
    for (const Operation& op : kOperations) {
        for (Vector3 p : {Vector3{0.25f, 0.75f, 5}, Vector3{300, 900, 12}, Vector3{-2, 3, 4}}) {
            EXPECT_TRUE(Near(op.translate(*translator, p), op.camera(*camera, p), 1e-3f)) << op.name;
        }
    }
}

TEST_F(PositionTranslatorsTest, AnAssignedCameraIsKeptOverTheOneOnItsObject) {
    Camera* own = NewCamera({});
    Camera* other = NewCamera({0, 0, -5});
    CameraPositionTranslator* translator = nullptr;
    {
        engine::ConstructionBatch batch;
        translator = own->GetSceneObject()->AddComponent<CameraPositionTranslator>();
        translator->SetCamera(other);
    }
    EXPECT_EQ(translator->GetCamera(), other);
}

TEST_F(PositionTranslatorsTest, ACameraTranslatorWithoutACameraThrowsALogicError) {
    auto* translator = engine::SceneObject::Create("lonely")->AddComponent<CameraPositionTranslator>();
    EXPECT_TRUE(translator->CameraNotAssigned());
    for (const Operation& op : kOperations) EXPECT_THROW(op.translate(*translator, {}), std::logic_error) << op.name;

    Camera* camera = NewCamera({});
    auto* orphaned = camera->GetSceneObject()->AddComponent<CameraPositionTranslator>();
    EXPECT_FALSE(orphaned->CameraNotAssigned());
    engine::Object::DestroyImmediate(camera);
    EXPECT_TRUE(orphaned->CameraNotAssigned());
    EXPECT_THROW(orphaned->WorldToScreen({}), std::logic_error);
}

TEST_F(PositionTranslatorsTest, ACanvasDrawnWithoutACameraGivesZeroFromEveryConversion) {
    Canvas* canvas = NewCanvas(RenderMode::ScreenSpaceOverlay);
    auto* translator = canvas->GetSceneObject()->AddComponent<CanvasPositionTranslator>();
    ASSERT_EQ(translator->GetCanvas(), canvas) << "takes the canvas on its own object";
    for (const Operation& op : kOperations) {
        EXPECT_EQ(op.translate(*translator, {120, 340, 7}), Vector3::Zero()) << op.name;
    }
}

TEST_F(PositionTranslatorsTest, ACanvasTranslatorConvertsThroughTheCanvasCamera) {
    Camera* camera = NewCamera({0, 0, -20});
    Canvas* canvas = NewCanvas(RenderMode::ScreenSpaceCamera, camera, 10);
    auto* translator = canvas->GetSceneObject()->AddComponent<CanvasPositionTranslator>();
    const Vector3 world{3, -2, 4};
    EXPECT_TRUE(Near(translator->WorldToScreen(world), camera->WorldToScreenPoint(world), 1e-3f));
    EXPECT_TRUE(Near(translator->WorldToViewport(world), camera->WorldToViewportPoint(world), 1e-3f));
}

TEST_F(PositionTranslatorsTest, ConversionsIntoTheWorldTakeTheCanvasPlaneAsDepthWhenClamping) {
    // The canvas's local z is taken as a depth from the camera, whatever z was passed.
    Camera* camera = NewCamera({5, 3, 0});
    Canvas* canvas = NewCanvas(RenderMode::ScreenSpaceCamera, camera, 10);
    auto* translator = canvas->GetSceneObject()->AddComponent<CanvasPositionTranslator>();
    const float canvasZ = canvas->GetTransform()->LocalPosition().z;
    ASSERT_NEAR(canvasZ, 10.0f, 1e-3f);

    const Vector3 screen{300, 900, 55};
    EXPECT_NEAR(camera->WorldToScreenPoint(translator->ScreenToWorld(screen)).z, canvasZ, 1e-3f);
    EXPECT_NEAR(camera->WorldToScreenPoint(translator->ScreenToWorld(screen, false)).z, 55.0f, 1e-3f);
    const Vector3 viewport{0.2f, 0.7f, 33};
    EXPECT_NEAR(camera->WorldToViewportPoint(translator->ViewportToWorld(viewport)).z, canvasZ, 1e-3f);
    EXPECT_NEAR(camera->WorldToViewportPoint(translator->ViewportToWorld(viewport, false)).z, 33.0f, 1e-3f);

    translator->SetClampToPlane(false);
    EXPECT_NEAR(camera->WorldToScreenPoint(translator->ScreenToWorld(screen)).z, 55.0f, 1e-3f);
}

TEST_F(PositionTranslatorsTest, ACanvasTranslatorWithoutACanvasThrowsALogicError) {
    auto* translator = engine::SceneObject::Create("lonely")->AddComponent<CanvasPositionTranslator>();
    EXPECT_TRUE(translator->CanvasNotAssigned());
    for (const Operation& op : kOperations) EXPECT_THROW(op.translate(*translator, {}), std::logic_error) << op.name;

    Canvas* canvas = NewCanvas(RenderMode::ScreenSpaceOverlay);
    auto* orphaned = canvas->GetSceneObject()->AddComponent<CanvasPositionTranslator>();
    engine::Object::DestroyImmediate(canvas);
    EXPECT_TRUE(orphaned->CanvasNotAssigned());
    EXPECT_THROW(orphaned->ScreenToWorld({}), std::logic_error);
}

TEST_F(PositionTranslatorsTest, SyncObjectPositionFollowsATargetMovedDuringUpdateInThatFrame) {
    engine::SceneObject* target = engine::SceneObject::Create("target");
    auto* follower = engine::SceneObject::Create("follower")->AddComponent<SyncObjectPosition>();
    follower->TargetTransform = target->GetTransform();
    driver.Step();

    AddRecorder(target, "mover")->onUpdate = [target] {
        target->GetTransform()->SetPosition(target->GetTransform()->Position() + Vector3{1, 2, 0});
    };
    driver.Step();
    EXPECT_EQ(follower->GetTransform()->Position(), (Vector3{1, 2, 0}));
    EXPECT_TRUE(target->GetTransform()->HasChanged()) << "the flag is left for others";
}

TEST_F(PositionTranslatorsTest, SyncObjectPositionWaitsForAChangeUnlessSyncedByHand) {
    engine::SceneObject* target = engine::SceneObject::Create("target");
    target->GetTransform()->SetPosition({4, 4, 4});
    auto* follower = engine::SceneObject::Create("follower")->AddComponent<SyncObjectPosition>();
    follower->TargetTransform = target->GetTransform();
    target->GetTransform()->SetHasChanged(false);
    driver.Run(2);
    EXPECT_EQ(follower->GetTransform()->Position(), Vector3::Zero());
    follower->SyncNow();
    EXPECT_EQ(follower->GetTransform()->Position(), (Vector3{4, 4, 4}));

    engine::Object::DestroyImmediate(target);
    driver.Run(2); // a target gone is no failure
    EXPECT_EQ(follower->GetTransform()->Position(), (Vector3{4, 4, 4}));
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
