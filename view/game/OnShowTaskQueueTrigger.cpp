/*
 * Starts the queue after a short delay on show, unless an earlier hide interrupted a run.
 */
#include "view/game/OnShowTaskQueueTrigger.h"

#include "core/extensions/ComponentExtensions.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(OnShowTaskQueueTrigger, "Quarnis.OnShowTaskQueueTrigger", "Quarnis", AViewBehaviour);

void OnShowTaskQueueTrigger::OnShow() {
    AViewBehaviour::OnShow();
    // Each hide during a run adds one and each show uses one up.
    if (_onShowSemaphore >= 1) {
        --_onShowSemaphore;
        return;
    }
    ComponentExtensions::InvokeInFrames(
        *this,
        [this] {
            // Checked when the delay ends, as the view may have been hidden meanwhile.
            if (IsVisible() && taskQueue) taskQueue->TryStartExecution();
        },
        kStartDelayFrames);
}

void OnShowTaskQueueTrigger::OnHide() {
    AViewBehaviour::OnHide();
    if (taskQueue && taskQueue->IsExecuting()) ++_onShowSemaphore;
}

} // namespace quarnis
