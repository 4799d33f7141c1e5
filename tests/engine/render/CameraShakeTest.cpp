/*
 * Checks CameraShake by stepping frames and reading the camera's local position. A shake adds an
 * offset to a rest position, and when it ends, is cancelled or is disabled the camera must stand
 * exactly on that rest again. The rest is not fixed: a position written by other code takes its
 * place. Shakes that overlap add their offsets, the same start gives the same motion, and calls to
 * Shake and Cancel are kept in Records().
 */
#include "engine/render/CameraShake.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "tests/engine/assets/AssetTest.h"
#include "tests/engine/render/ExpectRefused.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace engine::test {
namespace QUARNIS_FILE_SCOPE {

// No part is zero, so a camera put back to the origin would fail on every axis.
const Vector3 kRest{1.0f, 2.0f, -10.0f};

class CameraShakeTest : public AssetTest {
protected:
    CameraShake* NewCamera() {
        SceneObject* object = SceneObject::Create("Camera");
        object->AddComponent<Camera>();
        object->GetTransform()->SetLocalPosition(kRest);
        return object->AddComponent<CameraShake>();
    }
    static Vector3 At(const CameraShake* shake) { return shake->GetTransform()->LocalPosition(); }
    // Compares without a tolerance: a rest reached by adding and subtracting offsets could be off
    // by a rounding error, and that must fail.
    static void ExpectExactly(Vector3 actual, Vector3 expected) {
        EXPECT_EQ(actual.x, expected.x);
        EXPECT_EQ(actual.y, expected.y);
        EXPECT_EQ(actual.z, expected.z);
    }
    // The camera's positions over `frames` frames of a shake started now.
    std::vector<Vector3> ShakeFor(CameraShake* shake, const std::shared_ptr<CameraShakePreset>& preset, int frames) {
        // The shake starts before the first step, so the first stored position is already one
        // frame into it.
        shake->Shake(preset);
        std::vector<Vector3> positions;
        for (int i = 0; i < frames; ++i) {
            driver.Step();
            positions.push_back(At(shake));
        }
        return positions;
    }

    // Runs for 0.5 seconds, which at 0.02 seconds a frame is 25 frames. The frame counts in the
    // tests are chosen around that length.
    std::shared_ptr<CameraShakePreset> preset = CameraShakePreset::Create("Hit", 0.5f, 0.3f, 20.0f);
};

TEST_F(CameraShakeTest, AShakeMovesTheCameraAndLeavesItExactlyAtRest) {
    CameraShake* shake = NewCamera();
    const std::vector<Vector3> positions = ShakeFor(shake, preset, 26); // 0.52 s
    float farthest = 0.0f;
    // Leaves out the last position, which is the rest and is checked separately. Writing i + 1 <
    // size() avoids size() - 1, which would wrap around on an empty list.
    for (std::size_t i = 0; i + 1 < positions.size(); ++i)
        farthest = std::max(farthest, (positions[i] - kRest).Magnitude());
    EXPECT_GT(farthest, 0.1f);
    // The offset may go past the preset's 0.3, but by no more than half: 0.45.
    EXPECT_LE(farthest, 0.3f * 1.5f);
    ExpectExactly(positions.back(), kRest);
    EXPECT_FALSE(shake->IsShaking());
    driver.Step();
    ExpectExactly(At(shake), kRest);
}

TEST_F(CameraShakeTest, CancelPutsTheCameraBackAtOnceAndIsRecorded) {
    CameraShake* shake = NewCamera();
    // Moves the clock on first, so that a record with its time left at zero would not match.
    driver.Run(5);
    const float started = Time::TimeSinceStart();
    ShakeFor(shake, preset, 10);
    // The first shake is 10 frames in, about 0.2 of its 0.5 seconds, so this one starts while it
    // still runs. Cancel has to end both, and the records come to three: two shakes and one
    // cancel.
    shake->Shake(preset);
    driver.Step();
    ASSERT_TRUE(shake->IsShaking());
    const float cancelled = Time::TimeSinceStart();
    shake->Cancel();
    // No step lies between the cancel and this check: the position is restored inside the call.
    ExpectExactly(At(shake), kRest);
    EXPECT_FALSE(shake->IsShaking());
    driver.Run(3);
    ExpectExactly(At(shake), kRest);

    const auto& records = shake->Records();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].kind, CameraShake::Record::Kind::Shake);
    EXPECT_EQ(records[0].preset, preset);
    EXPECT_FLOAT_EQ(records[0].time, started);
    EXPECT_EQ(records[2].kind, CameraShake::Record::Kind::Cancel);
    // A cancel belongs to no preset, so its record has none.
    EXPECT_EQ(records[2].preset, nullptr);
    EXPECT_FLOAT_EQ(records[2].time, cancelled);
}

