/*
 * Runs a pop-up's tween as a sequencer action and passes its completion on to the pop-up's own
 * signal.
 */
#include "runs/ui/AInGameNotificationController.h"

#include "view/sequencer/ISequencer.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis::Entities::InGameNotifications {

ENGINE_REGISTER_TYPE(AInGameNotificationController,
                     "Quarnis.Entities.InGameNotifications.AInGameNotificationController", "Quarnis",
                     engine::ScriptBehaviour);

void AInGameNotificationController::Play(ISequencer* sequencer, platform::tween::Tween sequence) {
    bool add = true;
    if (SequenceAction) {
        // The reset's result decides whether the reused action must be put on the sequencer again.
        add = SequenceAction->Reset(sequence, 0.0f, false, false);
    } else {
        SequenceAction = MakeAction(sequence);
    }
    // A reused action may still carry the handler from an earlier play, and a second copy would
    // report the end twice.
    SequenceAction->OnComplete().AddUnique(CompleteHandler());
    if (add && sequencer != nullptr) sequencer->AddSingleImmediate(SequenceAction);
}

std::shared_ptr<TweenSequenceAction> AInGameNotificationController::MakeAction(platform::tween::Tween sequence) {
    return std::make_shared<TweenSequenceAction>(sequence, 0.0f);
}

void AInGameNotificationController::OnSequenceComplete(ISequenceAction& action) {
    // Removed before the dispatch, so a listener that starts a new animation keeps the handler
    // Play adds.
    action.OnComplete().Remove(CompleteHandler());
    _onComplete.Dispatch(this);
}

void AInGameNotificationController::StopAnimation() {
    if (!SequenceAction) return;
    // Taken off before the kill, so stopping cannot be heard as a completion.
    SequenceAction->OnComplete().Remove(CompleteHandler());
    if (SequenceAction->IsActive()) SequenceAction->Kill(false);
}

void AInGameNotificationController::OnDestroy() {
    StopAnimation();
    _onComplete.RemoveAllListeners();
}

} // namespace quarnis::Entities::InGameNotifications
