/*
 * Runs a unit through a whole teleport and checks when it vanishes, moves, reappears and can be
 * targeted, and where it lands. MakeTeleporter and MakeTask set up the unit and the task, in that
 * order since the second needs the first one's tree. Run then steps the driver and turns what it
 * sees on the unit into a Timeline of first occurrences. The tests compare differences between
 * those times, so a late start of the clips hardly matters. The last test ends the task midway
 * instead and checks that the unit is put back.
 */
#include "combat/enemies/RandomTeleport.h"

#include "tests/combat/enemies/UnitAbilityTestSupport.h"
#include "tests/combat/enemies/UnitActionFixture.h"

#include "engine/core/ConstructionBatch.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/AnimatorOverrideController.h"
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class RandomTeleportTest : public UnitActionFixture {
protected:
    // The two clips differ in length, so a task that waited for the wrong one would miss its
    // times.
    static constexpr float kDisappear = 0.6f;
    static constexpr float kAppear = 0.8f;
    // A scale other than one shows that the unit gets its own scale back and not a default.
    static constexpr engine::Vector3 kScale{1.5f, 1.5f, 1.5f};

    // What the unit went through, in seconds after the task started.
    struct Timeline {
        // -1 means not seen yet: Run fills a time while it is negative, so later frames cannot
        // overwrite the first sighting.
        float untargetable = -1.0f, hidden = -1.0f, moved = -1.0f, shown = -1.0f, targetable = -1.0f, done = -1.0f;
        engine::Vector3 landed;
        bool dangerPlayedOnMove = false;
    };

    // A unit at (2.5, 2.5, 0.3) scaled by kScale, with disappear and appear clips of kDisappear and
    // kAppear seconds.
    TestUnit* MakeTeleporter() {
        TestUnit* unit = MakeWithBrain({2.5f, 2.5f, 0.3f}, {}, [&](TestUnit& u) {
            ShapeAbilityController(*controller);
            overrides = engine::AnimatorOverrideController::Create("Overrides", controller);
            animator->SetController(overrides);
            u.GetTransform()->SetLocalScale(kScale);
        });
        unit->abilityAnimation1 = MakeClip("Vanish", kDisappear);
        unit->abilityAnimation2 = MakeClip("Show", kAppear);
        return unit;
    }
    RandomTeleport& MakeTask(float teleportTime, float dangerTime) {
        RandomTeleport& task = Root<RandomTeleport>();
        task.DisappearAbility = UnitAbility::Ability1;
        task.AppearAbility = UnitAbility::Ability2;
        task.TeleportTime = teleportTime;
        // With no danger time the effect stays unset and the danger pointer is left as it was.
        if (dangerTime > 0.0f) {
            engine::ConstructionBatch batch;
            danger = engine::SceneObject::Create("Danger")->AddComponent<engine::ParticleSystem>();
            danger->Main().duration = dangerTime;
            // Since the effect does not start by itself, finding it playing later means the task
            // started it.
            danger->Main().playOnAwake = false;
            task.DangerEffect = engine::Ref<engine::ParticleSystem>(danger);
        }
        return task;
    }
    Timeline Run(TestUnit& unit, RandomTeleport& task) {
        Timeline line;
        // The first step starts the task; the times are counted from the end of that step.
        driver.Step();
        const float start = engine::Time::TimeSinceStart();
        for (int frame = 0; frame < 500 && line.done < 0.0f; ++frame) {
            driver.Step();
            const float t = engine::Time::TimeSinceStart() - start;
            const engine::Transform* tr = unit.GetTransform();
            if (line.untargetable < 0.0f && !unit.CanBeTargeted()) line.untargetable = t;
            // An exact comparison works because hiding sets the scale to zero outright.
            if (line.hidden < 0.0f && tr->LocalScale().x == 0.0f) line.hidden = t;
            // Hidden, it stands at the hidden depth until it is moved onto a node.
            if (line.hidden >= 0.0f && line.moved < 0.0f && tr->Position().z != RandomTeleport::kHiddenDepth) {
                line.moved = t;
                // Sampled in the frame of the move, so the effect has to start together with it.
                // Without an effect the null pointer gives false.
                line.dangerPlayedOnMove = danger && danger->IsPlaying();
            }
            // Waits for hidden first, because the unit has its full scale from the beginning.
            if (line.hidden >= 0.0f && line.shown < 0.0f && tr->LocalScale().x == kScale.x) line.shown = t;
            // The unit can be targeted at the start too, so this counts only after it was seen
            // untargetable.
            if (line.untargetable >= 0.0f && line.targetable < 0.0f && unit.CanBeTargeted()) line.targetable = t;
            if (task.Status() == TaskStatus::Success) line.done = t;
        }
        line.landed = unit.GetTransform()->Position();
        return line;
    }
    static float PlanarDistance(engine::Vector3 a, engine::Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y); }
    static bool OnNode(engine::Vector3 p) {
        const auto onHalf = [](float v) { return std::abs(v - std::floor(v) - 0.5f) < 1e-4f; };
        return onHalf(p.x) && onHalf(p.y);
    }

    // Not owned here: it points at a component in the scene and is null while a case has no
    // effect.
    engine::ParticleSystem* danger = nullptr;
};

