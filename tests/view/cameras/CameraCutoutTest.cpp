/*
 * Checks how a cutout turns two rectangles, the part of the view to keep and the part of the
 * screen to draw it in, into the camera's size, aspect, position and viewport. The fixture puts
 * camera and cutout on one turned object; the tests set the rectangles and then call Apply or let
 * a frame do it. Results are measured from the camera's starting state, because Apply works from a
 * snapshot of the settings and not from the previous cut.
 */
#include "view/cameras/CameraCutout.h"

#include "tests/engine/EngineTest.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using engine::Rect;
using engine::Vector3;

class CameraCutoutTest : public engine::test::EngineTest {
protected:
    // An orthographic camera of size 5 and aspect 0.5 at (1, 2, -10), turned a quarter about z so that
    // its up is the world's -x: a shift along the wrong axis shows.
    CameraCutoutTest() {
        auto* object = engine::SceneObject::Create("Camera");
        object->GetTransform()->SetPosition(start);
        object->GetTransform()->SetEulerAngles(Vector3{0, 0, 90});
        camera = object->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(5.0f);
        camera->SetAspect(0.5f);
        // Added last, when the camera already has its place, size and aspect: tests that take no
        // snapshot themselves still expect these values as the base.
        cutout = object->AddComponent<CameraCutout>();
    }
    // The camera's move from its start along its own up and right vectors.
    float MovedUp() const { return Vector3::Dot(Position() - start, camera->GetTransform()->Up()); }
    float MovedRight() const { return Vector3::Dot(Position() - start, camera->GetTransform()->Right()); }
    Vector3 Position() const { return camera->GetTransform()->Position(); }

    const Vector3 start{1.0f, 2.0f, -10.0f};
    engine::Camera* camera = nullptr;
    CameraCutout* cutout = nullptr;
};

TEST_F(CameraCutoutTest, OrthographicCutsScaleAndMoveTheCamera) {
    struct Case {
        Rect cut, viewport;
        float size, aspect, up, right;
    };
    // Size is 5 times the cut's height, aspect is 0.5 times its width over its height. The move is
    // the cut's centre less 0.5, times the whole view, which is 10 high and 5 wide. Second row:
    // the centre is 0.25 + 0.375 = 0.625, so up is 0.125 * 10 = 1.25. Last row: the centre is
    // 0.125, so right is -0.375 * 5 = -1.875.
    const Case cases[] = {
        {{0, 0, 1, 1}, {0, 0, 1, 1}, 5.0f, 0.5f, 0.0f, 0.0f},
        {{0, 0.25f, 1, 0.75f}, {0, 0, 1, 0.75f}, 3.75f, 0.6667f, 1.25f, 0.0f},
        {{0, 0, 1, 0.75f}, {0, 0.25f, 1, 0.75f}, 3.75f, 0.6667f, -1.25f, 0.0f},
        // The swipe's leaving camera at a quarter: its view from x 0.25 into the screen from 0.
        {{0.25f, 0, 0.75f, 1}, {0, 0, 0.75f, 1}, 5.0f, 0.375f, 0.0f, 0.625f},
        // The arriving one: its view from 0 to 0.25 into the screen from 0.75.
        {{0, 0, 0.25f, 1}, {0.75f, 0, 0.25f, 1}, 5.0f, 0.125f, 0.0f, -1.875f},
    };
    for (const Case& c : cases) {
        cutout->CameraCutoutRect = c.cut;
        cutout->ViewportCutoutRect = c.viewport;
        // The rows share one camera with no restore between them, so a scale or move that built on
        // the row before would fail here.
        cutout->Apply();
        EXPECT_NEAR(camera->OrthographicSize(), c.size, 1e-4f);
        EXPECT_NEAR(camera->Aspect(), c.aspect, 1e-4f);
        EXPECT_NEAR(MovedUp(), c.up, 1e-4f);
        EXPECT_NEAR(MovedRight(), c.right, 1e-4f);
        EXPECT_EQ(camera->ViewportRect().width, c.viewport.width);
        EXPECT_EQ(camera->ViewportRect().y, c.viewport.y);
    }
}

