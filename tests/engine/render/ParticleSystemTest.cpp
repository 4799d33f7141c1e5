/*
 * Checks the life of a particle system: emitting, ageing, playing, stopping, and what its renderer
 * records. Particles age with each driver frame of 0.02 s whether or not the system is playing, so
 * Emit works on a stopped system and playing only governs emission over time. Play, Stop and
 * IsAlive reach down to child systems unless told otherwise. Further tests cover the cap on
 * particles, the random seed, positions given by the caller, and storage that must not move during
 * play.
 */
#include "engine/render/ParticleSystem.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/RenderRecord.h"
#include "tests/engine/EngineTest.h"
#include "tests/engine/math/MathTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine::test {
namespace QUARNIS_FILE_SCOPE {

using engine::testing::Near;

class ParticleSystemTest : public EngineTest {
protected:
    // A system that does not play by itself, with particles of 1.5 s.
    ParticleSystem* NewSystem(const std::string& name, Transform* parent = nullptr) {
        SceneObject* object = SceneObject::Create(name);
        if (parent) object->GetTransform()->SetParent(parent, false);
        auto* system = object->AddComponent<ParticleSystem>();
        system->Main().playOnAwake = false;
        system->Main().startLifetime = 1.5f;
        // The component may have started when it was added to the active object, before
        // playOnAwake was cleared, so it is stopped explicitly.
        system->Stop();
        return system;
    }
};

TEST_F(ParticleSystemTest, EmittedParticlesDieAtTheEndOfTheirLifetime) {
    ParticleSystem* system = NewSystem("Sparks");
    system->Emit(5);
    EXPECT_EQ(system->ParticleCount(), 5);
    EXPECT_TRUE(system->IsAlive());
    // Emitting by hand makes the system alive but does not make it play.
    EXPECT_FALSE(system->IsPlaying());
    // After 74 frames of 0.02 s, 1.5 - 1.48 = 0.02 s is left. The next frame brings the lifetime
    // to zero, and a particle with no time left is removed in that same frame.
    driver.Run(74); // 1.48 s
    EXPECT_EQ(system->ParticleCount(), 5);
    EXPECT_NEAR(system->GetParticles()[0].remainingLifetime, 0.02f, 1e-5f);
    driver.Step(); // 1.5 s
    EXPECT_EQ(system->ParticleCount(), 0);
    EXPECT_FALSE(system->IsAlive());
}

TEST_F(ParticleSystemTest, MaxParticlesCapsEmission) {
    ParticleSystem* system = NewSystem("Sparks");
    system->Main().maxParticles = 3;
    system->Emit(5);
    // What exceeds the cap is dropped without an error, for emitted particles as well as for a
    // list set from outside. A negative number, in contrast, throws.
    EXPECT_EQ(system->ParticleCount(), 3);
    std::vector<Particle> many(6);
    system->SetParticles(many);
    EXPECT_EQ(system->ParticleCount(), 3);
    EXPECT_THROW(system->Emit(-1), std::invalid_argument);
}

TEST_F(ParticleSystemTest, ParticlesAgeWithScaledTimeUnlessSetToUnscaled) {
    ParticleSystem* scaled = NewSystem("Scaled");
    ParticleSystem* unscaled = NewSystem("Unscaled");
    unscaled->Main().useUnscaledTime = true;
    scaled->Emit(1);
    unscaled->Emit(1);
    // At scale 0 the scaled system stands still, while the other ages by 10 * 0.02 = 0.2 s, from
    // 1.5 to 1.3.
    Time::SetTimeScale(0.0f);
    driver.Run(10);
    EXPECT_FLOAT_EQ(scaled->GetParticles()[0].remainingLifetime, 1.5f);
    EXPECT_NEAR(unscaled->GetParticles()[0].remainingLifetime, 1.3f, 1e-5f);
    Time::SetTimeScale(2.0f);
    driver.Run(10);
    // At scale 2 each frame counts double: 10 * 0.02 * 2 = 0.4 s, so 1.5 becomes 1.1.
    EXPECT_NEAR(scaled->GetParticles()[0].remainingLifetime, 1.1f, 1e-5f);
}

TEST_F(ParticleSystemTest, StoppingWithClearingRemovesTheParticlesAtOnce) {
    ParticleSystem* system = NewSystem("Sparks");
    system->Play();
    system->Emit(4);
    system->Stop(true, ParticleSystemStopBehavior::StopEmitting);
    EXPECT_FALSE(system->IsPlaying());
    EXPECT_FALSE(system->IsEmitting());
    // Stopping emission leaves the existing particles to live out their time, and the system
    // counts as alive until then.
    EXPECT_EQ(system->ParticleCount(), 4);
    EXPECT_TRUE(system->IsAlive());
    // The system is already stopped, yet stopping it again with clearing still removes its four
    // particles.
    system->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(system->ParticleCount(), 0);
    EXPECT_TRUE(system->IsStopped());
    system->Emit(2);
    system->Clear();
    EXPECT_EQ(system->ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, APlayingSystemEmitsAtItsRateWithinItsDuration) {
    ParticleSystem* system = NewSystem("Fountain");
    system->Main().duration = 1.0f;
    system->Main().looping = false;
    system->Main().startLifetime = 0.5f;
    system->Emission().rateOverTime = 10.0f;
    system->Main().maxParticles = 1000;
    system->Play();
    driver.Run(25); // 0.5 s
    // Half a second at 10 a second makes 5, and none has yet reached its lifetime of 0.5 s.
    EXPECT_EQ(system->ParticleCount(), 5);
    driver.Run(25); // the duration is over: no more particles are made
    EXPECT_FALSE(system->IsEmitting());
    // Emission has ended with the duration, but the system goes on playing while particles remain.
    // Code that waits for an effect to finish should therefore look at IsPlaying and not at
    // IsEmitting.
    EXPECT_TRUE(system->IsPlaying());
    driver.Run(25);
    EXPECT_EQ(system->ParticleCount(), 0);
    EXPECT_FALSE(system->IsPlaying()); // stops once the last one has died

    system->Main().looping = true;
    system->Play();
    driver.Run(75);
    EXPECT_TRUE(system->IsEmitting());
    // In a loop the count settles at rate times lifetime, 10 * 0.5 = 5, as particles die as fast
    // as they are made.
    EXPECT_EQ(system->ParticleCount(), 5);
    // The play time starts over with each cycle, so 1.5 s of play still reads as less than the
    // duration of 1 s.
    EXPECT_LT(system->GetTime(), 1.0f);
}

TEST_F(ParticleSystemTest, ChildrenFollowUnlessAskedNotTo) {
    ParticleSystem* parent = NewSystem("Parent");
    // The holder has no particle system, so this shows that the calls search the whole tree below
    // and do not end at a child without one.
    SceneObject* holder = SceneObject::Create("Holder");
    holder->GetTransform()->SetParent(parent->GetTransform(), false);
    ParticleSystem* grandchild = NewSystem("Grandchild", holder->GetTransform());
    parent->Play();
    EXPECT_TRUE(grandchild->IsPlaying());
    parent->Stop(false);
    // Stop(false) halts the parent alone. IsAlive still answers true for it through the
    // grandchild, unless the children are left out with false.
    EXPECT_TRUE(grandchild->IsPlaying());
    EXPECT_TRUE(parent->IsAlive()); // through the child
    EXPECT_FALSE(parent->IsAlive(false));
    grandchild->Emit(2);
    parent->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(grandchild->IsPlaying());
    EXPECT_EQ(grandchild->ParticleCount(), 0);
    parent->Play(false);
    EXPECT_FALSE(grandchild->IsPlaying());
}

TEST_F(ParticleSystemTest, PlayOnAwakeStartsItWhenEnabled) {
    SceneObject* object = SceneObject::Create("Smoke");
    // Deactivated before the component is added, so that nothing starts until the object is
    // switched on again.
    object->SetActive(false);
    auto* system = object->AddComponent<ParticleSystem>();
    EXPECT_FALSE(system->IsPlaying());
    object->SetActive(true);
    EXPECT_TRUE(system->IsPlaying());
    // Nobody added a renderer here: it comes with the particle system.
    EXPECT_NE(object->GetComponent<ParticleSystemRenderer>(), nullptr);
}

TEST_F(ParticleSystemTest, StartValuesComeFromTheSettingsAndTheSeed) {
    ParticleSystem* system = NewSystem("Sparks");
    system->GetTransform()->SetPosition({1, 2, 3});
    // The larger value is given first, and the curve still reports 3 as its maximum; lifetimes are
    // drawn between 1 and 3.
    system->Main().startLifetime = MinMaxCurve(3.0f, 1.0f);
    EXPECT_FLOAT_EQ(system->Main().startLifetime.ConstantMax(), 3.0f);
    system->Main().startSpeed = 2.0f;
    system->Main().startColor = MinMaxGradient(Color::Red(), Color::Blue());
    system->SetRandomSeed(7);
    system->Emit(20);
    std::vector<Particle> first = system->GetParticles();
    for (const Particle& p : first) {
        EXPECT_GE(p.startLifetime, 1.0f);
        EXPECT_LE(p.startLifetime, 3.0f);
        EXPECT_TRUE(Near(p.position, {1, 2, 3}));
        EXPECT_TRUE(Near(p.velocity, {0, 0, 2}));
        // One random fraction mixes the two colours, so red and blue add up to 1, for example 0.3
        // and 0.7. Separate draws for each channel would break the sum.
        EXPECT_FLOAT_EQ(p.startColor.r + p.startColor.b, 1.0f);
    }
    EXPECT_NE(first[0].startLifetime, first[1].startLifetime);
    system->Clear();
    // The first 20 particles have moved the random sequence on, so the seed must be set again to
    // replay it.
    system->SetRandomSeed(7);
    system->Emit(20);
    EXPECT_EQ(system->GetParticles()[5].startLifetime, first[5].startLifetime);

    // Values given here replace the settings for this call, and the rest still come from the
    // system. The position is taken as it is: (9, 9, 9), with the system's (1, 2, 3) not added.
    EmitParams at;
    at.position = Vector3(9, 9, 9);
    at.startColor = Color::Green();
    system->Emit(at, 1);
    EXPECT_EQ(system->GetParticles().back().startColor, Color::Green());
    EXPECT_TRUE(Near(system->GetParticles().back().position, {9, 9, 9}));
}

TEST_F(ParticleSystemTest, AGivenPositionGetsTheShapeOnlyWhenAsked) {
    ParticleSystem* system = NewSystem("Sparks");
    system->GetTransform()->SetPosition({1, 2, 3});
    system->Shape().enabled = true;
    system->Shape().scale = {2.0f, 4.0f, 0.0f};
    EmitParams at;
    at.position = Vector3(9, 9, 9);
    system->Emit(at, 10);
    // The shape is enabled, yet a position given by the caller is used exactly unless the shape is
    // asked for.
    for (const Particle& p : system->GetParticles()) EXPECT_TRUE(Near(p.position, {9, 9, 9}));
    system->Clear();
    at.applyShapeToPosition = true;
    system->Emit(at, 10);
    const std::vector<Particle> shaped = system->GetParticles();
    for (const Particle& p : shaped) {
        // The box is centred on the given position, so the distance is at most half its size: 1 in
        // x, 2 in y, and nothing in z, where the scale is 0.
        EXPECT_LE(std::abs(p.position.x - 9.0f), 1.0f);
        EXPECT_LE(std::abs(p.position.y - 9.0f), 2.0f);
        EXPECT_FLOAT_EQ(p.position.z, 9.0f);
    }
    EXPECT_NE(shaped[0].position, shaped[1].position) << "spread over the box";
    system->Shape().enabled = false;
    system->Emit(at, 1);
    EXPECT_TRUE(Near(system->GetParticles().back().position, {9, 9, 9})) << "no shape, nothing to apply";
}

TEST_F(ParticleSystemTest, SetParticlesReplacesThemAndALifeOfZeroEndsNextFrame) {
    ParticleSystem* system = NewSystem("Sparks");
    Particle alive;
    alive.position = {1, 0, 0};
    alive.remainingLifetime = 1.0f;
    Particle over = alive;
    // A particle with no time left is accepted and counted at first; only the next frame removes
    // it.
    over.remainingLifetime = 0.0f;
    system->SetParticles(std::vector<Particle>{alive, over});
    EXPECT_EQ(system->ParticleCount(), 2);
    // The list's size is the limit: with room for one, one of the two particles is copied, and the
    // return value says how many were written.
    std::vector<Particle> out(1);
    EXPECT_EQ(system->GetParticles(out), 1);
    driver.Step();
    ASSERT_EQ(system->ParticleCount(), 1);
    EXPECT_NEAR(system->GetParticles()[0].remainingLifetime, 0.98f, 1e-5f);
}

TEST_F(ParticleSystemTest, TheRendererRecordsEveryParticle) {
    Camera* camera = SceneObject::Create("Main")->AddComponent<Camera>();
    ParticleSystem* system = NewSystem("Sparks");
    system->Main().startSize = 0.25f;
    system->Main().startSpeed = 0.0f;
    system->Emit(3);
    driver.Step();
    const FrameRecord& frame = RenderRecord::Last();
    const auto draws = frame.DrawsOf(*frame.FindCamera(camera->Id()));
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].kind, DrawKind::Particles);
    // The draw carries the id of the renderer component and not that of the particle system, so
    // look draws up by the renderer.
    EXPECT_EQ(draws[0].renderer, system->GetSceneObject()->GetComponent<ParticleSystemRenderer>()->Id());
    // All three particles share one draw, with a point for each; the start size becomes the
    // point's width.
    const auto points = frame.PointsOf(draws[0]);
    ASSERT_EQ(points.size(), 3u);
    EXPECT_FLOAT_EQ(points[2].width, 0.25f);
    EXPECT_EQ(points[0].color, Color::White());
}