TEST_F(RandomTeleportTest, TheUnitHidesForTheLongerOfTheTeleportTimeAndTheDangerEffect) {
    struct Case {
        float teleportTime;
        float danger;
    };
    // With 2.0 and 0.5 the unit moves 1.5 s after hiding, the effect plays for 0.5 s, and it shows
    // at 2.0 s. With 0.5 and 1.5 the effect is longer, so it moves at once and shows at 1.5 s.
    // With no effect it moves and shows together at 2.0 s.
    for (const Case c : {Case{2.0f, 0.0f}, Case{2.0f, 0.5f}, Case{0.5f, 1.5f}}) {
        TestUnit* unit = MakeTeleporter();
        RandomTeleport& task = MakeTask(c.teleportTime, c.danger);
        task.TargetPosition = engine::Vector3(5.0f, 5.0f, 0.0f);
        const Timeline line = Run(*unit, task);
        // A run that hit its frame cap leaves done at -1; stopping here avoids comparing times
        // that were never recorded.
        ASSERT_GT(line.done, 0.0f) << c.teleportTime << " " << c.danger;
        const float tolerance = 0.05f;
        // Untargetable CanBeShotAfterTime before the disappear clip ends, hidden 0.05 s before it ends
        // (the clip starts a frame or two after the task).
        EXPECT_NEAR(line.untargetable, kDisappear - task.CanBeShotAfterTime, 0.07f);
        // Both times hang on the same clip, so its late start cancels out and the tighter
        // tolerance holds.
        EXPECT_NEAR(line.hidden - line.untargetable, task.CanBeShotAfterTime - RandomTeleport::kHideLead, tolerance);
        EXPECT_NEAR(line.shown - line.hidden, std::max(c.teleportTime, c.danger), tolerance);
        // The clamp to zero covers an effect longer than the teleport time: the move cannot come
        // before the hiding.
        EXPECT_NEAR(line.moved - line.hidden, std::max(c.teleportTime - c.danger, 0.0f), tolerance);
        EXPECT_NEAR(line.shown - line.moved, c.danger, tolerance);
        EXPECT_EQ(line.dangerPlayedOnMove, c.danger > 0.0f);
        // Targetable again CanBeShotAfterTime after it shows; done after its appear clip.
        EXPECT_NEAR(line.targetable - line.shown, task.CanBeShotAfterTime, tolerance);
        EXPECT_NEAR(line.done - line.shown, kAppear, 0.1f);
        // The target's depth is 0 and the unit's was 0.3, so the depth comes from the unit and not
        // from the target.
        EXPECT_FLOAT_EQ(line.landed.z, 0.3f) << "its depth comes back";
        EXPECT_FLOAT_EQ(unit->GetTransform()->LocalScale().y, kScale.y);
        engine::Object::DestroyImmediate(unit->GetSceneObject());
        // MakeTask does not reset the pointer, so a later case without an effect would otherwise
        // look at an old one.
        danger = nullptr;
    }
}

