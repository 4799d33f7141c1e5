/*
 * Tests small components that sit on scene objects and act on the screen system or on time: the
 * pause canvas, the button that asks for a screen, and a stored screen that is entered again under
 * a window. Input is injected as key presses or button clicks, frames are stepped by hand, and the
 * results are read from the engine's time scale, the canvas or the screen manager.
 */
#include "tests/view/screens/ScreenTest.h"

#include "view/screens/ChangeScreenButton.h"
#include "view/screens/PauseManager.h"

#include "engine/core/ConstructionBatch.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class ScreenComponentsTest : public ScreenTest {
protected:
    // Holds the key for one frame and releases it in the next, so two calls in a row are two
    // presses and toggle twice.
    void PressEscape() {
        engine::Input::InjectKey(engine::KeyCode::Escape, true);
        driver.Step();
        engine::Input::InjectKey(engine::KeyCode::Escape, false);
        driver.Step();
    }
};

TEST_F(ScreenComponentsTest, PauseTogglesTheCanvasAndStopsAndRestoresTime) {
    engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>("Pause");
    auto* canvas = object->AddComponent<engine::Canvas>();
    object->AddComponent<PauseManager>();
    engine::Time::SetTimeScale(0.5f);
    // The first frame lets the components start; from then on the canvas is disabled until the
    // first press.
    driver.Step();
    EXPECT_FALSE(canvas->Enabled());

    PressEscape();
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_TRUE(canvas->Enabled());
    PressEscape();
    // The scale was 0.5 before the pause but is 1.0 after it: the earlier value is not brought
    // back.
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(canvas->Enabled());
}

TEST_F(ScreenComponentsTest, AChangeScreenButtonAsksForItsScreenAndIsIgnoredDuringAChange) {
    Screen("A");
    Screen("B");
    Start();
    engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>("Button");
    auto* button = object->AddComponent<engine::Button>();
    {
        engine::ConstructionBatch batch;
        object->AddComponent<ChangeScreenButton>()->_Screen = "B";
    }
    ASSERT_TRUE(screens->ChangeScreen("A"));
    button->OnClick().Invoke(); // during the change to A
    StepUntil([&] { return !screens->IsChanging(); });
    // The click made during the change was dropped and not kept for later, otherwise B would
    // follow A.
    EXPECT_EQ(screens->CurrentScreenID(), "A");

    // The same button works once the change is over, so the earlier click did not use it up or
    // disable it.
    button->OnClick().Invoke();
    EXPECT_TRUE(screens->IsChanging());
    StepUntil([&] { return !screens->IsChanging(); });
    EXPECT_EQ(screens->CurrentScreenID(), "B");
}

// Left while a window covered it and entered again under the window: shown, not blank.
TEST_F(ScreenComponentsTest, ANoActionScreenLeftWhileOccludedIsShownWhenEnteredAgain) {
    Screen("A");
    Screen("B");
    // A has to stay loaded when it is left. With a fresh load on return, the new controller would
    // carry no state from the first visit and the case would not arise.
    screens->_ScreenPreloadSetting = {{"A", ScreenPreloadType::StoreOnFirstLoad}};
    Start();
    ASSERT_TRUE(Change("A"));
    WindowDetail::Ptr popup = OpenPopup();
    StepUntil([&] { return Controller("A")->IsOccluded(); });
    EXPECT_TRUE(Controller("A")->IsVisible()); // NoAction: recorded only
    ASSERT_TRUE(Change("B"));
    // The popup stays open across the change, so the new screen takes over the occlusion and gets
    // no focus.
    EXPECT_TRUE(Controller("B")->IsOccluded());
    EXPECT_FALSE(Controller("B")->HasFocus());
    ASSERT_TRUE(Change("A"));
    // One build proves that the stored copy with its recorded occlusion was used again.
    EXPECT_EQ(builds["A"], 1);
    EXPECT_TRUE(Controller("A")->IsActive());
    EXPECT_TRUE(Controller("A")->IsVisible());

    windows->CloseWindowImmediately(popup);
    // Closing the window takes a while to reach the screen, so the occlusion is waited for before
    // the focus is checked.
    StepUntil([&] { return !Controller("A")->IsOccluded(); });
    EXPECT_TRUE(Controller("A")->HasFocus());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