TEST_F(CameraCutoutTest, PerspectiveMovesByTheFarSideFormulaAndKeepsTheFieldOfView) {
    camera->SetOrthographic(false);
    camera->SetFieldOfView(40.0f);
    cutout->CameraCutoutRect = Rect{0, 0.25f, 1, 0.75f};
    cutout->ViewportCutoutRect = Rect{0, 0, 1, 0.75f};
    cutout->Apply();
    EXPECT_NEAR(camera->OrthographicSize(), 3.75f, 1e-4f);
    EXPECT_EQ(camera->FieldOfView(), 40.0f);
    // Comes to -5 * 0.75 = -3.75, while the same cut moves an orthographic camera by +1.25.
    EXPECT_NEAR(MovedUp(), -5.0f * (2 * 0.25f + 1 - 0.75f), 1e-4f);
    EXPECT_NEAR(MovedRight(), 0.0f, 1e-4f);
}

TEST_F(CameraCutoutTest, ACutWithoutAreaBringsBackTheSnapshotsSizeAndAspect) {
    // No width, no height, and neither. Width over height would give zero, infinity and NaN in
    // turn, which must not reach the camera.
    const Rect empty[] = {{1, 0, 0, 1}, {0, 1, 1, 0}, {0, 0, 0, 0}};
    for (const Rect& cut : empty) {
        // A real cut first, so that nothing is left at the snapshot's values by chance.
        cutout->CameraCutoutRect = Rect{0.25f, 0, 0.5f, 0.25f};
        cutout->ViewportCutoutRect = Rect{0, 0, 0.5f, 0.5f};
        cutout->Apply();
        ASSERT_NE(camera->OrthographicSize(), 5.0f);
        ASSERT_NE(camera->Aspect(), 0.5f);
        cutout->CameraCutoutRect = cut;
        cutout->ViewportCutoutRect = Rect{0, 0, 0, 1};
        cutout->Apply();
        EXPECT_EQ(camera->OrthographicSize(), 5.0f);
        EXPECT_EQ(camera->Aspect(), 0.5f);
        EXPECT_TRUE(std::isfinite(Position().x) && std::isfinite(Position().y));
    }
}

TEST_F(CameraCutoutTest, RestoreBringsBackTheSnapshotAndTheFullViewport) {
    camera->SetFieldOfView(50.0f);
    // Taken again because the field of view was set after the cutout was added; the restore below
    // has to find 50.
    cutout->TakeSettingsSnapshot();
    cutout->CameraCutoutRect = Rect{0.25f, 0.25f, 0.5f, 0.5f};
    cutout->ViewportCutoutRect = Rect{0.5f, 0.5f, 0.5f, 0.5f};
    cutout->Apply();
    // Field of view and rotation are changed by hand, so finding 50 and 90 degrees again proves
    // that the restore writes them back.
    camera->SetFieldOfView(10.0f);
    camera->GetTransform()->SetEulerAngles(Vector3{0, 0, 0});

    cutout->RestoreSettingsSnapshot();
    EXPECT_EQ(camera->OrthographicSize(), 5.0f);
    EXPECT_EQ(camera->Aspect(), 0.5f);
    EXPECT_EQ(camera->FieldOfView(), 50.0f);
    EXPECT_NEAR((Position() - start).Magnitude(), 0.0f, 1e-5f);
    EXPECT_NEAR(camera->GetTransform()->EulerAngles().z, 90.0f, 1e-3f);
    const Rect full = camera->ViewportRect();
    EXPECT_EQ((std::array{full.x, full.y, full.width, full.height}), (std::array{0.0f, 0.0f, 1.0f, 1.0f}));
}

TEST_F(CameraCutoutTest, AutoUpdateAppliesEveryFrame) {
    cutout->ViewportCutoutRect = Rect{0, 0, 1, 0.5f};
    // With AutoUpdate still off, a frame passes without using the new rectangle.
    driver.Step();
    EXPECT_EQ(camera->ViewportRect().height, 1.0f);
    cutout->AutoUpdate = true;
    driver.Step();
    EXPECT_EQ(camera->ViewportRect().height, 0.5f);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
