/*
 * Does the overlay work that no particular step owns: showing and hiding the tap prompt, fading
 * the darkener, running step timers and sending made-up clicks. Timers are static routines that
 * carry a controller reference and the value of _stepsEnded at their start; after waiting they
 * pass both to DuringStep, which decides whether they may still act. The overlay parts are
 * optional, and each is tested before use.
 */
#include "view/tutorials/ATutorialController.h"

#include "view/tutorials/TutorialPointerEventData.h"

#include "core/services/AGame.h"
#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Transform.h"
#include "engine/routines/Waits.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Image.h"
#include "platform/tween/CanvasGroupTweens.h"
#include "platform/tween/Tweens.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ATutorialController, "Vanto.Tutorials.ATutorialController", "Vanto", engine::ScriptBehaviour)
    .Abstract();

namespace {

// Null for a missing button as well as for a button without an image, so callers need one test
// only.
engine::Image* TapImage(const engine::Button* button) {
    return button == nullptr ? nullptr : button->GetSceneObject()->GetComponent<engine::Image>();
}

} // namespace

void ATutorialController::Awake() { _tutorialsManager = Service<ITutorialsManager>(); }

bool ATutorialController::BlockRaycasts() const {
    const engine::Image* image = TapImage(TapToContinueButton.Get());
    return image != nullptr && image->RaycastTarget();
}

void ATutorialController::SetBlockRaycasts(bool block) {
    if (engine::Image* image = TapImage(TapToContinueButton.Get())) image->SetRaycastTarget(block);
}

void ATutorialController::HideTapToContinue(bool immediately) {
    // Switched off before the fade starts, so the button is not interactable while the prompt is
    // still fading out.
    if (engine::Button* button = TapToContinueButton.Get()) button->SetInteractable(false);
    if (engine::CanvasGroup* group = TapToContinueCanvasGroup.Get()) {
        // Ends a fade still running on the group, which would otherwise go on writing alpha
        // against the new value.
        platform::tween::Tweens::Kill(group);
        if (immediately) {
            group->SetAlpha(0.0f);
        } else {
            platform::tween::CanvasGroupTweens::Fade(group, 0.0f, TapToContinueFadeDuration);
        }
    } else if (engine::SceneObject* text = TapToContinueText.Get()) {
        // The text is switched only when there is no canvas group; with both set, the group alone
        // is used.
        text->SetActive(false);
    }
}

void ATutorialController::ShowTapToContinue() {
    if (engine::Button* button = TapToContinueButton.Get()) button->SetInteractable(true);
    if (engine::CanvasGroup* group = TapToContinueCanvasGroup.Get()) {
        platform::tween::Tweens::Kill(group);
        // The fade may complete after the controller is gone, so the callback holds a reference
        // and tests it instead of capturing this.
        const engine::Ref<ATutorialController> self(this);
        platform::tween::CanvasGroupTweens::Fade(group, 1.0f, TapToContinueFadeDuration).OnComplete([self] {
            if (ATutorialController* controller = self.Get()) controller->OnTapToContinueActivated();
        });
    } else if (engine::SceneObject* text = TapToContinueText.Get()) {
        text->SetActive(true);
    }
}

void ATutorialController::SetBackgroundDarkenerActive(bool active) {
    engine::CanvasGroup* group = BackgroundDarkener.Get();
    if (group == nullptr) return;
    platform::tween::Tweens::Kill(group);
    platform::tween::CanvasGroupTweens::Fade(group, active ? 1.0f : 0.0f, 0.3f);
}

void ATutorialController::StartOnGame(engine::Routine routine) {
    if (AGame* game = AGame::Instance()) {
        game->StartRoutine(std::move(routine));
        // The routine has been moved away by now, so it must not reach the fallback below.
        return;
    }
    StartRoutine(std::move(routine));
}

void ATutorialController::StartAutoComplete(float seconds) {
    // The count is copied at the start and so names the step the timer belongs to.
    StartOnGame(AutoCompleteRoutine(engine::Ref<ATutorialController>(this), _stepsEnded, seconds));
}

void ATutorialController::StartTapPrompt(float delay) {
    StartOnGame(TapPromptRoutine(engine::Ref<ATutorialController>(this), _stepsEnded, delay));
}

ATutorialController* ATutorialController::DuringStep(const engine::Ref<ATutorialController>& controller, int step) {
    ATutorialController* alive = controller.Get();
    // A timer started at count 2 may act while _stepsEnded is 2; once that step ends and the count
    // is 3, it gets null.
    return alive != nullptr && alive->_stepsEnded == step ? alive : nullptr;
}

engine::Routine ATutorialController::AutoCompleteRoutine(engine::Ref<ATutorialController> controller, int step,
                                                         float seconds) {
    // Zero or negative seconds skip the wait, and the step is finished without a pause.
    if (seconds > 0.0f) {
        const engine::Seconds wait{seconds};
        co_await wait;
    }
    // The controller is fetched only after the wait, since it may have gone or moved on to another
    // step meanwhile.
    if (ATutorialController* alive = DuringStep(controller, step)) alive->FinishStep();
}

engine::Routine ATutorialController::TapPromptRoutine(engine::Ref<ATutorialController> controller, int step,
                                                      float delay) {
    const engine::Seconds wait{delay};
    co_await wait;
    if (ATutorialController* alive = DuringStep(controller, step)) alive->ShowTapToContinue();
}

void ATutorialController::SendClick(engine::SceneObject& target) {
    // Read once, so all three events carry the same position even if a handler moves the target.
    const engine::Vector3 position = target.GetTransform()->Position();
    auto send = [&](auto function) {
        // Each event gets fresh data, so nothing a handler changes in it carries over to the next
        // event.
        TutorialPointerEventData eventData(engine::EventSystem::Current());
        eventData.SetPosition({position.x, position.y});
        eventData.SetPressPosition({position.x, position.y});
        eventData.Hovered().emplace_back(&target);
        engine::ExecuteEvents::Execute(&target, eventData, function);
    };
    // The order is that of a real tap: press, release, then click.
    send(&engine::ExecuteEvents::PointerDown);
    send(&engine::ExecuteEvents::PointerUp);
    send(&engine::ExecuteEvents::PointerClick);
}

} // namespace quarnis
