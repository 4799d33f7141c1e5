/*
 * Checks the tween that turns a transform to face a point: when the direction is taken, how an
 * axis constraint limits the turn, and what happens with a point that gives no direction or a
 * constraint that doesn't exist. The tests place and turn the shared transform t, run the tween
 * past its duration and compare the rotation or forward vector.
 */
#include "TweenTest.h"

#include "platform/tween/TransformTweens.h"

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

#include <stdexcept>

namespace platform::tween::test {
namespace QUARNIS_FILE_SCOPE {

using engine::Quaternion;
using engine::Vector3;

class LookAtTweenTest : public TweenTest {
protected:
    engine::Transform* t = engine::SceneObject::Create("Looker")->GetTransform();
};

TEST_F(LookAtTweenTest, EndsFacingThePointFromWhereItWasWhenItStarted) {
    t->SetPosition({1, 0, 0});
    const Tween look = TransformTweens::LookAt(t, {1, 0, 5}, 0.2f).SetDelay(0.1f);
    Frames(3);
    // Only 0.06 s of the 0.1 s delay has passed. The direction is taken when the turn starts, so
    // it is (1,0,5) from here; from the old place it would have been (0,0,5).
    t->SetPosition({0, 0, 0}); // before the delay is over: the turn is found from here
    Frames(20);
    EXPECT_FALSE(look.IsActive());
    const Vector3 forward = t->Forward();
    const Vector3 expected = Vector3(1, 0, 5).Normalized();
    EXPECT_NEAR(forward.x, expected.x, 1e-4f);
    EXPECT_NEAR(forward.y, expected.y, 1e-4f);
    EXPECT_NEAR(forward.z, expected.z, 1e-4f);
}

TEST_F(LookAtTweenTest, AConstraintTurnsAboutThatAxisOnly) {
    struct Case {
        AxisConstraint constraint;
        Vector3 expectedEuler;
    };
    // From a start of (10, 0, 20), looking at a point right of and above it.
    const Quaternion full = Quaternion::LookRotation({1, 1, 0});
    const Vector3 e = full.EulerAngles();
    // A constraint takes one Euler angle from the full look rotation and keeps the other two from
    // the start, as in (10, e.y, 20) for Y.
    const Case cases[] = {
        {AxisConstraint::Y, {10, e.y, 20}},
        {AxisConstraint::X, {e.x, 0, 20}},
        {AxisConstraint::Z, {10, 0, e.z}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.constraint));
        t->SetPosition(Vector3::Zero());
        // The start has to be restored for each case, since the angles left by the previous turn
        // would carry over into the kept ones.
        t->SetRotation(Quaternion::Euler(10, 0, 20));
        TransformTweens::LookAt(t, {1, 1, 0}, 0.1f, c.constraint);
        Frames(6);
        // Rotations are compared by the angle between them, because different Euler angles can
        // describe the same rotation.
        EXPECT_LT(Quaternion::Angle(t->Rotation(), Quaternion::Euler(c.expectedEuler)), 0.01f);
    }
    t->SetRotation(Quaternion::Euler(10, 0, 20));
    // W restricts nothing: the whole look rotation is taken, and the start's roll of 20 is lost
    // too.
    TransformTweens::LookAt(t, {1, 1, 0}, 0.1f, AxisConstraint::W);
    Frames(6);
    EXPECT_LT(Quaternion::Angle(t->Rotation(), full), 0.01f);
}

TEST_F(LookAtTweenTest, LookingAtItsOwnPositionKeepsItsRotation) {
    t->SetPosition({2, 2, 2});
    t->SetRotation(Quaternion::Euler(0, 40, 0));
    // The direction to its own position is the zero vector, which has no look rotation, so the
    // tween ends on the rotation it began with.
    TransformTweens::LookAt(t, {2, 2, 2}, 0.1f);
    Frames(6);
    EXPECT_LT(Quaternion::Angle(t->Rotation(), Quaternion::Euler(0, 40, 0)), 0.01f);
}

TEST_F(LookAtTweenTest, AnUnknownConstraintIsRefusedAndMakesNoTween) {
    for (const int constraint : {-1, 5}) {
        SCOPED_TRACE(constraint);
        EXPECT_THROW(TransformTweens::LookAt(t, {1, 1, 0}, 0.1f, static_cast<AxisConstraint>(constraint)),
                     std::out_of_range);
    }
    // The refusal must come before a tween is registered, or a half-made one would be counted
    // here.
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace platform::tween::test
