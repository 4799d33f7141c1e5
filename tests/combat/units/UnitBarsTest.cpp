/*
 * Checks how the health and mana bars spread a change over three fills, where one jumps at once
 * and another follows after a delay. A templated fixture builds either bar, and the tests update
 * it, restart a clock, run frames to a chosen moment and read the fills. Those moments lie within
 * the delay, in mid movement or past its end. A second hit during a fall is where the two bars
 * differ.
 */
#include "combat/units/HealthBar.h"
#include "combat/units/ManaBar.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

engine::Image* NewFill(engine::SceneObject* parent, const char* name) {
    engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>(name);
    object->GetTransform()->SetParent(parent->GetTransform());
    return object->AddComponent<engine::Image>();
}

// A bar of either kind with its three fills; frames of 0.02 s.
template <class Bar>
class BarTest : public engine::test::EngineTest {
protected:
    BarTest() {
        engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>("Bar");
        bar = object->AddComponent<Bar>();
        mainFill = NewFill(object, "Main");
        damageFill = NewFill(object, "Damage");
        healFill = NewFill(object, "Heal");
        bar->MainFill = mainFill;
        bar->DamageFill = damageFill;
        bar->HealFill = healFill;
    }
    // Runs frames up to `seconds` after the last update.
    void RunTo(float seconds) {
        // `seconds` counts from the last Restart, so RunTo(0.14f) and then RunTo(0.22f) run 7 and
        // 4 frames. The 0.01 is half a frame and absorbs rounding in the sum: after 7 frames 0.14
        // + 0.01 is no longer below 0.14 and the loop ends.
        while (_elapsed + 0.01f < seconds) {
            driver.Step();
            _elapsed += driver.FrameTime();
        }
    }
    // UpdateBar does not reach this clock, so call this right after an update to time the delay
    // from there.
    void Restart() { _elapsed = 0.0f; }

    Bar* bar = nullptr;
    engine::Image* mainFill = nullptr;
    engine::Image* damageFill = nullptr;
    engine::Image* healFill = nullptr;

private:
    float _elapsed = 0.0f;
};

using HealthBarTest = BarTest<HealthBar>;
using ManaBarTest = BarTest<ManaBar>;

TEST_F(HealthBarTest, ALostPartLingersThenFalls) {
    bar->UpdateBar(100.0f, 100.0f);
    EXPECT_FLOAT_EQ(mainFill->FillAmount(), 1.0f);
    EXPECT_FLOAT_EQ(damageFill->FillAmount(), 0.0f);
    EXPECT_FLOAT_EQ(healFill->FillAmount(), 0.0f);

    bar->UpdateBar(100.0f, 60.0f);
    Restart();
    EXPECT_FLOAT_EQ(mainFill->FillAmount(), 0.6f);
    EXPECT_FLOAT_EQ(damageFill->FillAmount(), 1.0f);
    EXPECT_FLOAT_EQ(healFill->FillAmount(), 0.0f);
    RunTo(0.14f);
    EXPECT_FLOAT_EQ(damageFill->FillAmount(), 1.0f);
    RunTo(0.22f);
    EXPECT_GT(damageFill->FillAmount(), 0.6f);
    EXPECT_LT(damageFill->FillAmount(), 1.0f);
    RunTo(0.32f);
    EXPECT_FLOAT_EQ(damageFill->FillAmount(), 0.6f);
    EXPECT_FLOAT_EQ(mainFill->FillAmount(), 0.6f);
}

// A hit during the fall puts the damage fill straight at 0.6, the end of the first fall, and
// starts a new delay before it falls to 0.4.
TEST_F(HealthBarTest, ASecondHitFinishesTheFirstFallThenFallsAgain) {
    bar->UpdateBar(100.0f, 100.0f);
    bar->UpdateBar(100.0f, 60.0f);
    Restart();
    RunTo(0.2f);
    ASSERT_GT(damageFill->FillAmount(), 0.6f);

    bar->UpdateBar(100.0f, 40.0f);
    Restart();
    EXPECT_FLOAT_EQ(damageFill->FillAmount(), 0.6f);
    EXPECT_FLOAT_EQ(mainFill->FillAmount(), 0.4f);
    RunTo(0.14f);
    EXPECT_FLOAT_EQ(damageFill->FillAmount(), 0.6f);
    RunTo(0.32f);
    EXPECT_FLOAT_EQ(damageFill->FillAmount(), 0.4f);
}

TEST_F(HealthBarTest, AHealShowsTheGainBeforeTheMainFillRises) {
    bar->UpdateBar(100.0f, 60.0f);
    bar->UpdateBar(100.0f, 80.0f);
    Restart();
    EXPECT_FLOAT_EQ(healFill->FillAmount(), 0.8f);
    EXPECT_FLOAT_EQ(mainFill->FillAmount(), 0.6f);
    EXPECT_FLOAT_EQ(damageFill->FillAmount(), 0.0f);
    RunTo(0.14f);
    EXPECT_FLOAT_EQ(mainFill->FillAmount(), 0.6f);
    RunTo(0.22f);
    EXPECT_GT(mainFill->FillAmount(), 0.6f);
    EXPECT_LT(mainFill->FillAmount(), 0.8f);
    RunTo(0.32f);
    EXPECT_FLOAT_EQ(mainFill->FillAmount(), 0.8f);
}

