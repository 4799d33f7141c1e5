/*
 * Checks the corner marks that frame a tutorial step's target. The corners object listens to two
 * signals of its tutorial controller: entering a suitable step sizes the four corners and tweens
 * scale and alpha up to 1, and leaving a step sets both back to 0 at once. The tests dispatch
 * those signals themselves, without playing a tutorial list, and step the driver to let the tweens
 * run.
 */
#include "menus/tutorials/TutorialHighlightCornersController.h"
#include "menus/tutorials/QNTutorialController.h"
#include "menus/tutorials/QNTutorialStep.h"

#include "tests/engine/EngineTest.h"

#include "core/services/DefaultGame.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector2.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "platform/tween/Tweens.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using engine::SceneObject;

class TutorialHighlightCornersControllerTest : public engine::test::EngineTest {
protected:
    TutorialHighlightCornersControllerTest() {
        SceneObject::Create("Game")->AddComponent<DefaultGame>();
        controller = SceneObject::CreateWith<engine::RectTransform>("Overlay")->AddComponent<QNTutorialController>();
        SceneObject* object = SceneObject::CreateWith<engine::RectTransform>("Corners");
        // Kept inactive until group, controller and the four corner rects are wired, so that
        // start-up code run on activation finds them.
        object->SetActive(false);
        group = object->AddComponent<engine::CanvasGroup>();
        corners = object->AddComponent<TutorialHighlightCornersController>();
        corners->CanvasGroup = group;
        corners->TutorialController = controller;
        for (int i = 0; i < 4; ++i) {
            SceneObject* corner = SceneObject::CreateWith<engine::RectTransform>("Corner");
            corner->GetTransform()->SetParent(object->GetTransform(), false);
            cornerRects.push_back(static_cast<engine::RectTransform*>(corner->GetTransform()));
            corners->CornerTransforms.emplace_back(cornerRects.back());
        }
        object->SetActive(true);
    }

    // With both anchors at the same point the size delta is the size of the rect itself; with
    // spread anchors it would be added to a share of the parent's size.
    void SetHighlight(float width, float height) {
        auto* rect = static_cast<engine::RectTransform*>(corners->GetTransform());
        rect->SetAnchorMin({0.5f, 0.5f});
        rect->SetAnchorMax({0.5f, 0.5f});
        rect->SetSizeDelta({width, height});
    }
    float Scale() const { return corners->GetTransform()->LocalScale().x; }
    void Settle() {
        for (int i = 0; i < 30; ++i) driver.Step(); // beyond the 0.3 s fade
    }

    QNTutorialController* controller = nullptr;
    TutorialHighlightCornersController* corners = nullptr;
    engine::CanvasGroup* group = nullptr;
    std::vector<engine::RectTransform*> cornerRects;
};

TEST_F(TutorialHighlightCornersControllerTest, CornersStartHidden) {
    // No driver step is needed: the corners are hidden as soon as they are active.
    EXPECT_EQ(Scale(), 0.0f);
    EXPECT_EQ(group->Alpha(), 0.0f);
}

