/*
 * Checks how the controller places its child objects on a circle and turns them. The fixture
 * builds one controller with three children at radius 2, and each driver step lets it place them
 * again. The tests read the local positions back as distances and angles, then compare the running
 * angle and a child's rotation with values worked out by hand. Positions mean something only after
 * the first step.
 */
#include "runs/abilities/OrbitersRotationController.h"

#include "combat/units/IGameLevelManager.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "tests/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace orbiters_rotation_controller_test {

using namespace quarnis;

// The children are created visible and in index order, which is the order in which the controller
// spaces them around the circle.
class OrbitersRotationControllerTest : public engine::test::EngineTest {
protected:
    OrbitersRotationControllerTest() {
        engine::SceneObject* root = engine::SceneObject::Create("Orbit");
        orbit = root->AddComponent<OrbitersRotationController>();
        orbit->rotationRadius = 2.0f;
        for (int i = 0; i < 3; ++i) {
            engine::SceneObject* child = engine::SceneObject::Create("Ball");
            child->GetTransform()->SetParent(root->GetTransform(), false);
            children.push_back(child);
        }
    }

    engine::Vector3 At(int i) const { return children[i]->GetTransform()->LocalPosition(); }
    // The angle in degrees between two children's places, seen from the centre.
    float Between(int a, int b) const {
        // Takes the angle from the dot product, so it lies between 0 and 180 degrees and does not
        // tell which child leads. Rounding can push the cosine slightly past 1, where acos gives
        // no number, hence the clamp. Both children must be off the centre, or the division is by
        // zero.
        const engine::Vector3 p = At(a), q = At(b);
        const float cosine = (p.x * q.x + p.y * q.y) / (p.Magnitude() * q.Magnitude());
        return std::acos(std::clamp(cosine, -1.0f, 1.0f)) * 57.29578f;
    }

    OrbitersRotationController* orbit = nullptr;
    std::vector<engine::SceneObject*> children;
};

TEST_F(OrbitersRotationControllerTest, VisibleChildrenSpreadEvenlyAndCloseTheGapOfAHiddenOne) {
    driver.Step();
    // Three visible children share the circle: 360 / 3 = 120 degrees.
    EXPECT_NEAR(Between(0, 1), 120.0f, 0.01f);
    EXPECT_NEAR(Between(1, 2), 120.0f, 0.01f);
    EXPECT_NEAR(At(0).Magnitude(), 2.0f, 1e-5f);
    EXPECT_NEAR(At(0).z, 0.0f, 1e-6f);

    children[1]->SetActive(false);
    // Copied before the step, as the next placement is what could move the hidden child. The two
    // that remain visible then stand 360 / 2 = 180 degrees apart.
    const engine::Vector3 hiddenAt = At(1);
    driver.Step();
    EXPECT_NEAR(Between(0, 2), 180.0f, 0.01f);
    EXPECT_EQ(At(1), hiddenAt) << "a hidden child keeps its place";
}

TEST_F(OrbitersRotationControllerTest, TheAngleFollowsGameTimeAndTheTurnStandsOnTheWorldUpRotation) {
    orbit->rotationSpeed = 1.5f;
    driver.Step(0.5f);
    driver.Step(0.5f);
    // In radians: a speed of 1.5 over two steps of 0.5 s. Child 0 stands at this angle, measured
    // from +y towards +x, so x is sin(1.5) * 2, about 1.995, and y is cos(1.5) * 2, about 0.141.
    const float theta = 1.5f;
    EXPECT_NEAR(orbit->CurrentAngle(), theta, 1e-5f);
    EXPECT_NEAR(At(0).x, std::sin(theta) * 2.0f, 1e-4f);
    EXPECT_NEAR(At(0).y, std::cos(theta) * 2.0f, 1e-4f);
    const engine::Quaternion expected =
        IGameLevelManager::WorldUpRotation *
        engine::Quaternion::AngleAxis(90.0f + theta * 57.29578f, engine::Vector3(0.0f, 0.0f, 1.0f));
    // The absolute value is needed because a quaternion and its negative are the same rotation; a
    // result of 1 means equal. The turn about z is 90 + 85.94 = 175.94 degrees.
    EXPECT_NEAR(std::abs(engine::Quaternion::Dot(children[0]->GetTransform()->Rotation(), expected)), 1.0f, 1e-5f);
    const engine::Quaternion reversed =
        engine::Quaternion::AngleAxis(90.0f + theta * 57.29578f, engine::Vector3(0.0f, 0.0f, 1.0f)) *
        IGameLevelManager::WorldUpRotation;
    // Quaternion products depend on their order. This shows that the two orders really differ for
    // this angle, so the check above can tell them apart.
    EXPECT_LT(std::abs(engine::Quaternion::Dot(children[0]->GetTransform()->Rotation(), reversed)), 0.999f)
        << "the product is taken in that order";

    // With the scale at 0 a step of 0.5 s adds no game time, so the angle stays at 1.5. The scale
    // is global and is set back before the check.
    engine::Time::SetTimeScale(0.0f);
    driver.Step(0.5f);
    engine::Time::SetTimeScale(1.0f);
    EXPECT_NEAR(orbit->CurrentAngle(), theta, 1e-5f);
}

} // namespace orbiters_rotation_controller_test
