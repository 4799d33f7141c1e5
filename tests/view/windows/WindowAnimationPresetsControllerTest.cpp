/*
 * Tests a window whose opening and closing are described by presets of tweens played on its
 * content. The fixture gives it an opening preset with one linear fade and no closing preset, and
 * individual tests then add or remove presets. Time moves in fixed frames of 0.05 seconds, so the
 * alpha expected after a number of steps can be worked out exactly. The log records callbacks and
 * signals, whose order differs between opening and closing.
 */
#include "view/windows/animations/WindowAnimationPresetsController.h"
#include "view/windows/animations/WindowTweenCanvasGroupAnimation.h"
#include "view/windows/animations/WindowTweenScaleAnimation.h"

#include "tests/engine/EngineTest.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "platform/tween/Tweens.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using engine::test::EventLog;
using State = WindowAnimationState;

class WindowAnimationPresetsControllerTest : public engine::test::EngineTest {
protected:
    WindowAnimationPresetsControllerTest() {
        // With this frame time the fade of 0.5 seconds takes ten frames. The tests run eleven, one
        // to spare against rounding.
        driver.SetFrameTime(0.05f);
        engine::SceneObject* window = engine::SceneObject::Create("Window");
        content = engine::SceneObject::Create("Content");
        content->GetTransform()->SetParent(window->GetTransform());
        content->AddComponent<engine::CanvasGroup>();
        controller = window->AddComponent<WindowAnimationPresetsController>();
        controller->Content = content;
        controller->OpenAnimationFramesDelay = 0;
        controller->OpenAnimationPreset = engine::Asset::CreateInstance<TweenWindowAnimationPreset>();
        auto fade = engine::Asset::CreateInstance<WindowTweenCanvasGroupAnimation>();
        fade->Duration = {0.0f, 0.5f};
        fade->OpenEaseType = AWindowTweenAnimation::EaseType::TweenEase;
        // The linear ease makes alpha proportional to time, so values halfway through can be
        // checked.
        fade->OpenEase = platform::tween::Ease::Linear;
        controller->OpenAnimationPreset->Content.push_back(fade);
        controller->OnOpenAnimationFinishedSignal.AddListener(
            base::signals::Signal<>::Callback::FromLambda([this] { log.push_back("open signal"); }));
        controller->OnCloseAnimationFinishedSignal.AddListener(
            base::signals::Signal<>::Callback::FromLambda([this] { log.push_back("close signal"); }));
        driver.Step();
    }

    AWindowAnimationController::Action Callback(const std::string& name) {
        return AWindowAnimationController::Action::FromLambda([this, name] { log.push_back(name + " callback"); });
    }
    float Alpha() const { return content->GetComponent<engine::CanvasGroup>()->Alpha(); }

    // Returns nothing because ASSERT_EQ needs a void function. A failure there ends only this
    // helper, not the test that called it. The log is cleared so that a test sees just its
    // closing.
    void OpenFully() {
        controller->StartOpenAnimation({});
        driver.Run(11);
        ASSERT_EQ(controller->GetWindowAnimationState(), State::Opened);
        log.clear();
    }

    engine::SceneObject* content = nullptr;
    WindowAnimationPresetsController* controller = nullptr;
};

TEST_F(WindowAnimationPresetsControllerTest, WithoutAClosePresetItClosesByPlayingTheOpeningBackwards) {
    EXPECT_TRUE(controller->StartOpenAnimation(Callback("open")));
    // The fade takes its start value in the call itself, so the content does not show at full
    // alpha before the first frame.
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    // Five frames are 0.25 of 0.5 seconds, hence an alpha of 0.5.
    driver.Run(5);
    EXPECT_NEAR(Alpha(), 0.5f, 1e-4);
    driver.Run(6);
    EXPECT_EQ(log, (EventLog{"open callback", "open signal"}));

    log.clear();
    EXPECT_TRUE(controller->StartCloseAnimation(Callback("close")));
    EXPECT_EQ(controller->GetWindowAnimationState(), State::Closing);
    // Four frames are 0.2 seconds. Played backwards, the fade has gone from 1 to 1 - 0.2 / 0.5 =
    // 0.6.
    driver.Run(4);
    EXPECT_NEAR(Alpha(), 0.6f, 1e-4);
    driver.Run(7);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    EXPECT_EQ(controller->GetWindowAnimationState(), State::Closed);
    EXPECT_EQ(log, (EventLog{"close signal", "close callback"}));
}

TEST_F(WindowAnimationPresetsControllerTest, FinishingAClosingEndsItAndRunsThePendingCloseCallback) {
    OpenFully();
    controller->StartCloseAnimation(Callback("close"));
    // One frame brings the fade only to 0.9, so the final alpha of 0 must come from
    // FinishAnimation.
    driver.Step();
    controller->FinishAnimation();
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    EXPECT_EQ(controller->GetWindowAnimationState(), State::Closed);
    EXPECT_EQ(log, (EventLog{"close signal", "close callback"}));
    EXPECT_EQ(platform::tween::Tweens::ActiveCount(), 0u);
}

TEST_F(WindowAnimationPresetsControllerTest, DestroyingTheComponentFinishesARunningAnimation) {
    controller->StartOpenAnimation(Callback("open"));
    driver.Step();
    // Destroying the component takes the opening to its end: the content is left fully visible and
    // the waiting callback still runs. The pointer is dead afterwards, so the checks use only the
    // content, the log and the tween count.
    engine::Object::DestroyImmediate(controller);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    EXPECT_EQ(log, (EventLog{"open callback", "open signal"}));
    EXPECT_EQ(platform::tween::Tweens::ActiveCount(), 0u);
}

TEST_F(WindowAnimationPresetsControllerTest, AClosePresetPlaysForwardsAndReadiesItsPropertiesForTheNextOpening) {
    OpenFully();
    controller->CloseAnimationPreset = engine::Asset::CreateInstance<TweenWindowAnimationPreset>();
    auto shrink = engine::Asset::CreateInstance<WindowTweenScaleAnimation>();
    // Takes four frames, so the five run below are enough.
    shrink->Duration = {0.0f, 0.2f};
    controller->CloseAnimationPreset->Content.push_back(shrink);

    controller->StartCloseAnimation({});
    driver.Run(5);
    EXPECT_EQ(controller->GetWindowAnimationState(), State::Closed);
    EXPECT_EQ(content->GetTransform()->LocalScale(), (engine::Vector3{0.0f, 0.0f, 0.0f}));
    EXPECT_FLOAT_EQ(Alpha(), 1.0f); // the close preset does not fade

    controller->StartOpenAnimation({});
    // The opening preset only fades and would leave the scale at 0. The new opening therefore has
    // to reset what the closing preset changed.
    EXPECT_EQ(content->GetTransform()->LocalScale(), (engine::Vector3{1.0f, 1.0f, 1.0f}));
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
}

TEST_F(WindowAnimationPresetsControllerTest, WithoutPresetsNothingAnimatesAndTheAnswerIsFalse) {
    // A closing without its own preset uses the opening one, so removing that leaves nothing to
    // play in either direction.
    controller->OpenAnimationPreset.reset();
    // False means that nothing is animated, not that the window stays shut: it is opened at once,
    // and the callback still runs.
    EXPECT_FALSE(controller->StartOpenAnimation(Callback("open")));
    EXPECT_TRUE(controller->IsOpened());
    EXPECT_FALSE(controller->StartCloseAnimation(Callback("close")));
    // The opening still raises its signal here, while the closing runs only its callback.
    EXPECT_EQ(log, (EventLog{"open callback", "open signal", "close callback"}));
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