TEST_F(TutorialHighlightCornersControllerTest, OnlyARectangularClickStepShowsCornersSizedByTheHighlightsSmallerSide) {
    struct Case {
        TutorialStepType type;
        TutorialHighlightType highlight;
        float width, height;
        bool shown;
        float side;
    };
    // The side is the smaller of width and height, held to at most 49: 30 by 80 gives 30, 90 by 40
    // gives 40, and 200 by 120 gives 49 instead of 120. Hidden cases expect 0 because their
    // corners must be left unsized.
    const std::vector<Case> cases{
        {TutorialStepType::ClickButton, TutorialHighlightType::RectangularCorners, 30, 80, true, 30},
        {TutorialStepType::ClickButton, TutorialHighlightType::RectangularCorners, 200, 120, true, 49},
        {TutorialStepType::ClickButton, TutorialHighlightType::RectangularCorners, 90, 40, true, 40},
        {TutorialStepType::ClickButton, TutorialHighlightType::CircularBorder, 200, 120, false, 0},
        {TutorialStepType::ClickButton, TutorialHighlightType::None, 200, 120, false, 0},
        {TutorialStepType::ClickButtonWithExpiration, TutorialHighlightType::RectangularCorners, 200, 120, false, 0},
        {TutorialStepType::TapToContinue, TutorialHighlightType::RectangularCorners, 200, 120, false, 0},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(index);
        // Back to zero, so that a size left by an earlier case cannot pass for a new one and a
        // hidden case shows that nothing was written.
        for (engine::RectTransform* rect : cornerRects) rect->SetSizeDelta({0, 0});
        SetHighlight(c.width, c.height);
        QNTutorialStep step;
        step.StepType = c.type;
        step.TargetHighlightType = c.highlight;
        // The step is a local passed by address, so it has to outlast the exit signal below.
        controller->SignalOnStepEntered.Dispatch(&step, index);
        Settle();
        EXPECT_EQ(Scale(), c.shown ? 1.0f : 0.0f);
        EXPECT_EQ(group->Alpha(), c.shown ? 1.0f : 0.0f);
        for (const engine::RectTransform* rect : cornerRects)
            EXPECT_EQ(rect->SizeDelta(), engine::Vector2(c.side, c.side));
        // Hides the corners again, so the next case starts from scale and alpha 0.
        controller->SignalOnWillExitStep.Dispatch(&step, index);
        ++index;
    }
}

TEST_F(TutorialHighlightCornersControllerTest, LeavingAStepHidesTheCornersAtOnceEvenWhileTheyGrow) {
    SetHighlight(100, 100);
    // The highlight type stays at its default, which has to be one that shows corners, or the
    // alpha check below would fail.
    QNTutorialStep step;
    step.StepType = TutorialStepType::ClickButton;
    controller->SignalOnStepEntered.Dispatch(&step, 0);
    // Far fewer than the 30 steps of Settle, so the tweens are still under way when the step is
    // left.
    for (int i = 0; i < 5; ++i) driver.Step();
    ASSERT_GT(group->Alpha(), 0.0f);

    controller->SignalOnWillExitStep.Dispatch(&step, 0);
    EXPECT_EQ(Scale(), 0.0f);
    EXPECT_EQ(group->Alpha(), 0.0f);
    Settle(); // the stopped tweens do not bring them back
    EXPECT_EQ(Scale(), 0.0f);
    EXPECT_EQ(group->Alpha(), 0.0f);
}

TEST_F(TutorialHighlightCornersControllerTest, CornersDestroyedWhileTheyGrowLeaveNoTweenRunning) {
    // The count is static and may include tweens from elsewhere, so the checks compare against
    // this baseline.
    const std::size_t before = platform::tween::Tweens::ActiveCount();
    SetHighlight(100, 100);
    QNTutorialStep step;
    step.StepType = TutorialStepType::ClickButton;
    controller->SignalOnStepEntered.Dispatch(&step, 0);
    driver.Step();
    ASSERT_EQ(platform::tween::Tweens::ActiveCount(), before + 2) << "the scale and the fade";
    engine::Object::DestroyImmediate(corners->GetSceneObject());
    EXPECT_EQ(platform::tween::Tweens::ActiveCount(), before);
    // Running on past the end of the fade gives a leftover tween the chance to touch the destroyed
    // object.
    Settle();
}

TEST_F(TutorialHighlightCornersControllerTest, CornersListenToTheirControllerUntilDestroyed) {
    EXPECT_EQ(controller->SignalOnStepEntered.ListenerCount(), 1u);
    EXPECT_EQ(controller->SignalOnWillExitStep.ListenerCount(), 1u);
    engine::Object::DestroyImmediate(corners->GetSceneObject());
    EXPECT_EQ(controller->SignalOnStepEntered.ListenerCount(), 0u);
    EXPECT_EQ(controller->SignalOnWillExitStep.ListenerCount(), 0u);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
