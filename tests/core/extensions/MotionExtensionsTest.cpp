/*
 * Tests tweened motions of a transform: punches and shakes that add to whatever else moves it, and
 * moves towards a target that may itself move. Each test starts motions, steps the driver frame by
 * frame and reads the transform in between. The blendable forms apply the change since their last
 * update, which lets them overlap; the moves follow the target and finish exactly on it. A frame
 * lasts 0.02 s here: 25 of them bring a one-second linear arc to its middle.
 */
#include "core/extensions/MotionExtensions.h"

#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "tests/engine/EngineTest.h"
#include "tests/engine/math/MathTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using engine::Transform;
using engine::Vector3;
using engine::testing::Near;
using platform::tween::Ease;
using platform::tween::Tween;
using platform::tween::Tweens;

// Supplies the scene and the frame driver to the motion tests, along with helpers for making a
// transform and for running a tween to its end.
class MotionExtensionsTest : public engine::test::EngineTest {
protected:
    static Transform* NewTransform(const std::string& name, Vector3 position = {}) {
        // Each transform gets a scene object of its own without a parent, so its local and world
        // positions agree until a test attaches it.
        Transform* t = engine::SceneObject::Create(name)->GetTransform();
        t->SetPosition(position);
        return t;
    }
    // Runs frames until the tween is over (at most `limit`).
    void RunOut(const Tween& tween, int limit = 500) {
        // The limit keeps a tween that never ends from hanging the run; 500 frames are 10 s, far
        // more than the durations used here.
        for (int i = 0; i < limit && tween.IsActive(); ++i) driver.Step();
        // A failed ASSERT leaves this helper only. The calling test goes on, so its later checks
        // may fail as well.
        ASSERT_FALSE(tween.IsActive());
    }
};

// One blendable punch together with the value it acts on, so that position, local position and
// scale go through the same test.
struct PunchKind {
    const char* name;
    std::function<Tween(Transform*, Vector3, float)> punch;
    std::function<Vector3(const Transform*)> read;
};

TEST_F(MotionExtensionsTest, BlendablePunchesStartedTogetherAddUpAndEndAtTheStart) {
    const PunchKind kinds[] = {
        {"world position",
         [](Transform* t, Vector3 p, float d) { return MotionExtensions::BlendablePunchPosition(t, p, d); },
         [](const Transform* t) { return t->Position(); }},
        {"local position",
         [](Transform* t, Vector3 p, float d) { return MotionExtensions::BlendablePunchLocalPosition(t, p, d); },
         [](const Transform* t) { return t->LocalPosition(); }},
        {"local scale", [](Transform* t, Vector3 p, float d) { return MotionExtensions::BlendablePunchScale(t, p, d); },
         [](const Transform* t) { return t->LocalScale(); }},
    };
    for (const PunchKind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        // Position and scale start from the same numbers, and none of them is 0 or 1, so a punch
        // that forgets the start value cannot pass by luck.
        const Vector3 start{3, 4, 5};
        Transform* onlyA = NewTransform("A");
        Transform* onlyB = NewTransform("B");
        Transform* both = NewTransform("both");
        for (Transform* t : {onlyA, onlyB, both}) {
            t->SetLocalPosition(start);
            t->SetLocalScale(start);
        }
        // A and B each receive one punch, the third transform both. The tweens run on without
        // their handles being kept; only the last one is needed later.
        kind.punch(onlyA, {1, 0, 0}, 0.5f);
        kind.punch(onlyB, {0, 2, -1}, 0.3f);
        kind.punch(both, {1, 0, 0}, 0.5f);
        const Tween last = kind.punch(both, {0, 2, -1}, 0.3f);

        bool moved = false;
        // 40 frames are 0.8 s, longer than the longer punch of 0.5 s, so the return to the start
        // is covered too.
        for (int frame = 0; frame < 40; ++frame) {
            driver.Step();
            // Each single transform includes the start value once, so it is subtracted once:
            // (start + a) + (start + b) - start = start + a + b.
            const Vector3 sum = kind.read(onlyA) + kind.read(onlyB) - start;
            ASSERT_TRUE(Near(kind.read(both), sum, 1e-4f)) << "frame " << frame;
            // Guards against an empty success: if no punch did anything, the sums would agree as
            // well.
            moved = moved || !Near(kind.read(both), start, 0.1f);
        }
        EXPECT_TRUE(moved);
        EXPECT_FALSE(last.IsActive());
        EXPECT_TRUE(Near(kind.read(both), start, 1e-5f));
        // Tweens live in a global list, so the next kind begins with an empty one.
        Tweens::KillAll();
    }
}

