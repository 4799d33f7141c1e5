/*
 * Checks the mapping between world, viewport and screen points, and which cameras count as enabled
 * or main. Expected points are worked out from the camera's transform or from plain geometry, then
 * compared with what the camera returns, mostly with a tolerance. World points map to viewport
 * fractions from 0 to 1 and on to pixels through the pixel rect, while z carries the distance
 * ahead of the camera unchanged. Expected pixel values assume the 1080 x 1920 screen the fixture
 * starts with. The camera lists follow creation order, whatever the order of enabling.
 */
#include "engine/render/Camera.h"

#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector4.h"
#include "engine/render/IRenderTarget.h"
#include "engine/render/ScreenProjection.h"
#include "tests/engine/EngineTest.h"
#include "tests/engine/math/MathTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::test {
namespace QUARNIS_FILE_SCOPE {

using engine::testing::Near;

class CameraTest : public EngineTest {
protected:
    // The angles are in degrees. Without arguments the camera stands at the origin and looks along
    // +z.
    Camera* NewCamera(const std::string& name, Vector3 position = {}, Vector3 euler = {}) {
        SceneObject* object = SceneObject::Create(name);
        object->GetTransform()->SetPositionAndRotation(position, Quaternion::Euler(euler));
        return object->AddComponent<Camera>();
    }
};

// A camera placement that several tests run through; the name goes into the failure message, since
// the checks sit in a loop.
struct Pose {
    const char* name;
    bool orthographic;
    Vector3 position;
    Vector3 euler;
};

// Both projections appear at the origin, where a mistake in the rotation would not show, and
// turned, where it would.
const Pose kPoses[] = {
    {"ortho at origin", true, {0, 0, 0}, {0, 0, 0}},
    {"ortho moved and turned", true, {3, -2, -10}, {10, 35, 5}},
    {"ortho looking down", true, {0, 20, 0}, {90, 0, 0}},
    {"perspective at origin", false, {0, 0, 0}, {0, 0, 0}},
    {"perspective moved and turned", false, {-4, 7, 12}, {-20, 200, 15}},
    {"perspective rolled", false, {1, 1, 1}, {0, 0, 90}},
};

TEST_F(CameraTest, WorldPointsRoundTripThroughScreenAndViewport) {
    // Given relative to the camera: x to its right, y up, z ahead. All lie in front, since a
    // perspective point at depth 0 has no place on the screen.
    const Vector3 cameraSpaceOffsets[] = {{0, 0, 5}, {1.5f, -2, 8}, {-3, 1, 20}, {0.25f, 0.5f, 0.5f}};
    for (const Pose& pose : kPoses) {
        Camera* camera = NewCamera(pose.name, pose.position, pose.euler);
        camera->SetOrthographic(pose.orthographic);
        const Transform* t = camera->GetTransform();
        for (Vector3 offset : cameraSpaceOffsets) {
            // Uses position and rotation and leaves the scale out, as the camera's own view does.
            const Vector3 world = t->Position() + t->Rotation() * offset;
            const Vector3 screen = camera->WorldToScreenPoint(world);
            // The z of a screen point is the distance along the forward axis in world units, not a
            // depth between 0 and 1. The way back to the world depends on it.
            EXPECT_NEAR(screen.z, offset.z, 1e-3f) << pose.name;
            EXPECT_TRUE(Near(camera->ScreenToWorldPoint(screen), world, 1e-3f)) << pose.name;
            const Vector3 viewport = camera->WorldToViewportPoint(world);
            EXPECT_TRUE(Near(camera->ViewportToWorldPoint(viewport), world, 1e-3f)) << pose.name;
            // The looser tolerance is in pixels, where values run into the hundreds and thousands.
            EXPECT_TRUE(Near(camera->ViewportToScreenPoint(viewport), screen, 1e-2f)) << pose.name;
        }
    }
}

// The placement matrices are kept between moves: after each move of the camera, of its parent, or a
// new parent, they map camera space as the transform now stands.
TEST_F(CameraTest, ThePlacementMatricesFollowEveryMoveOfTheCameraOrAboveIt) {
    SceneObject* rig = SceneObject::Create("rig");
    SceneObject* other = SceneObject::Create("other");
    other->GetTransform()->SetPositionAndRotation({5, 0, 1}, Quaternion::Euler({0, 90, 0}));
    Camera* camera = NewCamera("camera");
    Transform* t = camera->GetTransform();
    t->SetParent(rig->GetTransform());
    const Vector3 inView{1, 2, 3};
    // Reads the transform afresh at each call, so the expected point moves with it. Each check
    // also makes the camera work out its matrices, so the next move meets matrices already kept
    // and fails if they are not renewed.
    const auto expectFollows = [&](const char* step) {
        const Vector3 world = t->Position() + t->Rotation() * inView;
        // Camera space looks along -z while the transform's forward is +z, so z changes sign: (1,
        // 2, 3) becomes (1, 2, -3).
        const Vector3 cameraSpace{inView.x, inView.y, -inView.z};
        EXPECT_TRUE(Near(camera->WorldToCameraMatrix().MultiplyPoint3x4(world), cameraSpace, 1e-4f)) << step;
        EXPECT_TRUE(Near(camera->CameraToWorldMatrix().MultiplyPoint3x4(cameraSpace), world, 1e-4f)) << step;
        EXPECT_TRUE(Near(camera->ViewportToWorldPoint(camera->WorldToViewportPoint(world)), world, 1e-3f)) << step;
    };
    expectFollows("made");
    // The camera's own local values are not touched here; its world placement changes through the
    // parent alone.
    rig->GetTransform()->SetPosition({0, 3, -4});
    expectFollows("the parent moved");
    rig->GetTransform()->SetRotation(Quaternion::Euler({0, 0, 30}));
    expectFollows("the parent turned");
    t->SetLocalRotation(Quaternion::Euler({15, 0, 0}));
    expectFollows("the camera turned");
    // Writes the value already there. Whether or not the matrices are rebuilt, they must still be
    // right.
    t->SetLocalPosition(t->LocalPosition());
    expectFollows("the same place written again");
    t->SetParent(other->GetTransform(), false);
    expectFollows("another parent");
}

// The canvases' walk maps every corner through one projection: its points are the camera's, bit for bit,
// so that the record is the same as mapping each point through the camera.
TEST_F(CameraTest, AProjectionTakenOnceMapsEveryPointExactlyAsTheCameraDoes) {
    const Vector3 points[] = {{0, 0, 5}, {1.5f, -2, 8}, {-3, 1, 20}, {0.25f, 0.5f, -0.5f}, {100, -40, 3}};
    for (const Pose& pose : kPoses) {
        Camera* camera = NewCamera(pose.name, pose.position, pose.euler);
        camera->SetOrthographic(pose.orthographic);
        // A rect that does not start at 0, so the offset as well as the size takes part in the
        // mapping.
        camera->SetPixelRect({40, 60, 500, 700});
        // Built after the projection mode and the rect are set, as it stands for the camera at
        // that moment.
        const ScreenProjection projection(camera);
        for (Vector3 world : points) {
            const Vector3 screen = camera->WorldToScreenPoint(world);
            const Vector2 mapped = projection.ToScreen(world);
            // Plain equality on floats: the same steps in another order could differ in the last
            // bit and fail.
            EXPECT_EQ(mapped.x, screen.x) << pose.name;
            EXPECT_EQ(mapped.y, screen.y) << pose.name;
        }
    }
    // Without a camera the points already are screen points: x and y pass through and z is
    // dropped.
    const ScreenProjection overlay(nullptr);
    EXPECT_EQ(overlay.ToScreen({12.5f, -3, 7}), Vector2(12.5f, -3));
}

TEST_F(CameraTest, TheForwardAxisMapsToTheCentreOfTheViewport) {
    for (const Pose& pose : kPoses) {
        Camera* camera = NewCamera(pose.name, pose.position, pose.euler);
        camera->SetOrthographic(pose.orthographic);
        const Vector3 ahead = camera->GetTransform()->Position() + camera->GetTransform()->Forward() * 7.0f;
        // The middle of 1080 x 1920 is (540, 960), and z is the 7 units walked along the forward
        // axis.
        EXPECT_TRUE(Near(camera->WorldToScreenPoint(ahead), {540, 960, 7}, 1e-2f)) << pose.name;
        EXPECT_TRUE(Near(camera->ViewportToWorldPoint({0.5f, 0.5f, 7}), ahead, 1e-3f)) << pose.name;

        camera->SetViewportRect({0.5f, 0.0f, 0.5f, 0.5f});
        // The rect now covers x from 540 to 1080 and y from 0 to 960, so its middle is (810, 480).
        // The point in the world is the same, and so is its depth.
        EXPECT_TRUE(Near(camera->WorldToScreenPoint(ahead), {810, 480, 7}, 1e-2f)) << pose.name;
    }
}

TEST_F(CameraTest, KnownPointsFixTheHandednessAndTheViewSize) {
    // Portrait 1080 x 1920: aspect 0.5625.
    Camera* ortho = NewCamera("ortho");
    ortho->SetOrthographic(true);
    ortho->SetOrthographicSize(5);
    // The orthographic size is half the height of the view: 5 up, and 5 * 0.5625 = 2.8125 to the
    // side. That point is the top right corner (1, 1), and the distance of 10 does not change it.
    EXPECT_TRUE(Near(ortho->WorldToViewportPoint({5 * 0.5625f, 5, 10}), {1, 1, 10}));
    EXPECT_TRUE(Near(ortho->WorldToScreenPoint({-5 * 0.5625f, -5, 3}), {0, 0, 3}, 1e-2f));

    Camera* wide = NewCamera("perspective");
    wide->SetFieldOfView(90);
    // The field of view is the vertical one. At 90 degrees half of it is 45, so at distance 4 the
    // view reaches 4 up, and 4 * 0.5625 = 2.25 to the side.
    EXPECT_TRUE(Near(wide->WorldToViewportPoint({0, 4, 4}), {0.5f, 1, 4}));
    EXPECT_TRUE(Near(wide->WorldToViewportPoint({-4 * 0.5625f, -4, 4}), {0, 0, 4}));
    // Behind the camera the depth is negative.
    EXPECT_NEAR(wide->WorldToViewportPoint({0, 0, -2}).z, -2.0f, 1e-5f);

    // Turned 90 degrees about y it looks along +x, with its right along -z.
    Camera* turned = NewCamera("turned", {}, {0, 90, 0});
    EXPECT_TRUE(Near(turned->WorldToViewportPoint({10, 0, 0}), {0.5f, 0.5f, 10}));
    EXPECT_GT(turned->WorldToViewportPoint({10, 0, -1}).x, 0.5f);
}

TEST_F(CameraTest, TheProjectionMapsTheClipPlanesToMinusOneAndOne) {
    for (bool orthographic : {true, false}) {
        Camera* camera = NewCamera("camera", {2, 3, 4}, {0, 30, 0});
        camera->SetOrthographic(orthographic);
        camera->SetNearClipPlane(0.5f);
        camera->SetFarClipPlane(50);
        // Applied from right to left: world to camera space first, then the projection.
        const Matrix4x4 viewProjection = camera->ProjectionMatrix() * camera->WorldToCameraMatrix();
        const Transform* t = camera->GetTransform();
        // MultiplyPoint divides by w, without which the perspective camera would not give -1 and 1
        // here.
        EXPECT_NEAR(viewProjection.MultiplyPoint(t->Position() + t->Forward() * 0.5f).z, -1.0f, 1e-4f);
        EXPECT_NEAR(viewProjection.MultiplyPoint(t->Position() + t->Forward() * 50.0f).z, 1.0f, 1e-3f);
        // Three units ahead of the camera is z = -3 in camera space.
        EXPECT_TRUE(
            Near(camera->CameraToWorldMatrix().MultiplyPoint3x4({0, 0, -3}), t->Position() + t->Forward() * 3.0f));
    }
}

TEST_F(CameraTest, TheScaleOfTheCameraObjectDoesNotChangeTheView) {
    Camera* plain = NewCamera("plain", {1, 2, 3}, {0, 45, 0});
    Camera* scaled = NewCamera("scaled", {1, 2, 3}, {0, 45, 0});
    // Uneven and with a mirrored axis, so any scale that slipped into the view would move or flip
    // the point.
    scaled->GetTransform()->SetLocalScale({2, 3, -1});
    const Vector3 world{4, 5, 6};
    EXPECT_TRUE(Near(scaled->WorldToScreenPoint(world), plain->WorldToScreenPoint(world), 1e-3f));
}

TEST_F(CameraTest, ViewportAndScreenConvertThroughThePixelRect) {
    Camera* camera = NewCamera("camera");
    camera->SetViewportRect({0.25f, 0.5f, 0.5f, 0.5f});
    // 0.25 * 1080 = 270 and 0.5 * 1920 = 960 give the corner, 0.5 * 1080 = 540 and 960 the size.
    EXPECT_EQ(camera->PixelRect(), Rect(270, 960, 540, 960));
    EXPECT_EQ(camera->PixelWidth(), 540);
    EXPECT_EQ(camera->PixelHeight(), 960);
    EXPECT_TRUE(Near(camera->ViewportToScreenPoint({0, 0, 2}), {270, 960, 2}));
    EXPECT_TRUE(Near(camera->ViewportToScreenPoint({1, 1, 2}), {810, 1920, 2}));
    // The way back takes off the corner and divides by the size: (540 - 270) / 540 = 0.5 and (1440
    // - 960) / 960 = 0.5. A negative z passes through as it is.
    EXPECT_TRUE(Near(camera->ScreenToViewportPoint({540, 1440, -1}), {0.5f, 0.5f, -1}));

    // The part outside the screen is cut off.
    camera->SetViewportRect({-0.5f, 0.5f, 1.0f, 1.0f});
    // In x the rect runs from -0.5 to 0.5, of which 0 to 0.5 is left: 540 pixels. In y it runs
    // from 0.5 to 1.5 and is cut at 1, which leaves 960.
    EXPECT_EQ(camera->PixelRect(), Rect(0, 960, 540, 960));
    // With a width and height of 0 the division has nothing to divide by; the result must be 0
    // rather than infinity or NaN.
    camera->SetViewportRect({0.5f, 0.5f, 0.0f, 0.0f});
    EXPECT_TRUE(Near(camera->ScreenToViewportPoint({100, 100, 1}), {0, 0, 1}));
}

// A target with nothing but a size. It is an Object as well as an IRenderTarget, and needs no real
// texture behind it.
class FakeRenderTexture final : public Object, public IRenderTarget {
public:
    int Width() const override { return 270; }
    int Height() const override { return 480; }
};

TEST_F(CameraTest, AspectFollowsThePixelRectOfTheScreenOrTheTargetUnlessSet) {
    Camera* camera = NewCamera("camera");
    EXPECT_FLOAT_EQ(camera->Aspect(), 1080.0f / 1920.0f);
    // The aspect is not stored when the camera is made: a new screen size shows at the next call.
    Screen::SetSize(800, 400);
    EXPECT_FLOAT_EQ(camera->Aspect(), 2.0f);

    // Lives on the stack, so the camera has to let go of it before the test ends, which the last
    // SetTargetTexture does.
    FakeRenderTexture texture;
    camera->SetTargetTexture(&texture);
    EXPECT_EQ(camera->TargetTexture(), &texture);
    EXPECT_EQ(camera->PixelRect(), Rect(0, 0, 270, 480));
    EXPECT_FLOAT_EQ(camera->Aspect(), 270.0f / 480.0f);

    // A value set by hand wins over the rect until ResetAspect.
    camera->SetAspect(1.5f);
    EXPECT_FLOAT_EQ(camera->Aspect(), 1.5f);
    camera->ResetAspect();
    EXPECT_FLOAT_EQ(camera->Aspect(), 270.0f / 480.0f);
    camera->SetTargetTexture(nullptr);
    // Back on the screen, which is still 800 x 400.
    EXPECT_FLOAT_EQ(camera->Aspect(), 2.0f);
}

TEST_F(CameraTest, RaysStartOnTheNearPlaneAndRunThroughTheScreenPoint) {
    Camera* perspective = NewCamera("perspective", {0, 1, -5}, {0, 0, 0});
    const Ray centre = perspective->ScreenPointToRay({540, 960, 0});
    // The ray starts on the near plane, not at the camera, so its origin is ahead of z = -5 by the
    // near distance.
    EXPECT_TRUE(Near(centre.origin, {0, 1, -5 + perspective->NearClipPlane()}));
    EXPECT_TRUE(Near(centre.direction, {0, 0, 1}));
    const Vector3 target = perspective->ScreenToWorldPoint({100, 1700, 30});
    const Ray corner = perspective->ScreenPointToRay({100, 1700, 0});
    // Perspective rays all run through the camera's position, so the line from there to a point at
    // depth 30 under the same pixel gives the direction.
    EXPECT_TRUE(Near(corner.direction, (target - perspective->GetTransform()->Position()).Normalized()));

    Camera* ortho = NewCamera("ortho", {}, {0, 90, 0});
    ortho->SetOrthographic(true);
    // Orthographic rays are parallel: even from the corner pixel the direction is the forward
    // axis, which a turn of 90 degrees about y brings to +x.
    EXPECT_TRUE(Near(ortho->ScreenPointToRay({0, 0, 0}).direction, {1, 0, 0}));
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    Camera* untagged = NewCamera("untagged");
    Camera* disabled = NewCamera("disabled");
    disabled->GetSceneObject()->SetTag("MainCamera");
    disabled->SetEnabled(false);
    Camera* inactive = NewCamera("inactive");
    inactive->GetSceneObject()->SetTag("MainCamera");
    inactive->GetSceneObject()->SetActive(false);
    // Each of the three falls short in one way: no tag, a disabled component, an inactive object.
    EXPECT_EQ(Camera::Main(), nullptr);

    Camera* first = NewCamera("first");
    first->GetSceneObject()->SetTag("MainCamera");
    Camera* second = NewCamera("second");
    second->GetSceneObject()->SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), first);

    disabled->SetEnabled(true);
    // It was made before the camera that was main until now, so it takes over as soon as it is
    // enabled.
    EXPECT_EQ(Camera::Main(), disabled);
    EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{untagged, disabled, first, second}));
    EXPECT_EQ(Camera::AllCamerasCount(), 4u);

    Object::Destroy(disabled->GetSceneObject());
    // Destroy takes effect with the step, so the list is read after it.
    driver.Step();
    EXPECT_EQ(Camera::Main(), first);
    EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{untagged, first, second}));
    inactive->GetSceneObject()->SetActive(true);
    // The camera returns to its place by creation, between the two others, and not to the end.
    EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{untagged, inactive, first, second}));
}

TEST_F(CameraTest, AWorldResetForgetsEveryCamera) {
    NewCamera("main")->GetSceneObject()->SetTag("MainCamera");
    // The camera made above must not be touched after this; the checks go through the static
    // functions.
    World::Reset();
    EXPECT_EQ(Camera::Main(), nullptr);
    EXPECT_EQ(Camera::AllCamerasCount(), 0u);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace engine::test
