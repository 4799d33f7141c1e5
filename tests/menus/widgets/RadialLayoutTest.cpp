/*
 * Checks a layout that spreads children round a circle, the rotator that spins it to a chosen
 * segment, and the spinner window that passes its segment on to the rotator. Weights become
 * segment widths in degrees, the widths decide the positions, and the rotator aims inside one such
 * segment. Angles start at 90 degrees, the top, and grow counterclockwise unless the layout is set
 * to clockwise. The rotator picks a random stopping point, so its tests check a range over many
 * seeds or repeat one seed to compare two results.
 */
#include "menus/widgets/EnhancedRadialLayout.h"
#include "menus/widgets/RadialLayoutElement.h"
#include "menus/widgets/RadialLayoutRotator.h"
#include "menus/windows/LuckySpinnerWindowController.h"

#include "runs/ui/LuckyWheelSegment.h"

#include "tests/engine/ui/UiTest.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using engine::SceneObject;
using engine::Vector3;

class RadialLayoutTest : public engine::test::UiTest {
public:
    // A wheel of radius 100 with children of the given weights, laid out once.
    EnhancedRadialLayout* NewWheel(const std::vector<float>& weights) {
        SceneObject* wheel = NewUiObject("Wheel", NewCanvas("Canvas")->GetSceneObject());
        for (std::size_t i = 0; i < weights.size(); ++i) {
            SceneObject* child = NewUiObject("Segment" + std::to_string(i), wheel);
            child->AddComponent<RadialLayoutElement>()->elementWeight = weights[i];
            children.push_back(child);
        }
        // Added after the children and their weights, so the first pass works on the finished
        // wheel.
        auto* layout = wheel->AddComponent<EnhancedRadialLayout>();
        layout->radius = 100;
        driver.Step();
        return layout;
    }
    Vector3 At(std::size_t i) const { return children[i]->GetTransform()->LocalPosition(); }
    // The width of the child's segment in degrees, not the direction in which the child lies.
    float CurrentAngle(std::size_t i) const { return children[i]->GetComponent<RadialLayoutElement>()->currentAngle; }

    // In the order of creation, which is also the order of the segments.
    std::vector<SceneObject*> children;
};

// Leaves z out and allows for the rounding of sine and cosine, which rarely hit 0 or 100 exactly.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

TEST_F(RadialLayoutTest, FourEqualChildrenSitAQuarterTurnApartFromTheTop) {
    EnhancedRadialLayout* layout = NewWheel({1, 1, 1, 1});
    // The children stand at 90, 180, 270 and 360 degrees, so the second one lies on the left.
    const Vector3 expected[] = {{0, 100, 0}, {-100, 0, 0}, {0, -100, 0}, {100, 0, 0}};
    for (std::size_t i = 0; i < 4; ++i) {
        ExpectNear(At(i), expected[i]);
        EXPECT_FLOAT_EQ(CurrentAngle(i), 90);
    }
    EXPECT_EQ(layout->Elements().size(), 4u);

    layout->clockwise = true;
    // Recalculates at once, so the mirrored position can be checked without a frame.
    layout->CalculateRadial();
    ExpectNear(At(1), {100, 0, 0});
}

TEST_F(RadialLayoutTest, WeightsShareTheCircleAndTheSecondChildSitsMidSegment) {
    // The weights sum to 4, so the first child gets 360 × 1 / 4 = 90 degrees and the second 360 ×
    // 3 / 4 = 270.
    NewWheel({1, 3});
    EXPECT_FLOAT_EQ(CurrentAngle(0), 90);
    EXPECT_FLOAT_EQ(CurrentAngle(1), 270);
    ExpectNear(At(0), {0, 100, 0});
    // At (180 + 450) / 2 - 45 = 270 degrees.
    ExpectNear(At(1), {0, -100, 0});
}

TEST_F(RadialLayoutTest, IgnoredChildrenTakeNoSegmentInactiveOnesTakeOneAndNeitherMoves) {
    SceneObject* wheel = NewUiObject("Wheel", NewCanvas("Canvas")->GetSceneObject());
    for (int i = 0; i < 3; ++i) {
        children.push_back(NewUiObject("Segment", wheel));
        // A position that the layout would not produce at radius 100, so a child that was moved
        // cannot go unnoticed.
        children.back()->GetTransform()->SetLocalPosition({7, 7, 0});
    }
    children[0]->AddComponent<RadialLayoutElement>()->ignoreLayout = true;
    children[1]->SetActive(false);
    auto* layout = wheel->AddComponent<EnhancedRadialLayout>();
    layout->radius = 100;
    driver.Step();
    // The inactive child is counted and the ignored one is not, which makes two segments of 180
    // degrees.
    EXPECT_EQ(layout->Elements().size(), 2u);
    EXPECT_FLOAT_EQ(CurrentAngle(0), 0);
    // This child was given no layout element, so reading its angle relies on the layout having
    // added one.
    EXPECT_FLOAT_EQ(CurrentAngle(1), 180);
    ExpectNear(At(0), {7, 7, 0});
    ExpectNear(At(1), {7, 7, 0});
    // The active one takes the second segment, at the bottom.
    ExpectNear(At(2), {0, -100, 0});
}

