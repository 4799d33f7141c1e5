/*
 * Ends an item's run: completion is passed on as the item's own signal, and destruction stops the
 * animation.
 */
#include "view/notifications/AInGameNotificationController.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(AInGameNotificationController, "Vanto.UI.AInGameNotificationController", "Vanto",
                     engine::ScriptBehaviour);

void AInGameNotificationController::OnSequenceComplete(ISequenceAction& action) {
    // Unhooked before the dispatch, because the manager's listener can restart this same item
    // during it.
    action.OnComplete().Remove(SequenceCompleteHandler());
    _onComplete.Dispatch(*this);
}

void AInGameNotificationController::OnDestroy() {
    if (SequenceAction && SequenceAction->IsActive()) SequenceAction->Kill(false);
    _onComplete.RemoveAllListeners();
}

} // namespace quarnis
