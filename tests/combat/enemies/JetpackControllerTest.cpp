/*
 * Switches a jetpack's flames on and off, through a behaviour tree action or by calling Activate,
 * and checks the particle systems and the camera shake records. The fixture puts the shaker on the
 * level before a unit exists, and MakeJetpackUnit leaves one flame lit and two unlit, so that a
 * flame already burning can be told from one newly lit.
 */
#include "combat/enemies/JetpackController.h"

#include "tests/combat/enemies/UnitActionFixture.h"

#include "combat/enemies/ControlAdditiveAction.h"

#include "engine/render/CameraShake.h"
#include "engine/render/CameraShakePreset.h"
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using Kind = engine::CameraShake::Record::Kind;

class JetpackControllerTest : public UnitActionFixture {
protected:
    JetpackControllerTest() {
        level.shaker = engine::SceneObject::Create("Camera")->AddComponent<engine::CameraShake>();
        preset = engine::CameraShakePreset::Create("Thrust", 0.5f, 0.2f, 10.0f);
    }

    // A unit with a jetpack of three flames, the first already lit; its tree switches the jetpack.
    ControlAdditiveAction& MakeJetpackUnit() {
        // Call it once per test: flames is only appended to, so after a second call flames[0]
        // would still belong to the first unit.
        MakeWithBrain({2.5f, 2.5f, 0.0f}, {}, [&](TestUnit& u) {
            jetpack = u.GetSceneObject()->AddComponent<JetpackController>();
            jetpack->cameraShakePreset = preset;
            for (const char* name : {"Left", "Right", "Tail"}) {
                engine::SceneObject* flame = engine::SceneObject::Create(name);
                flame->GetTransform()->SetParent(u.GetTransform(), false);
                flames.push_back(flame->AddComponent<engine::ParticleSystem>());
                jetpack->particleSystems.emplace_back(flames.back());
            }
        });
        driver.Step();
        // Stopping every flame after the first frame gives a known state whatever that frame did;
        // only then is the first one lit.
        for (engine::ParticleSystem* flame : flames) flame->Stop();
        flames[0]->Play();
        return Root<ControlAdditiveAction>();
    }
    // Reads the level's shaker without a check, so it cannot be used once a test has set that
    // pointer to null.
    std::vector<Kind> Shakes() const {
        std::vector<Kind> kinds;
        for (const auto& record : level.shaker->Records()) kinds.push_back(record.kind);
        return kinds;
    }

    std::shared_ptr<engine::CameraShakePreset> preset;
    JetpackController* jetpack = nullptr;
    std::vector<engine::ParticleSystem*> flames;
};

TEST_F(JetpackControllerTest, EnablingLightsEachUnlitFlameWithOneShakeEach) {
    ControlAdditiveAction& control = MakeJetpackUnit();
    control.ActionState = true;
    driver.Step();
    EXPECT_EQ(tree->ExecutionStatus(), TaskStatus::Success);
    for (engine::ParticleSystem* flame : flames) EXPECT_TRUE(flame->IsPlaying());
    // Three flames less the one already lit give two shakes, and the exact list also rules out a
    // cancel.
    EXPECT_EQ(Shakes(), (std::vector<Kind>{Kind::Shake, Kind::Shake})) << "the lit one shakes nothing";
    EXPECT_EQ(level.shaker->Records()[0].preset, preset);
    EXPECT_TRUE(level.shaker->IsShaking());
}

TEST_F(JetpackControllerTest, DisablingStopsEveryFlameAndCancelsTheShake) {
    MakeJetpackUnit();
    // Lit directly, without the tree, so that there is a running shake for the action to cancel.
    jetpack->Activate(true);
    ASSERT_TRUE(level.shaker->IsShaking());
    ControlAdditiveAction& control = Root<ControlAdditiveAction>();
    control.ActionState = false;
    driver.Step();
    for (engine::ParticleSystem* flame : flames) EXPECT_FALSE(flame->IsPlaying());
    EXPECT_FALSE(level.shaker->IsShaking());
    EXPECT_EQ(Shakes().back(), Kind::Cancel);
}

TEST_F(JetpackControllerTest, WithoutARunCameraTheFlamesStillSwitch) {
    // Removed before the unit is made, so both the lighting and the stopping run without a shaker.
    level.shaker = nullptr;
    MakeJetpackUnit();
    jetpack->Activate(true);
    for (engine::ParticleSystem* flame : flames) EXPECT_TRUE(flame->IsPlaying());
    jetpack->Activate(false);
    for (engine::ParticleSystem* flame : flames) EXPECT_FALSE(flame->IsPlaying());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