TEST_F(RadialLayoutTest, WeightsSummingToAboutZeroMoveNothing) {
    SceneObject* wheel = NewUiObject("Wheel", NewCanvas("Canvas")->GetSceneObject());
    // Dividing by such a sum would give infinite, undefined or wildly inflated shares. The second
    // weight shows that the check has a tolerance and is not a plain comparison with zero.
    for (float weight : {0.0f, 1e-9f}) {
        children.push_back(NewUiObject("Segment", wheel));
        children.back()->AddComponent<RadialLayoutElement>()->elementWeight = weight;
        children.back()->GetTransform()->SetLocalPosition({5, 6, 0});
    }
    auto* layout = wheel->AddComponent<EnhancedRadialLayout>();
    layout->radius = 100;
    driver.Step();
    ExpectNear(At(0), {5, 6, 0});
    ExpectNear(At(1), {5, 6, 0});
}

TEST_F(RadialLayoutTest, AddingAChildRecomputesTheCircleAtTheNextFrame) {
    NewWheel({1, 1});
    SceneObject* third = NewUiObject("Third", children[0]->GetTransform()->Parent()->GetSceneObject());
    children.push_back(third);
    driver.Step();
    // Three equal weights give 360 / 3 = 120 degrees, down from 180 with two children.
    EXPECT_NEAR(CurrentAngle(0), 120, 1e-4f);
    EXPECT_NE(third->GetComponent<RadialLayoutElement>(), nullptr);
}

class RadialLayoutRotatorTest : public RadialLayoutTest {
public:
    // The wheel object holds the layout and is also the part that turns, so the tests read the
    // spin from its transform.
    RadialLayoutRotator* NewRotator(EnhancedRadialLayout* layout) {
        auto* rotator = layout->GetSceneObject()->AddComponent<RadialLayoutRotator>();
        rotator->radialLayout = layout;
        rotator->rotatingPart = RectOf(layout->GetSceneObject());
        return rotator;
    }
};

TEST_F(RadialLayoutRotatorTest, StoppingOnAQuarterSegmentAtZeroSpinsThreeTurnsIntoItOnUnscaledTime) {
    EnhancedRadialLayout* layout = NewWheel({1, 1, 1, 1});
    layout->rotateElements = true;
    layout->CalculateRadial();
    RadialLayoutRotator* rotator = NewRotator(layout);
    engine::Time::SetTimeScale(0);
    for (int seed = 0; seed < 20; ++seed) {
        engine::Random::InitState(seed);
        rotator->RotateToSegment(0);
        // Three turns are 1080 degrees and half a quarter segment is 45, so the segment spans 1035
        // to 1125. The limits leave 2 degrees free at both edges, so the wheel does not stop on a
        // border.
        EXPECT_GE(rotator->TargetAngle(), 1037);
        EXPECT_LE(rotator->TargetAngle(), 1123);
    }
    // The spin goes to the target of the last seed, since each call above replaced the one before.
    for (int i = 0; i < 110; ++i) driver.Step();
    // Time is stopped, yet the spin ran its two seconds and ended inside the segment.
    const float z = RectOf(layout->GetSceneObject())->LocalEulerAngles().z;
    // Compares the angles modulo a full turn, because the Euler angle has lost the three turns. A
    // target of 1100 leaves 20, which must match z. Adding 720 keeps the operand of fmod positive.
    EXPECT_NEAR(std::fmod(z - std::fmod(rotator->TargetAngle(), 360.0f) + 720.0f, 360.0f), 0, 1e-2f);
    engine::Time::SetTimeScale(1);

    rotator->ResetRotation();
    EXPECT_EQ(RectOf(layout->GetSceneObject())->Rotation(), engine::Quaternion::Identity());
}

TEST_F(RadialLayoutRotatorTest, ABadIndexOrAComponentWithoutAnElementDoesNothing) {
    EnhancedRadialLayout* layout = NewWheel({1, 1});
    RadialLayoutRotator* rotator = NewRotator(layout);
    // With two segments the valid indices are 0 and 1, so 2 and -1 lie just outside at both ends.
    rotator->RotateToSegment(2);
    rotator->RotateToSegment(-1);
    // The layout's own object carries no layout element, so it cannot be matched to a segment.
    rotator->RotateToSegment(static_cast<const engine::Component*>(layout));
    EXPECT_EQ(rotator->TargetAngle(), 0);
    // Frames are run to show that no spin was started, beyond the target having stayed at zero.
    for (int i = 0; i < 10; ++i) driver.Step();
    EXPECT_EQ(RectOf(layout->GetSceneObject())->LocalRotation(), engine::Quaternion::Identity());
    // The transform is not an element itself. The element is found on the object that the
    // component belongs to.
    rotator->RotateToSegment(static_cast<const engine::Component*>(children[1]->GetTransform()));
    EXPECT_NE(rotator->TargetAngle(), 0);
}

TEST_F(RadialLayoutRotatorTest, TheSpinnerShellHandsItsSegmentToTheRotator) {
    EnhancedRadialLayout* layout = NewWheel({1, 1, 1, 1});
    layout->CalculateRadial();
    RadialLayoutRotator* rotator = NewRotator(layout);
    auto* segment = children[2]->AddComponent<LuckyWheelSegment>();
    auto* spinner = SceneObject::Create("Spinner")->AddComponent<LuckySpinnerWindowController>();
    spinner->RotateToSegment(segment);
    EXPECT_EQ(rotator->TargetAngle(), 0) << "nothing without a rotator";
    spinner->wheelRotator = rotator;
    engine::Random::InitState(3);
    // Takes the index route as the reference: the segment sits on the third child, so both routes
    // have to choose the same stop.
    rotator->RotateToSegment(2);
    const float expected = rotator->TargetAngle();
    rotator->ResetRotation();
    // The first spin consumed random numbers, so the seed is set again. The reset before it gives
    // both spins the same starting rotation.
    engine::Random::InitState(3);
    spinner->RotateToSegment(segment);
    EXPECT_EQ(rotator->TargetAngle(), expected);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
