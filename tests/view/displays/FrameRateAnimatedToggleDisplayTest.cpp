/*
 * Checks a view that switches the target frame rate between 30 and 60 and shows the choice through
 * an animator. A show plays the end state of the current choice, while a click sets the other
 * rate, stores it in the preferences and plays the switching animation. The fixture builds an
 * animator with one named state per animation, so a test can tell by name what was played.
 */
#include "view/displays/FrameRateAnimatedToggleDisplay.h"

#include "core/services/FrameRateSetter.h"

#include "tests/engine/EngineTest.h"
#include "tests/engine/core/TempDataFolder.h"

#include "engine/core/Application.h"
#include "engine/core/ConstructionBatch.h"
#include "engine/core/Prefs.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using engine::Application;
using engine::Prefs;

class FrameRateAnimatedToggleDisplayTest : public engine::test::EngineTest {
protected:
    FrameRateAnimatedToggleDisplayTest() {
        object = engine::SceneObject::Create("Toggle");
        animator = object->AddComponent<engine::Animator>();
        auto controller = engine::AnimatorController::Create("FpsToggle");
        engine::AnimatorStateMachine& states = controller->AddLayer("Base").stateMachine;
        // None of the toggle's animations uses this state, so any other name means that the view
        // has played something.
        states.defaultState = "Idle";
        for (const char* name : {"Idle", "To60", "To30", "At60", "At30"}) states.AddState(name);
        animator->SetController(controller);
        button = object->AddComponent<engine::Button>();
    }

    // Made inactive, filled in as the designer data would, then shown.
    FrameRateAnimatedToggleDisplay* AddToggle() {
        engine::ConstructionBatch batch;
        auto* toggle = object->AddComponent<FrameRateAnimatedToggleDisplay>();
        toggle->Animator = animator;
        toggle->Button = button;
        toggle->ToggleAnimation1ID = "To60";
        toggle->ToggleAnimation2ID = "To30";
        toggle->ToggleAnimation1EndID = "At60";
        toggle->ToggleAnimation2EndID = "At30";
        return toggle;
    }
    // The update by zero seconds lets the animator take in a new play request without moving time
    // on. The question mark stands for none of the known states.
    std::string Playing() {
        animator->Update(0.0f);
        for (const char* name : {"Idle", "To60", "To30", "At60", "At30"}) {
            if (animator->GetCurrentAnimatorStateInfo(0).IsName(name)) return name;
        }
        return "?";
    }

    // Gives the test its own data folder, so that stored preferences start out empty.
    engine::testing::TempDataFolder data_{"frame-rate-toggle"};
    engine::SceneObject* object;
    engine::Animator* animator;
    engine::Button* button;
};

TEST_F(FrameRateAnimatedToggleDisplayTest, WithNothingStoredItShowsThe30StateAndAClickSetsAndStores60) {
    auto* toggle = AddToggle();
    toggle->OnShowView(nullptr);
    EXPECT_EQ(Playing(), "At30");
    // Showing the 30 state sets no rate; that is left to the click.
    EXPECT_EQ(Application::TargetFrameRate(), -1);

    const std::size_t savesBefore = Prefs::SaveCount();
    button->OnClick().Invoke();
    EXPECT_EQ(Application::TargetFrameRate(), 60);
    EXPECT_EQ(Prefs::GetInt("TargetFPS"), 60);
    // One click saves the preferences exactly once.
    EXPECT_EQ(Prefs::SaveCount(), savesBefore + 1);
    EXPECT_EQ(Playing(), "To60");

    button->OnClick().Invoke();
    EXPECT_EQ(Application::TargetFrameRate(), 30);
    EXPECT_EQ(Playing(), "To30");
}

TEST_F(FrameRateAnimatedToggleDisplayTest, AStored30ClickedStores60AndPlaysTheSwitchTo60) {
    Prefs::SetInt("TargetFPS", 30);
    // Applies the stored 30 first, as the view is meant to meet a rate that is already in force.
    FrameRateSetter::ApplySavedFrameRate();
    auto* toggle = AddToggle();
    toggle->OnShowView(nullptr);
    EXPECT_EQ(Playing(), "At30");
    button->OnClick().Invoke();
    EXPECT_EQ(Prefs::GetInt("TargetFPS"), 60);
    EXPECT_EQ(Playing(), "To60");
}

TEST_F(FrameRateAnimatedToggleDisplayTest, ItListensToItsButtonOnceWhileShownOnly) {
    auto* toggle = AddToggle();
    toggle->OnShowView(nullptr);
    toggle->OnHideView(nullptr);
    toggle->OnShowView(nullptr);
    // Two shows with a hide between them leave one listener. With two, a click would switch to 60
    // and straight back to 30.
    EXPECT_EQ(button->OnClick().ListenerCount(), 1u);
    toggle->OnHideView(nullptr);
    button->OnClick().Invoke();
    // The click came after the hide, so the rate is still untouched.
    EXPECT_EQ(Application::TargetFrameRate(), -1);
}

TEST_F(FrameRateAnimatedToggleDisplayTest, WithoutAnimatorOrButtonItStillShowsAndSwitchesNothingBroken) {
    auto* toggle = AddToggle();
    toggle->Animator = nullptr;
    toggle->Button = nullptr;
    toggle->OnShowView(nullptr);
    EXPECT_TRUE(toggle->IsVisible());
    // The button still exists on the same object, but the view listens only to the one in its
    // field.
    EXPECT_EQ(button->OnClick().ListenerCount(), 0u);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