TEST_F(ParticleSystemTest, APlayingSystemEmitsIntoRoomMadeUpFront) {
    struct Case {
        const char* name;
        float rate, lifetime, duration;
        bool looping;
        float burst; // at the start of each cycle; 0 for none
        int maxParticles;
    };
    // A hit spark, a looping system whose bursts outlive their cycle, and one held by its cap.
    for (const Case& c : {Case{"spark", 10.0f, 0.2f, 0.2f, false, 0.0f, 1000},
                          Case{"looping bursts", 10.0f, 1.5f, 0.5f, true, 30.0f, 1000},
                          Case{"capped", 100.0f, 1.0f, 1.0f, true, 0.0f, 5}}) {
        // The looping case is the demanding one: 30 particles every 0.5 s living 1.5 s means about
        // three cycles alive at once, so room for one cycle would not do. The capped case asks for
        // 100 and may hold only 5.
        ParticleSystem* system = NewSystem(c.name);
        system->Main().startLifetime = c.lifetime;
        system->Main().duration = c.duration;
        system->Main().looping = c.looping;
        system->Main().maxParticles = c.maxParticles;
        system->Emission().rateOverTime = c.rate;
        if (c.burst > 0.0f) system->Emission().bursts.push_back({0.0f, c.burst});
        system->Play();
        // Taken after Play, because the room is made there. Any later growth would move the buffer
        // and change this address.
        const Particle* storage = system->GetParticles().data();
        int most = 0;
        // 150 frames are 3 s, longer than the duration plus the lifetime in each case, so the
        // count has passed its peak or settled.
        for (int frame = 0; frame < 150; ++frame) {
            driver.Step();
            most = std::max(most, system->ParticleCount());
            ASSERT_EQ(system->GetParticles().data(), storage) << c.name << ": moved in frame " << frame;
        }
        // Without this, a system that emitted nothing would pass, since its storage would have no
        // reason to move.
        EXPECT_GT(most, 0) << c.name;
        EXPECT_LE(most, c.maxParticles) << c.name;
    }
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace engine::test