TEST_F(MotionExtensionsTest, APunchDuringAnotherTweensMoveLeavesThatMovesEnd) {
    Transform* t = NewTransform("mover");
    const Tween move = platform::tween::TransformTweens::Move(t, {10, 0, 0}, 0.6f);
    driver.Run(5);
    // Begins 0.1 s into the move and lasts 0.3 s, so it is over before the move's 0.6 s and must
    // have taken back all it added.
    MotionExtensions::BlendablePunchPosition(t, {0, 3, 0}, 0.3f);
    driver.Run(5);
    EXPECT_TRUE(move.IsActive()) << "the punch must not kill the move";
    RunOut(move);
    // Further frames show that nothing pulls the transform away once the move is done.
    driver.Run(20);
    EXPECT_TRUE(Near(t->Position(), {10, 0, 0}, 1e-5f));
}

TEST_F(MotionExtensionsTest, AScriptMovingTheTransformKeepsItsMotionUnderAPunch) {
    Transform* t = NewTransform("walker", {1, 1, 1});
    int steps = 0;
    AddRecorder(t->GetSceneObject(), "walk")->onUpdate = [&] {
        // The script adds to the position it finds, punch offset included. That works only because
        // the punch applies differences; one that wrote absolute positions would wipe out these
        // steps.
        if (steps++ < 30) t->SetPosition(t->Position() + Vector3{0.5f, 0, 0});
    };
    MotionExtensions::BlendablePunchPosition(t, {0, 2, 0}, 0.4f);
    MotionExtensions::BlendableShakeLocalPosition(t, 0.3f, {0, 0, 1});
    driver.Run(40);
    // 30 steps of 0.5 added to the start at 1 give x = 16. Both motions ended within the 0.8 s and
    // left nothing behind in y and z.
    EXPECT_TRUE(Near(t->Position(), {16, 1, 1}, 1e-4f));
}

TEST_F(MotionExtensionsTest, ABlendableShakeMovesOnlyAlongItsStrengthWithinItAndReturns) {
    Transform* parent = NewTransform("parent", {5, 5, 5});
    Transform* t = NewTransform("shaken");
    // Under a parent at (5, 5, 5) the local and world positions differ, so a shake that mixed up
    // the two spaces would miss the values below.
    t->SetParent(parent, false);
    t->SetLocalPosition({1, 2, 3});
    const Tween shake = MotionExtensions::BlendableShakeLocalPosition(t, 0.5f, {0, 1.5f, 0}, 20, 90, false);
    bool moved = false;
    while (shake.IsActive()) {
        driver.Step();
        const Vector3 p = t->LocalPosition();
        // The strength is zero along x and z, so these must keep their values in every frame, not
        // just at the end.
        ASSERT_FLOAT_EQ(p.x, 1);
        ASSERT_FLOAT_EQ(p.z, 3);
        // The offset from the starting height 2 may reach the strength of 1.5 in either direction;
        // the rest is rounding allowance.
        ASSERT_LE(std::fabs(p.y - 2), 1.5f + 1e-4f);
        moved = moved || std::fabs(p.y - 2) > 0.1f;
    }
    EXPECT_TRUE(moved);
    EXPECT_TRUE(Near(t->LocalPosition(), {1, 2, 3}, 1e-5f));
}