TEST_F(RandomTeleportTest, ItLandsOnTheNodeNearestARingPointRoundItsCentre) {
    engine::SceneObject* marker = engine::SceneObject::Create("Marker");
    marker->GetTransform()->SetPosition({7.0f, 3.0f, 0.0f});
    struct Case {
        bool location;
        bool position;
        engine::Vector3 centre;
    };
    // The marker's location wins over the position when both are set, the position wins over the
    // unit's own place, and with neither the ring lies round the unit.
    const Case cases[] = {
        {true, true, {7.0f, 3.0f, 0.0f}},
        {false, true, {5.0f, 5.0f, 0.0f}},
        {false, false, {2.5f, 2.5f, 0.0f}},
    };
    for (const Case& c : cases) {
        for (int seed = 1; seed <= 4; ++seed) {
            // Four fixed seeds give each kind of centre four repeatable draws.
            engine::Random::InitState(seed);
            TestUnit* unit = MakeTeleporter();
            RandomTeleport& task = MakeTask(0.1f, 0.0f);
            if (c.location) task.TargetLocation = engine::Ref<engine::SceneObject>(marker);
            if (c.position) task.TargetPosition = engine::Vector3(5.0f, 5.0f, 0.0f);
            const Timeline line = Run(*unit, task);
            ASSERT_GT(line.done, 0.0f);
            EXPECT_TRUE(OnNode(line.landed)) << line.landed.x << "," << line.landed.y;
            // A node lies at most half a cell's diagonal from the point drawn.
            const float distance = PlanarDistance(line.landed, c.centre);
            // The radii limit the drawn point, and the snap may carry the unit inwards as well as
            // outwards, so both bounds are loosened by half a diagonal, 0.707 rounded up.
            EXPECT_GE(distance, task.RandomInnerRadius - 0.71f);
            EXPECT_LE(distance, task.RandomOuterRadius + 0.71f);
            engine::Object::DestroyImmediate(unit->GetSceneObject());
        }
    }
}

TEST_F(RandomTeleportTest, AskedToItFacesItsTargetAsItAppears) {
    for (const bool rotate : {true, false}) {
        TestUnit* unit = MakeTeleporter();
        TestPlayer* player = PlacePlayer({9.0f, 9.0f, 0.0f});
        unit->SetCurrentTarget(player);
        RandomTeleport& task = MakeTask(0.1f, 0.0f);
        task.TargetPosition = engine::Vector3(3.0f, 3.0f, 0.0f);
        task.RotateToTargetOnAppear = rotate;
        const Timeline line = Run(*unit, task);
        ASSERT_GT(line.done, 0.0f);
        // Its up axis points at the target, or it keeps its rotation.
        const engine::Vector3 up = unit->GetTransform()->Up();
        engine::Vector3 to = player->GetTransform()->Position() - line.landed;
        // The unit keeps its depth of 0.3 while the player is at 0; dropping z compares directions
        // in the plane.
        to.z = 0.0f;
        to = to.Normalized();
        if (rotate) {
            // Both vectors have length one, so their dot product is 1 just when they point the
            // same way. From (3.5, 3.5) to (9, 9) both are about (0.707, 0.707).
            EXPECT_NEAR(up.x * to.x + up.y * to.y, 1.0f, 1e-4f);
        } else {
            // An unrotated unit has its up axis along +y.
            EXPECT_NEAR(up.y, 1.0f, 1e-5f);
        }
        engine::Object::DestroyImmediate(unit->GetSceneObject());
        engine::Object::DestroyImmediate(player->GetSceneObject());
    }
}

TEST_F(RandomTeleportTest, EndedWhileHiddenTheUnitIsShownAndTargetableAgain) {
    TestUnit* unit = MakeTeleporter();
    MakeTask(2.0f, 0.0f);
    driver.Step();
    driver.Run(40);
    // These two make sure the task is stopped in mid-hide; a unit that never hid would pass the
    // checks that follow.
    ASSERT_EQ(unit->GetTransform()->LocalScale().x, 0.0f);
    ASSERT_FALSE(unit->CanBeTargeted());
    // No step lies between this and the checks, so the scale, depth and targeting have to be
    // restored within the call itself.
    tree->SetEnabled(false);
    EXPECT_FLOAT_EQ(unit->GetTransform()->LocalScale().x, kScale.x);
    EXPECT_FLOAT_EQ(unit->GetTransform()->Position().z, 0.3f);
    EXPECT_TRUE(unit->CanBeTargeted());
    // Gives a routine that was not stopped the time to finish hiding and move the unit.
    driver.Run(150);
    EXPECT_FLOAT_EQ(unit->GetTransform()->Position().x, 2.5f) << "the routine stopped";
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
