/*
 * Checks a button that scales itself with an active flag, either at once or over a tween of 0.2 s.
 * The tests set the flag, advance frames, and read the scale and whether the button can be
 * pressed. They also plant a scale of 0.5 by hand, so that a repeated flag shows whether the
 * component wrote the scale again.
 */
#include "meta/stagerewards/SelfScalingButton.h"

#include "tests/engine/EngineTest.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class SelfScalingButtonTest : public engine::test::EngineTest {
protected:
    SelfScalingButtonTest() {
        engine::SceneObject* object = engine::SceneObject::Create("Return");
        button = object->AddComponent<engine::Button>();
        scaling = object->AddComponent<SelfScalingButton>();
        scaling->assignedButton = button;
        scaling->tweenTime = 0.2f;
        driver.Step();
    }
    // Reading x is enough here because the tests give the three axes the same value.
    float Scale() const { return scaling->GetTransform()->LocalScale().x; }

    engine::Button* button = nullptr;
    SelfScalingButton* scaling = nullptr;
};

TEST_F(SelfScalingButtonTest, AtOnceTheScaleAndTheButtonFollowTheFlag) {
    scaling->SetActive(false, true);
    EXPECT_FALSE(scaling->Active());
    EXPECT_FALSE(button->Interactable());
    EXPECT_FLOAT_EQ(Scale(), 0.0f);
    // Immediate applies even when the flag does not change.
    scaling->GetTransform()->SetLocalScale(engine::Vector3(0.5f, 0.5f, 0.5f));
    scaling->SetActive(false, true);
    EXPECT_FLOAT_EQ(Scale(), 0.0f);
    scaling->SetActive(true, true);
    EXPECT_TRUE(button->Interactable());
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

TEST_F(SelfScalingButtonTest, AChangeGrowsOrShrinksOverTheTweenTimeAndARepeatDoesNothing) {
    scaling->SetActive(false, false);
    // The button is blocked in the same call, before a frame of the shrinking has run.
    EXPECT_FALSE(button->Interactable());
    driver.Run(5); // half the time
    EXPECT_GT(Scale(), 0.0f);
    EXPECT_LT(Scale(), 1.0f);
    // Turned back midway: the shrinking stops and it grows from where it is.
    const float midway = Scale();
    scaling->SetActive(true, false);
    EXPECT_TRUE(button->Interactable());
    driver.Step();
    EXPECT_GT(Scale(), midway);
    // Five frames are half of 0.2 s, so a frame is 0.02 s and twelve frames, 0.24 s, outlast the
    // tween.
    driver.Run(12);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);

    scaling->GetTransform()->SetLocalScale(engine::Vector3(0.5f, 0.5f, 0.5f));
    scaling->SetActive(true, false); // unchanged flag: nothing
    driver.Run(12);
    EXPECT_FLOAT_EQ(Scale(), 0.5f);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
