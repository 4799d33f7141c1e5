#include "core/extensions/ParticleSystemExtensions.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routines/RoutineScheduler.h"
#include "tests/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using engine::ParticleSystem;

class ParticleSystemExtensionsTest : public engine::test::EngineTest {
protected:
    // A system that emits only when asked, and whose particles outlive the test.
    static ParticleSystem* NewSystem(const std::string& name, float lifetime = 100.0f) {
        auto* system = engine::SceneObject::Create(name)->AddComponent<ParticleSystem>();
        system->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
        system->Emission().enabled = false;
        system->Main().startLifetime = lifetime;
        return system;
    }

    engine::ScriptBehaviour* runner = AddRecorder(engine::SceneObject::Create("runner"), "runner");
};

TEST_F(ParticleSystemExtensionsTest, EmitsOneAtOnceThenFollowsTheRoundedLineToTheCount) {
    struct Case {
        int count;
        float duration;
        int atOnce, total;
    };
    for (const Case& c : {Case{10, 0.5f, 1, 10}, Case{0, 0.5f, 1, 1}, Case{-3, 0.2f, 1, 1}, Case{7, 0.0f, 1, 7},
                          Case{1000, 0.1f, 1, 1000}}) {
        SCOPED_TRACE(std::to_string(c.count) + " over " + std::to_string(c.duration));
        ParticleSystem* system = NewSystem("fx");
        const engine::RoutineHandle handle =
            runner->StartRoutine(ParticleSystemExtensions::EmitParticlesOverTime(system, c.count, c.duration));
        EXPECT_EQ(system->ParticleCount(), c.atOnce);
        int frames = 0;
        double elapsed = 0.0;
        while (engine::RoutineScheduler::IsRunning(handle) && frames < 100) {
            driver.Step();
            ++frames;
            elapsed += driver.FrameTime();
            if (engine::RoutineScheduler::IsRunning(handle) && c.duration > 0.0f) {
                const float t = static_cast<float>(elapsed / c.duration);
                const int line = engine::Mathf::RoundToInt(engine::Mathf::Lerp(1.0f, static_cast<float>(c.count), t));
                ASSERT_NEAR(system->ParticleCount(), std::max(1, line), 1) << "frame " << frames;
            }
        }
        EXPECT_EQ(system->ParticleCount(), c.total);
        EXPECT_LE(elapsed, c.duration + 2 * driver.FrameTime()) << "ends once the duration has passed";
        EXPECT_GE(elapsed + driver.FrameTime(), c.duration) << "spread over the whole duration";
        engine::Object::DestroyImmediate(system->GetSceneObject());
    }
}

TEST_F(ParticleSystemExtensionsTest, ABadDurationOrSystemIsRefusedWhenTheRoutineIsMade) {
    ParticleSystem* system = NewSystem("fx");
    for (float duration : {-0.5f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        EXPECT_THROW(ParticleSystemExtensions::EmitParticlesOverTime(system, 10, duration), std::invalid_argument);
    }
    EXPECT_THROW(ParticleSystemExtensions::EmitParticlesOverTime(nullptr, 10, 1), std::invalid_argument);
    EXPECT_EQ(system->ParticleCount(), 0);
}

TEST_F(ParticleSystemExtensionsTest, TheRoutineEndsWhenItsSystemIsDestroyed) {
    ParticleSystem* system = NewSystem("fx");
    const engine::RoutineHandle handle =
        runner->StartRoutine(ParticleSystemExtensions::EmitParticlesOverTime(system, 50, 1.0f));
    driver.Run(3);
    engine::Object::DestroyImmediate(system->GetSceneObject());
    driver.Step();
    EXPECT_FALSE(engine::RoutineScheduler::IsRunning(handle));
}

TEST_F(ParticleSystemExtensionsTest, GetDurationIsTheLongestStartLifetimeOfTheActiveSystems) {
    ParticleSystem* root = NewSystem("root", 2.0f);
    ParticleSystem* child = NewSystem("child");
    child->Main().startLifetime = engine::MinMaxCurve(1.0f, 4.5f);
    child->GetTransform()->SetParent(root->GetTransform());
    ParticleSystem* hidden = NewSystem("hidden", 9.0f);
    hidden->GetTransform()->SetParent(child->GetTransform());
    hidden->GetSceneObject()->SetActive(false);

    EXPECT_EQ(ParticleSystemExtensions::GetDuration(root), 4.5f);
    child->GetSceneObject()->SetActive(false);
    EXPECT_EQ(ParticleSystemExtensions::GetDuration(root), 2.0f);
    root->GetSceneObject()->SetActive(false);
    EXPECT_EQ(ParticleSystemExtensions::GetDuration(root), 0.0f);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