TEST_F(MotionExtensionsTest, KillingTheTransformsTweensStopsEveryMotion) {
    Transform* t = NewTransform("t");
    Transform* target = NewTransform("target", {10, 0, 0});
    MotionExtensions::BlendablePunchPosition(t, {1, 0, 0}, 1);
    MotionExtensions::BlendablePunchScale(t, {1, 0, 0}, 1);
    MotionExtensions::MoveTo(t, target, 1);
    MotionExtensions::MoveParabola(t, target, {}, {0, 0, 1}, 1, 1, false);
    driver.Run(3);
    // Every motion, the moves towards the target included, is registered under the transform it
    // moves, so one call finds all four.
    EXPECT_EQ(Tweens::Kill(t), 4);
    // Read after the kill: a killed motion stays where it is and neither returns to the start nor
    // jumps to the end.
    const Vector3 stopped = t->Position();
    driver.Run(10);
    EXPECT_EQ(t->Position(), stopped);
}

TEST_F(MotionExtensionsTest, AMoveToAMovingTargetEndsExactlyOnItsFinalPosition) {
    struct Case {
        const char* name;
        Vector3 offset;
        bool withOffset;
    };
    for (const Case& c : {Case{"onto the target", {}, false}, Case{"onto an offset", {0, 1, 2}, true}}) {
        SCOPED_TRACE(c.name);
        Transform* t = NewTransform("t", {-3, 0, 0});
        Transform* target = NewTransform("target", {5, 5, 0});
        // Scale and rotation of the target act on the offset: at scale 2, (0, 1, 2) becomes (0, 2,
        // 4) before the turn. A move that merely added the offset would end in the wrong place.
        target->SetLocalScale({2, 2, 2});
        Tween move = c.withOffset ? MotionExtensions::MoveTo(t, target, c.offset, 0.5f)
                                  : MotionExtensions::MoveTo(t, target, 0.5f);
        move.SetEase(Ease::InOutQuad);
        AddRecorder(target->GetSceneObject(), "run")->onUpdate = [&] {
            // The target stops together with the move, so the comparison below uses the place it
            // had in the last active frame.
            if (!move.IsActive()) return;
            target->SetPosition(target->Position() + Vector3{0.3f, -0.1f, 0.05f});
            target->SetRotation(target->Rotation() * engine::Quaternion::Euler({0, 7, 0}));
        };
        RunOut(move);
        // Compared without tolerance: the last update has to put the transform on the destination
        // itself, as a sum of many small steps would be off by rounding.
        EXPECT_EQ(t->Position(), target->TransformPoint(c.offset));
        Tweens::KillAll();
    }
}

TEST_F(MotionExtensionsTest, AMoveToAStillTargetFollowsTheEaseInAStraightLine) {
    Transform* t = NewTransform("t");
    Transform* target = NewTransform("target", {8, 4, 0});
    Tween move = MotionExtensions::MoveTo(t, target, 1.0f);
    move.SetEase(Ease::InQuad);
    driver.Run(25);
    // Uses the time the tween really reached, which avoids rounding from 25 added frames. Near 0.5
    // s the quadratic ease gives 0.25, so the transform is close to (2, 1, 0).
    const float eased = platform::tween::Evaluate(Ease::InQuad, move.Elapsed(), 1.0f);
    EXPECT_TRUE(Near(t->Position(), Vector3{8, 4, 0} * eased, 1e-3f));
}

TEST_F(MotionExtensionsTest, AMoveRewoundAppliesNoJump) {
    Transform* t = NewTransform("t");
    Transform* target = NewTransform("target", {10, 0, 0});
    Tween move = MotionExtensions::MoveTo(t, target, 1.0f).SetEase(Ease::Linear);
    driver.Run(25);
    const Vector3 halfWay = t->Position();
    // Goes back from about 0.5 s to 0.1 s. The move advances by the progress made since its last
    // update, and progress that runs backwards must not move the transform.
    move.Goto(0.1f);
    EXPECT_EQ(t->Position(), halfWay);
}

TEST_F(MotionExtensionsTest, AMoveWhoseTargetIsDestroyedEndsAtTheLastDestinationRead) {
    Transform* t = NewTransform("t");
    Transform* target = NewTransform("target", {6, 0, 0});
    const Tween move = MotionExtensions::MoveTo(t, target, {0, 2, 0}, 0.5f);
    driver.Run(10);
    // The target disappears after 0.2 s of 0.5 s. From then on the move must use the destination
    // it remembered and no longer touch the destroyed transform.
    engine::Object::DestroyImmediate(target->GetSceneObject());
    RunOut(move);
    // The target's last place (6, 0, 0) plus the offset (0, 2, 0).
    EXPECT_EQ(t->Position(), (Vector3{6, 2, 0}));
}