TEST_F(CameraShakeTest, TwoRunsFromTheSameStateShakeAlike) {
    const std::vector<Vector3> first = ShakeFor(NewCamera(), preset, 20);
    // Starts the second run from a fresh world, so the camera of the first run is no longer
    // usable; the scene of the fixture is replaced as well. The positions were copied out as plain
    // vectors and outlive the reset.
    World::Reset();
    scene = Scenes::CreateScene("Again");
    const std::vector<Vector3> second = ShakeFor(NewCamera(), preset, 20);
    ASSERT_EQ(first.size(), second.size());
    // Exact equality: the motion must follow from the preset and the time, with no state left from
    // the earlier run.
    for (std::size_t i = 0; i < first.size(); ++i) ExpectExactly(first[i], second[i]);
}

TEST_F(CameraShakeTest, RunningShakesAddUp) {
    CameraShake* shake = NewCamera();
    auto light = CameraShakePreset::Create("Light", 1.0f, 0.1f, 7.0f);
    shake->Shake(preset);
    driver.Step();
    shake->Shake(light);
    driver.Run(3);
    const float dt = Time::DeltaTime();
    // The first shake has had one step alone and three together with the second, hence 4 and 3
    // frames. Both are well within their durations, so both offsets count.
    const Vector3 expected = CameraShake::OffsetAt(*preset, 4 * dt) + CameraShake::OffsetAt(*light, 3 * dt);
    EXPECT_NEAR(shake->Offset().x, expected.x, 1e-5f);
    EXPECT_NEAR(shake->Offset().y, expected.y, 1e-5f);
    EXPECT_NEAR(At(shake).x, kRest.x + expected.x, 1e-5f);
}

TEST_F(CameraShakeTest, AMoveByOtherCodeBecomesTheRest) {
    CameraShake* shake = NewCamera();
    // A follow that sets the camera in LateUpdate, before the shake steps.
    auto* follow = AddRecorder(shake->GetSceneObject(), "follow");
    float height = kRest.y;
    // Captures by reference, so height stays the latest value written and can be compared after
    // the run.
    follow->onLateUpdate = [&] {
        height += 0.1f;
        shake->GetTransform()->SetLocalPosition({kRest.x, height, kRest.z});
    };
    // 30 frames are 0.6 seconds, past the end of the shake. The camera must then stand where the
    // follow last put it, and not at the rest it had when the shake began.
    ShakeFor(shake, preset, 30);
    ExpectExactly(At(shake), {kRest.x, height, kRest.z});

    // Disabling stops the shake and puts the camera back.
    follow->onLateUpdate = nullptr;
    shake->Shake(preset);
    driver.Run(3);
    shake->SetEnabled(false);
    // As with Cancel, the position is back before another frame runs.
    ExpectExactly(At(shake), {kRest.x, height, kRest.z});
}

TEST_F(CameraShakeTest, AShakeStoppedByDisablingDoesNotComeBackWhenEnabledAgain) {
    CameraShake* shake = NewCamera();
    shake->Shake(preset);
    driver.Run(3);
    shake->SetEnabled(false);
    // Enabling must not pick up the half-finished shake: it had 0.06 of its 0.5 seconds behind it.
    shake->SetEnabled(true);
    EXPECT_FALSE(shake->IsShaking());
    driver.Run(3);
    ExpectExactly(At(shake), kRest);
}

TEST_F(CameraShakeTest, BadPresetsAreRefused) {
    EXPECT_THROW(CameraShakePreset::Create("Back", -1.0f, 0.1f, 1.0f), std::invalid_argument);
    EXPECT_THROW(CameraShakePreset::Create("Wild", 1.0f, 0.1f, -2.0f), std::invalid_argument);
    LogCapture capture;
    CameraShake* shake = NewCamera();
    // A missing preset is logged rather than thrown, and leaves no entry in the records.
    shake->Shake(nullptr);
    EXPECT_TRUE(capture.Contains("no preset to shake with"));
    EXPECT_TRUE(shake->Records().empty());
    auto loaded = Resources::Load<CameraShakePreset>("render/CriticalShake");
    ASSERT_TRUE(loaded);
    EXPECT_FLOAT_EQ(loaded->Duration(), 0.25f);
    // The rule that makes Create throw on a negative duration also holds for data files, where the
    // error names the field.
    ExpectRefused("render/BadShake", "duration", "a shake's duration must be 0 or more");
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace engine::test
