/*
 * Checks the parts of a particle system that shape what it emits: bursts, start colour, colour
 * over lifetime and the box that spreads the starting points. Each test takes a silent system from
 * the fixture, switches on the one part it studies, and emits either by hand or by playing. Time
 * moves only through the driver, at 0.02 s a frame, so the expected counts and colours follow from
 * the number of frames run.
 */
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderRecord.h"
#include "tests/engine/EngineTest.h"
#include "tests/engine/math/MathTestSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace engine::test {
namespace QUARNIS_FILE_SCOPE {

using engine::testing::Near;

class ParticleModulesTest : public EngineTest {
protected:
    // A system that emits only what a test asks for, with particles that outlive the test.
    ParticleSystem* NewSystem() {
        // The object is active, so the component may start playing as soon as it is added, before
        // playOnAwake is cleared. The Stop at the end of this helper ends such a start and removes
        // what it emitted.
        auto* system = SceneObject::Create("Effect")->AddComponent<ParticleSystem>();
        system->Main().playOnAwake = false;
        system->Main().startLifetime = 100.0f;
        system->Main().startSpeed = 0.0f;
        system->Main().duration = 1.0f;
        system->Emission().rateOverTime = 0.0f;
        system->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
        return system;
    }
    // Colour and alpha run in opposite senses, so every point is distinct: halfway the result is
    // (0.5, 0, 0.5) with alpha 0.5.
    static Gradient RedToBlue() {
        Gradient g;
        g.SetKeys({{Color::Red(), 0.0f}, {Color::Blue(), 1.0f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}});
        return g;
    }
};

TEST_F(ParticleModulesTest, BurstsEmitAtTheirTimeInEachCycle) {
    struct Case {
        bool looping;
        // The particle count at 0.02, 0.3, 0.52, 0.8, 1.02, 1.3, 1.52 and 2.02 s of play.
        std::vector<int> counts;
    };
    // Frame numbers counted from Play, at 0.02 s each: frame 15 is 0.3 s and frame 26 is 0.52 s,
    // just past the burst at 0.5 s.
    const std::vector<int> frames = {1, 15, 26, 40, 51, 65, 76, 101};
    // The particles outlive the run, so the counts only add up. Looping gives 3, then 3 + 2 = 5,
    // then 8, 10 and 13 as the cycles repeat each second; played once, it stays at 5.
    const std::vector<Case> cases = {
        {true, {3, 3, 5, 5, 8, 8, 10, 13}},
        {false, {3, 3, 5, 5, 5, 5, 5, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.looping ? "looping" : "once");
        ParticleSystem* system = NewSystem();
        system->Main().looping = c.looping;
        system->Emission().bursts = {{0.0f, MinMaxCurve(3.0f)}, {0.5f, MinMaxCurve(2.0f, 2.0f)}};
        system->Play();
        std::vector<int> counts;
        int done = 0;
        for (int frame : frames) {
            // Run takes a number of further frames, so the frames already done are subtracted:
            // from frame 1 to frame 15 it runs 14.
            driver.Run(frame - done);
            done = frame;
            counts.push_back(system->ParticleCount());
        }
        EXPECT_EQ(counts, c.counts);
        Object::DestroyImmediate(system->GetSceneObject());
    }
}

TEST_F(ParticleModulesTest, TheFirstBurstIsReadAndWrittenByIndex) {
    ParticleSystem* system = NewSystem();
    EXPECT_THROW(system->Emission().GetBurst(0), std::out_of_range);
    system->Emission().bursts.push_back({0.0f, MinMaxCurve(4.0f)});
    EXPECT_FLOAT_EQ(system->Emission().GetBurst(0).count.constant, 4.0f);
    // This is a copy, so the new count reaches the system only through SetBurst.
    ParticleSystemBurst burst = system->Emission().GetBurst(0);
    burst.count = MinMaxCurve(6.0f);
    system->Emission().SetBurst(0, burst);
    // SetBurst replaces and never appends: with one burst in the list, index 1 is already outside.
    EXPECT_THROW(system->Emission().SetBurst(1, burst), std::out_of_range);
    system->Play();
    driver.Step();
    EXPECT_EQ(system->ParticleCount(), 6);

    std::string field;
    // The list can be written directly and takes the negative time without complaint. Problem is
    // what finds it, returning the message and putting the path of the setting in field.
    system->Emission().bursts[0].time = -1.0f;
    EXPECT_EQ(ParticleSystem::Problem(system->Main(), system->Emission(), field), "a burst's time cannot be below 0");
    EXPECT_EQ(field, "emission.bursts[0].time");
}

TEST_F(ParticleModulesTest, AGradientStartColourIsReadAtTheTimeThroughTheDuration) {
    ParticleSystem* system = NewSystem();
    system->Main().startColor = MinMaxGradient(RedToBlue());
    system->Play();
    system->Emit(1);
    driver.Run(25); // 0.5 s of the 1 s duration
    system->Emit(1);
    // The start colour is fixed when a particle is emitted. The first one, made at time 0, is
    // still red half a second later, while the second takes the middle of the gradient.
    EXPECT_TRUE(Near(system->GetParticles()[0].startColor, Color::Red()));
    EXPECT_TRUE(Near(system->GetParticles()[1].startColor, Color(0.5f, 0.0f, 0.5f, 0.5f)));
}

TEST_F(ParticleModulesTest, TheColourOverLifetimeTintsTheParticleAsItAges) {
    Camera* camera = SceneObject::Create("Main")->AddComponent<Camera>();
    ParticleSystem* system = NewSystem();
    system->Main().startLifetime = 1.0f;
    system->Main().startColor = MinMaxGradient(Color(1.0f, 1.0f, 1.0f, 0.5f));
    system->Emit(1);
    EXPECT_EQ(system->CurrentColor(system->GetParticles()[0]), system->GetParticles()[0].startColor); // disabled
    system->ColorOverLifetime().enabled = true;
    system->ColorOverLifetime().color = MinMaxGradient(RedToBlue());
    driver.Run(25); // half its life
    const Color now = system->CurrentColor(system->GetParticles()[0]);
    // The start colour is multiplied by the gradient at half life: (1, 1, 1, 0.5) times (0.5, 0,
    // 0.5, 0.5) gives alpha 0.5 * 0.5 = 0.25.
    EXPECT_TRUE(Near(now, Color(0.5f, 0.0f, 0.5f, 0.25f)));
    const FrameRecord& frame = RenderRecord::Last();
    const auto draws = frame.DrawsOf(*frame.FindCamera(camera->Id()));
    ASSERT_EQ(draws.size(), 1u);
    // The record must hold the tinted colour and not the start colour, which stays unchanged in
    // the particle.
    EXPECT_TRUE(Near(frame.PointsOf(draws[0])[0].color, now));
}

TEST_F(ParticleModulesTest, TheShapeSpreadsStartsOverItsScaledBox) {
    ParticleSystem* system = NewSystem();
    system->GetTransform()->SetPosition({10.0f, 0.0f, 0.0f});
    system->Emit(20);
    // Until the shape is enabled, each particle starts exactly at the system's position.
    for (const Particle& p : system->GetParticles()) EXPECT_EQ(p.position, Vector3(10.0f, 0.0f, 0.0f));
    system->Clear();
    system->Shape().enabled = true;
    // The box is centred on the system at x = 10, so a width of 4 covers 8 to 12. A height of 0
    // keeps y at exactly 0, and a depth of 1 allows half a unit either way in z.
    system->Shape().scale = {4.0f, 0.0f, 1.0f};
    system->Emit(200);
    // Both start values lie beyond the opposite end of the box, so the first particle replaces
    // them.
    float lowest = 100.0f;
    float highest = -100.0f;
    for (const Particle& p : system->GetParticles()) {
        EXPECT_GE(p.position.x, 8.0f);
        EXPECT_LE(p.position.x, 12.0f);
        EXPECT_EQ(p.position.y, 0.0f);
        EXPECT_LE(std::abs(p.position.z), 0.5f);
        lowest = std::min(lowest, p.position.x);
        highest = std::max(highest, p.position.x);
    }
    // Staying inside the box is not enough: among 200 particles some must come near each end,
    // which a spread of half the width would fail.
    EXPECT_LT(lowest, 8.5f);
    EXPECT_GT(highest, 11.5f);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace engine::test