TEST_F(HealthBarTest, ABarWithoutAMaximumIsFull) {
    // Values this close to zero count as no maximum. Dividing by them would give 30 / 0.0005 =
    // 60000, or -60000 for the negative one.
    for (float max : {0.0f, 0.0005f, -0.0005f}) {
        bar->UpdateBar(max, 30.0f);
        EXPECT_FLOAT_EQ(mainFill->FillAmount(), 1.0f) << "max " << max;
    }
}

TEST_F(HealthBarTest, DisablingTheBarEndsItsTweens) {
    bar->UpdateBar(100.0f, 100.0f);
    bar->UpdateBar(100.0f, 50.0f);
    // No frame runs between the hit and the check, so disabling itself must bring the damage fill
    // to its end value of 0.5.
    bar->SetEnabled(false);
    EXPECT_FLOAT_EQ(damageFill->FillAmount(), 0.5f);
}

TEST_F(HealthBarTest, TheBarStaysUprightAfterEveryFrame) {
    engine::SceneObject* unit = engine::SceneObject::Create("Unit");
    bar->GetTransform()->SetParent(unit->GetTransform());
    unit->GetTransform()->SetRotation(engine::Quaternion::Euler(engine::Vector3{0.0f, 0.0f, 90.0f}));
    driver.Step();
    const engine::Quaternion rotation = bar->GetTransform()->Rotation();
    const engine::Quaternion none = engine::Quaternion::Identity();
    EXPECT_NEAR(rotation.x, none.x, 1e-5f);
    EXPECT_NEAR(rotation.y, none.y, 1e-5f);
    EXPECT_NEAR(rotation.z, none.z, 1e-5f);
    // A quaternion and its negative describe the same rotation, so w may be 1 or -1.
    EXPECT_NEAR(std::abs(rotation.w), 1.0f, 1e-5f);
}

TEST_F(ManaBarTest, ASecondHitStopsTheFallWhereItStood) {
    bar->SetMax(100.0f);
    bar->UpdateBar(100.0f);
    bar->UpdateBar(60.0f);
    Restart();
    RunTo(0.14f);
    EXPECT_FLOAT_EQ(damageFill->FillAmount(), 1.0f); // still within the 0.3 s delay
    RunTo(0.46f);
    // The height in mid fall is only bounded and then remembered. The second hit must hold the
    // fill exactly here through a new delay, where the health bar would jump to 0.6.
    const float stood = damageFill->FillAmount();
    ASSERT_GT(stood, 0.6f);
    ASSERT_LT(stood, 1.0f);

    bar->UpdateBar(40.0f);
    Restart();
    EXPECT_FLOAT_EQ(damageFill->FillAmount(), stood);
    EXPECT_FLOAT_EQ(mainFill->FillAmount(), 0.4f);
    RunTo(0.28f);
    EXPECT_FLOAT_EQ(damageFill->FillAmount(), stood);
    RunTo(0.62f);
    EXPECT_FLOAT_EQ(damageFill->FillAmount(), 0.4f);
}

TEST_F(ManaBarTest, AnEmptyShieldHidesItsBarAndShowsTheHealthBar) {
    engine::SceneObject* healthObject = engine::SceneObject::Create("HealthBar");
    healthObject->SetActive(false);
    bar->HealthBarGO = healthObject;
    bar->SetMax(50.0f);
    bar->UpdateBar(50.0f);
    // The mana object stays visible until its damage fill has run down, so the swap to the health
    // object is still pending at 0.28 s and done at 0.62 s.
    bar->UpdateBar(0.0f);
    Restart();
    RunTo(0.28f);
    EXPECT_TRUE(bar->ManaBarGO()->ActiveSelf());
    EXPECT_FALSE(healthObject->ActiveSelf());
    RunTo(0.62f);
    EXPECT_FALSE(bar->ManaBarGO()->ActiveSelf());
    EXPECT_TRUE(healthObject->ActiveSelf());
}

TEST_F(ManaBarTest, AFirstUpdateAtZeroHidesAtOnceAndNoMaximumIsFull) {
    engine::SceneObject* healthObject = engine::SceneObject::Create("HealthBar");
    healthObject->SetActive(false);
    bar->HealthBarGO = healthObject;
    // SetMax was not called, so the bar shows full, yet an amount of zero still swaps the objects.
    // There is no earlier amount to fall from, so no frame is needed.
    bar->UpdateBar(0.0f);
    EXPECT_FLOAT_EQ(mainFill->FillAmount(), 1.0f);
    EXPECT_FALSE(bar->ManaBarGO()->ActiveSelf());
    EXPECT_TRUE(healthObject->ActiveSelf());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
