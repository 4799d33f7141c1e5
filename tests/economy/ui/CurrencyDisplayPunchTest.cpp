/*
 * Runs the punch animation that a currency change starts on a separate transform, with tween time
 * moved by hand through the driver. A gold change goes from the pocket through the controller on
 * the punch's own object to the punch, which starts a sequence. Tests then step the driver and
 * read the transform or the sequence handle.
 */
#include "economy/ui/CurrencyDisplayPunch.h"
#include "economy/ui/CurrencyController.h"

#include "tests/economy/ui/CurrencyUiTest.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class CurrencyDisplayPunchTest : public CurrencyUiTest {
protected:
    // One step of 0.02 falls well inside the 0.3 sequence, so a single Step catches the punch in
    // motion.
    CurrencyDisplayPunchTest() { driver.SetFrameTime(0.02f); }

    // A followed gold controller with a punch of a transform of its own.
    CurrencyDisplayPunch* NewPunch() {
        auto* controller = NewView<CurrencyController>("Currency");
        controller->SetWalletAndCurrency(&wallet, gold);
        auto* punch = controller->GetSceneObject()->AddComponent<CurrencyDisplayPunch>();
        animated = engine::SceneObject::Create("Animated")->GetTransform();
        punch->AnimatedTransform = animated;
        // The cycle makes Show run with the transform already assigned, even when an earlier pass
        // left the view shown.
        Hide();
        Show();
        return punch;
    }
    void Change() { GoldPocket()->AddDisplayValue(1); }

    engine::Transform* animated = nullptr;
};

TEST_F(CurrencyDisplayPunchTest, ThePositionPunchPointsWithinTheAngleRangeFromUp) {
    for (int seed : {1, 7, 42, 1234}) {
        SCOPED_TRACE(seed);
        engine::Random::InitState(seed);
        CurrencyDisplayPunch* punch = NewPunch();
        Change();
        driver.Step();
        engine::Vector3 offset = animated->LocalPosition();
        ASSERT_GT(std::hypot(offset.x, offset.y), 1e-5f);
        if (offset.y < 0) offset = offset * -1.0f; // the punch swings both ways along its line
        // With x as the first argument the angle is measured from up instead of from the x axis:
        // an offset of (-1, 1) gives -45. The limits are -45 and -10, widened by 0.001 for
        // rounding.
        const float degrees = std::atan2(offset.x, offset.y) * 180.0f / std::numbers::pi_v<float>;
        EXPECT_GE(degrees, -45.001f);
        EXPECT_LE(degrees, -9.999f);
        engine::Object::DestroyImmediate(punch->GetSceneObject());
        engine::Object::DestroyImmediate(animated->GetSceneObject());
    }
}

TEST_F(CurrencyDisplayPunchTest, BothPunchesRunInParallelAndEachChangeJumpsTheLastToItsEnd) {
    CurrencyDisplayPunch* punch = NewPunch();
    Change();
    const platform::tween::Sequence first = punch->RunningSequence();
    ASSERT_TRUE(first.IsActive());
    EXPECT_FLOAT_EQ(first.Duration(), 0.3f);
    driver.Step();
    Change();
    EXPECT_FALSE(first.IsActive());
    EXPECT_TRUE(punch->RunningSequence().IsActive());
    // The count caps the wait at 100 steps of 0.02, a total of 2, so a sequence that never ends
    // fails the test instead of hanging it.
    for (int i = 0; i < 100 && punch->RunningSequence().IsActive(); ++i) driver.Step();
    EXPECT_FALSE(punch->RunningSequence().IsActive());
    EXPECT_NEAR(animated->LocalPosition().x, 0.0f, 1e-5f);
    EXPECT_NEAR(animated->LocalPosition().y, 0.0f, 1e-5f);
}

TEST_F(CurrencyDisplayPunchTest, DisablingStopsThePunchAndPutsTheTransformBackAtItsOrigin) {
    CurrencyDisplayPunch* punch = NewPunch();
    // A start away from zero tells the two outcomes apart: disabling gives (0, 0, 0), not the
    // position before the punch.
    animated->SetLocalPosition({1, 2, 3});
    Change();
    driver.Step();
    const platform::tween::Sequence running = punch->RunningSequence();
    punch->SetEnabled(false);
    EXPECT_FALSE(running.IsActive());
    EXPECT_EQ(animated->LocalPosition(), engine::Vector3(0, 0, 0));
    EXPECT_EQ(animated->LocalRotation(), engine::Quaternion::Identity());
}

TEST_F(CurrencyDisplayPunchTest, WithoutAControllerOrATransformAChangeMovesNothing) {
    auto* alone = NewView<CurrencyDisplayPunch>("Alone");
    alone->AnimatedTransform = engine::SceneObject::Create("Still")->GetTransform();
    CurrencyDisplayPunch* punch = NewPunch();
    // This one has a controller but loses its transform; alone has a transform but no controller.
    punch->AnimatedTransform = nullptr;
    Change();
    driver.Step();
    EXPECT_FALSE(punch->RunningSequence().IsActive());
    EXPECT_FALSE(alone->RunningSequence().IsActive());
    EXPECT_EQ(alone->AnimatedTransform->LocalPosition(), engine::Vector3(0, 0, 0));
    alone->SetEnabled(false);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
