/*
 * Shows and hides the corner markers as the tutorial controller enters and leaves steps. Awake
 * hides them and subscribes; an entered step that qualifies starts the scale and fade tweens and
 * sizes the corners, and the exit signal hides them again. The two tween handles are shared by
 * these paths, and each path kills the old tweens before it touches scale or alpha.
 */
#include "menus/tutorials/TutorialHighlightCornersController.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "platform/tween/CanvasGroupTweens.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"

#include <algorithm>

namespace quarnis {

ENGINE_REGISTER_TYPE(TutorialHighlightCornersController, "Quarnis.TutorialHighlightCornersController", "Quarnis",
                     engine::ScriptBehaviour);

namespace {
using StepHandler = base::signals::Signal<QNTutorialStep*, int>::Callback;
} // namespace

void TutorialHighlightCornersController::Awake() {
    QNTutorialController* controller = TutorialController.Get();
    // Without a controller nothing is hidden either: the corners keep the look they were authored
    // with.
    if (controller == nullptr) return;
    Hide();
    _listened = controller;
    controller->SignalOnStepEntered.AddListener(
        StepHandler::Bind(this, &TutorialHighlightCornersController::OnStepEntered));
    controller->SignalOnWillExitStep.AddListener(
        StepHandler::Bind(this, &TutorialHighlightCornersController::OnWillExitStep));
}

void TutorialHighlightCornersController::OnDestroy() {
    // The tweens drive this object's transform and canvas group, so they are stopped before the
    // object goes.
    _scaleTween.Kill();
    _fadeTween.Kill();
    if (QNTutorialController* controller = _listened.Get()) {
        controller->SignalOnStepEntered.RemoveListener(
            StepHandler::Bind(this, &TutorialHighlightCornersController::OnStepEntered));
        controller->SignalOnWillExitStep.RemoveListener(
            StepHandler::Bind(this, &TutorialHighlightCornersController::OnWillExitStep));
    }
    _listened = nullptr;
    engine::ScriptBehaviour::OnDestroy();
}

float TutorialHighlightCornersController::CornerSize(float width, float height) const {
    // With the standard size of 49, a highlight of 200 by 80 gets corners of 49, and one of 120 by
    // 30 gets corners of 30.
    return std::min(StandardCornerSize, std::min(width, height));
}

void TutorialHighlightCornersController::OnStepEntered(QNTutorialStep* step, int) {
    if (step == nullptr || !step->IsButtonClickStep() ||
        step->TargetHighlightType != TutorialHighlightType::RectangularCorners)
        return;
    namespace tween = platform::tween;
    // A tween left from an earlier step would write the same scale or alpha as the new one.
    _scaleTween.Kill();
    _fadeTween.Kill();
    _scaleTween = tween::TransformTweens::Scale(GetTransform(), 1.0f, FadeInDuration).SetEase(tween::Ease::OutBack);
    if (engine::CanvasGroup* group = CanvasGroup.Get())
        _fadeTween = tween::CanvasGroupTweens::Fade(group, 1.0f, FadeInDuration).SetEase(tween::Ease::InOutCubic);
    // Outside a canvas there is no highlight to fit: the corners keep the standard size.
    const auto* own = dynamic_cast<const engine::RectTransform*>(GetTransform());
    // The rectangle is read in local space, so the scale, still near zero as the tween starts,
    // does not shrink the measured size.
    const engine::Rect highlight =
        own != nullptr ? own->GetRect() : engine::Rect(0.0f, 0.0f, StandardCornerSize, StandardCornerSize);
    const float side = CornerSize(highlight.width, highlight.height);
    for (const engine::Ref<engine::RectTransform>& corner : CornerTransforms)
        if (engine::RectTransform* rect = corner.Get()) rect->SetSizeDelta(engine::Vector2(side, side));
}

void TutorialHighlightCornersController::OnWillExitStep(QNTutorialStep*, int) { Hide(); }

void TutorialHighlightCornersController::Hide() {
    // A fade-in still running would overwrite the zero scale and alpha set below and bring the
    // corners back.
    _scaleTween.Kill();
    _fadeTween.Kill();
    GetTransform()->SetLocalScale(engine::Vector3::Zero());
    if (engine::CanvasGroup* group = CanvasGroup.Get()) group->SetAlpha(0.0f);
}

} // namespace quarnis
