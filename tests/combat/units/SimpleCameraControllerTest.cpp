/*
 * Checks how a camera follows a target's height within bounds derived from the level's exit. The
 * camera is placed anew when a target or door is set, when the level reports that it is prepared,
 * and on each frame once following is allowed. The fixture leaves that permission untouched, so
 * movement in the first and last tests comes from the setters and the signal alone.
 */
#include "combat/units/SimpleCameraController.h"

#include "tests/combat/support/FakeGameLevelManager.h"
#include "tests/combat/support/UnitFixture.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using engine::Vector3;

class SimpleCameraControllerTest : public engine::test::EngineTest, private WithGame {
protected:
    SimpleCameraControllerTest() {
        engine::SceneObject* object = engine::SceneObject::Create("RunCamera");
        // The x and z differ from those given to the target in the bounds test, so copying more
        // than y would show.
        object->GetTransform()->SetPosition(Vector3(2.0f, 8.0f, -10.0f));
        auto* camera = object->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(10.0f);
        follower = object->AddComponent<SimpleCameraController>();
        follower->_camera = camera;
        target = engine::SceneObject::Create("Target")->GetTransform();
        door = engine::SceneObject::Create("Door")->GetTransform();
    }
    float CameraY() const { return follower->GetTransform()->Position().y; }

    // As a member, the level manager exists before the constructor's body adds the camera
    // controller.
    FakeGameLevelManager level;
    SimpleCameraController* follower = nullptr;
    engine::Transform* target = nullptr;
    engine::Transform* door = nullptr;
};

TEST_F(SimpleCameraControllerTest, OnlyYFollowsBetweenTheBoundsTheExitSets) {
    struct Case {
        float doorY;
        float targetY;
        float cameraY;
    };
    // Bounds ±(door y − 5); a low exit turns them round: below the first gives the first, else above the
    // second gives the second.
    for (const Case c : {Case{20.0f, 3.0f, 3.0f}, Case{20.0f, 40.0f, 15.0f}, Case{20.0f, -40.0f, -15.0f},
                         Case{2.0f, 0.0f, 3.0f}, Case{2.0f, 10.0f, -3.0f}, Case{2.0f, -10.0f, 3.0f}}) {
        // With the door at 20 the bounds are −15 and 15, so a target at 40 stops at 15. With the
        // door at 2 they are 3 and −3: a target at 0 is below 3 and gives 3, while one at 10
        // passes that check, exceeds −3 and gives −3. Checking them in the other order would
        // change the result for 0.
        door->SetPosition(Vector3(0.0f, c.doorY, 0.0f));
        target->SetPosition(Vector3(-4.0f, c.targetY, 7.0f));
        follower->SetTargetTransform(target);
        follower->SetDoorTransform(door);
        EXPECT_FLOAT_EQ(CameraY(), c.cameraY) << c.doorY << " " << c.targetY;
        EXPECT_FLOAT_EQ(follower->GetTransform()->Position().x, 2.0f);
        EXPECT_FLOAT_EQ(follower->GetTransform()->Position().z, -10.0f);
    }
}

TEST_F(SimpleCameraControllerTest, ItFollowsAfterTheFramesUpdatesOnlyOnceAllowed) {
    door->SetPosition(Vector3(0.0f, 30.0f, 0.0f));
    follower->SetTargetTransform(target);
    EXPECT_FLOAT_EQ(CameraY(), 8.0f); // no door yet
    follower->SetDoorTransform(door);
    // The door at 30 allows −25 to 25, so the camera goes straight to the target's 0 without a
    // frame being run.
    EXPECT_FLOAT_EQ(CameraY(), 0.0f);

    target->SetPosition(Vector3(0.0f, 6.0f, 0.0f));
    driver.Step();
    EXPECT_FLOAT_EQ(CameraY(), 0.0f);
    // The step before this left the camera at 0 although the target had moved to 6; the flag alone
    // makes the difference.
    follower->UpdateCameraPosition = true;
    driver.Step();
    EXPECT_FLOAT_EQ(CameraY(), 6.0f);
}

TEST_F(SimpleCameraControllerTest, APreparedRoomBoundsTheCameraByItsExitOrByTheCameraItself) {
    door->SetPosition(Vector3(0.0f, 12.0f, 0.0f));
    level.levelExit = door;
    driver.Step();
    follower->SetTargetTransform(target);
    // Moved after it was set as target, so the camera can only learn of the new height when the
    // signal is handled: 50 is cut to 12 − 5 = 7.
    target->SetPosition(Vector3(0.0f, 50.0f, 0.0f));
    level.levelPrepared.Dispatch(nullptr);
    EXPECT_EQ(follower->DoorTransform(), door);
    EXPECT_FLOAT_EQ(CameraY(), 7.0f);

    // Without an exit: the camera's own y (now 7) gives the bound 7 − 5.
    level.levelExit = nullptr;
    // The bound comes from where the camera stands at this dispatch, so the expected 2 depends on
    // the 7 reached before.
    level.levelPrepared.Dispatch(nullptr);
    EXPECT_EQ(follower->DoorTransform(), follower->GetTransform());
    EXPECT_FLOAT_EQ(CameraY(), 2.0f);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
