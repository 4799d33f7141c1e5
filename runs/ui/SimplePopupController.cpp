/*
 * Plays a notification as a pop-up that fades its canvas group in, holds it and fades it out.
 * Apply writes the notification's text into the controller's label, while StartAnimation builds
 * the tween sequence and gives it to Play together with the sequencer. MakeAction wraps a sequence
 * in an action that keeps its speed tied to the game's.
 */
#include "runs/ui/SimplePopupController.h"

#include "runs/ui/SimpleInGameNotification.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Time.h"
#include "platform/tween/CanvasGroupTweens.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UpdateKind.h"

#include <algorithm>

namespace quarnis::Entities::InGameNotifications {

ENGINE_REGISTER_TYPE(SimplePopupController, "Quarnis.Entities.InGameNotifications.SimplePopupController", "Quarnis",
                     AInGameNotificationController);

namespace {

// Runs its sequence on real time scaled by the game's speed, never below the floor; set at every
// sequencer update, the play included, so the first step already has it.
class GameSpeedTweenAction : public TweenSequenceAction {
public:
    using TweenSequenceAction::TweenSequenceAction;

    void Update(float parentDeltaTime) override {
        TweenSequenceAction::Update(parentDeltaTime);
        // At a time scale of 0 the maximum gives 0.01, so the sequence creeps on instead of
        // stopping; at 2 it runs twice as fast.
        if (Tween) Tween.SetTimeScale(std::max(engine::Time::TimeScale(), SimplePopupController::MinTimeScale));
    }
    std::string_view TypeName() const override { return "GameSpeedTweenAction"; }
};

void SetAlpha(engine::CanvasGroup* group, float alpha) {
    if (group != nullptr) group->SetAlpha(alpha);
}

} // namespace

void SimpleInGameNotification::Apply(AInGameNotificationController& controller) const {
    auto* popup = dynamic_cast<SimplePopupController*>(&controller);
    // For another kind of controller the text is dropped without an error.
    if (popup == nullptr) return;
    if (engine::RichTextLabel* label = popup->Text.Get()) label->SetText(Text);
}

void SimplePopupController::Awake() {
    AInGameNotificationController::Awake();
    SetAlpha(RootCanvasGroup.Get(), 0.0f);
}

std::shared_ptr<TweenSequenceAction> SimplePopupController::MakeAction(platform::tween::Tween sequence) {
    return std::make_shared<GameSpeedTweenAction>(sequence, 0.0f);
}

void SimplePopupController::StartAnimation(ISequencer* sequencer) {
    engine::CanvasGroup* group = RootCanvasGroup.Get();
    // Each play starts invisible, even if an earlier one left the group partly faded.
    SetAlpha(group, 0.0f);
    platform::tween::Sequence sequence = platform::tween::Tweens::NewSequence();
    sequence.SetTarget(this);
    // Independent of the engine's time scale, because the action applies it already; otherwise a
    // scale of 0.5 would count twice and give 0.25.
    sequence.SetUpdate(platform::tween::UpdateKind::Normal, true);
    if (group != nullptr) {
        sequence.Append(platform::tween::CanvasGroupTweens::Fade(group, 1.0f, FadeDuration));
        sequence.AppendInterval(DisplayDuration);
        sequence.Append(platform::tween::CanvasGroupTweens::Fade(group, 0.0f, FadeDuration));
    } else {
        // With no group to fade, the sequence still lasts as long as the faded one: 0.5 + 3 + 0.5
        // = 4 seconds with the defaults.
        sequence.AppendInterval(FadeDuration + DisplayDuration + FadeDuration);
    }
    Play(sequencer, sequence);
}

} // namespace quarnis::Entities::InGameNotifications