TEST_F(MotionExtensionsTest, AParabolaPassesItsAmplitudeBesideTheMidpointAndFacesItsWay) {
    Transform* t = NewTransform("t");
    Transform* target = NewTransform("target", {10, 0, 0});
    Tween arc = MotionExtensions::MoveParabola(t, target, {}, {0, 0, 1}, 2.0f, 1.0f, true);
    // Linear progress is needed so that half the time is also the middle of the path, where the
    // arc is highest.
    arc.SetEase(Ease::Linear);
    Vector3 previous = t->Position();
    for (int frame = 0; frame < 25; ++frame) {
        driver.Step();
        const Vector3 step = t->Position() - previous;
        // With facing switched on, the forward vector follows the movement of this very frame, so
        // it is compared with the step just made and not with the direction to the target.
        ASSERT_TRUE(Near(t->GetTransform()->Forward(), step.Normalized(), 1e-3f)) << "frame " << frame;
        previous = t->Position();
    }
    // Across the path and the forward vector: cross((10, 0, 0), (0, 0, 1)) points down.
    EXPECT_TRUE(Near(t->Position(), {5, -2, 0}, 1e-3f));
    RunOut(arc);
    // The sideways offset is back to zero at the end, so the arc too finishes exactly on the
    // target.
    EXPECT_EQ(t->Position(), (Vector3{10, 0, 0}));
}

TEST_F(MotionExtensionsTest, AParabolaWithAForwardAlongThePathGoesStraight) {
    Transform* t = NewTransform("t", {0, 1, 0});
    Transform* target = NewTransform("target", {10, 1, 0});
    // The forward vector lies along the path, so their cross product is zero and gives no
    // direction to bend towards. Normalising it carelessly would spread NaN; the move has to drop
    // the arc instead.
    const Tween arc = MotionExtensions::MoveParabola(t, target, {}, {-3, 0, 0}, 2.0f, 0.5f, false);
    while (arc.IsActive()) {
        driver.Step();
        ASSERT_FLOAT_EQ(t->Position().y, 1);
        ASSERT_FLOAT_EQ(t->Position().z, 0);
    }
    EXPECT_EQ(t->Position(), (Vector3{10, 1, 0}));
}

TEST_F(MotionExtensionsTest, TheParabolaEaseRisesToOneAtHalfASecondAndFallsBack) {
    struct Point {
        float t, value;
    };
    const platform::tween::EaseFunction ease = MotionExtensions::ParabolaEase();
    // The points lie on 4 * t * (1 - t): at 0.25 this is 4 * 0.25 * 0.75 = 0.75, and at 0.5 it is
    // 1. The curve ends at 0, so a tween using it returns to its start.
    for (const Point p : {Point{0, 0}, Point{0.25f, 0.75f}, Point{0.5f, 1}, Point{0.75f, 0.75f}, Point{1, 0}}) {
        EXPECT_FLOAT_EQ(ease(p.t, 1.0f), p.value) << "t = " << p.t;
    }
}

TEST_F(MotionExtensionsTest, AMotionWithoutItsTransformsIsRefused) {
    Transform* t = NewTransform("t");
    // Null is tried as the moved transform and as the target, since a move needs both from the
    // beginning.
    EXPECT_THROW(MotionExtensions::BlendablePunchPosition(nullptr, {1, 0, 0}, 1), std::invalid_argument);
    EXPECT_THROW(MotionExtensions::BlendableShakeLocalPosition(nullptr, 1, {1, 0, 0}), std::invalid_argument);
    EXPECT_THROW(MotionExtensions::MoveTo(t, nullptr, 1), std::invalid_argument);
    EXPECT_THROW(MotionExtensions::MoveParabola(nullptr, t, {}, {0, 0, 1}, 1, 1, false), std::invalid_argument);
    // A refused call must not leave a tween behind, as it would run on later without a transform.
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
