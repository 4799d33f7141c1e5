/*
 * Drives the speech bubble in two stages: showing a step stores its term and triggers the
 * animator, and a later animation event moves the stored term into the label. The sprite does not
 * wait for that event and changes at once. Each widget reference is checked before use, so a
 * bubble without one of them still does the rest.
 */
#include "view/tutorials/TutorialBubbleController.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"
#include "engine/render/AnimationEventHandlers.h"
#include "engine/render/Sprite.h"

#include <memory>

namespace quarnis {

ENGINE_REGISTER_TYPE(TutorialBubbleController, "Vanto.Tutorials.TutorialBubbleController", "Vanto",
                     engine::ScriptBehaviour);
// The bubble's animation puts the stored term into the text.
ENGINE_REGISTER_ANIMATION_EVENT(TutorialBubbleController, UpdateBubbleText);

void TutorialBubbleController::ShowBubble(const ATutorialStep& step) {
    // A step without a term stores an empty string, so the previous step's term cannot reappear.
    _nextTerm = step.GetBubbleTerm().value_or(std::string());
    if (engine::Animator* animator = _BubbleAnimator.Get()) {
        animator->SetBool(kShownHash, true);
        animator->SetTrigger(kUpdateHash);
    }
    if (engine::Image* image = _BubbleImage.Get()) {
        std::shared_ptr<engine::Sprite> sprite;
        const bool hasSprite = step.TryToGetBubbleSprite(sprite);
        if (hasSprite) image->SetSprite(sprite);
        image->GetSceneObject()->SetActive(hasSprite);
    }
}

void TutorialBubbleController::HideBubble() {
    if (engine::Animator* animator = _BubbleAnimator.Get()) animator->SetBool(kShownHash, false);
}

void TutorialBubbleController::UpdateBubbleText() {
    if (platform::localisation::LabelLocalizer* text = _BubbleLocalize.Get()) text->SetTerm(_nextTerm);
}

} // namespace quarnis
