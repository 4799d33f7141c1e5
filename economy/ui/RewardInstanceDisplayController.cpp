/*
 * Forwards a reward instance, and the later release of its displays, to MultiRewardInstanceDisplay
 * for one parent container; without that container every method does nothing.
 */
#include "economy/ui/RewardInstanceDisplayController.h"

#include "economy/ui/MultiRewardInstanceDisplay.h"

#include "core/extensions/TransformExtensions.h"

namespace quarnis {

void RewardInstanceDisplayController::SetRewardInstance(const IRewardInstance* instance) {
    engine::Transform* parent = parentTransform.Get();
    if (parent == nullptr || !AvailableDisplays) return;
    MultiRewardInstanceDisplay::DisplayRewardInstance(instance, parent, AvailableDisplays->Displays);
}

void RewardInstanceDisplayController::Hide() {
    if (engine::Transform* parent = parentTransform.Get()) MultiRewardInstanceDisplay::ReleaseToPool(*parent);
}

void RewardInstanceDisplayController::CleanDisplay() {
    // Displays accepted by the pool move under its own transform, so hiding first keeps them out
    // of reach of DestroyChildren.
    Hide();
    if (engine::Transform* parent = parentTransform.Get()) TransformExtensions::DestroyChildren(*parent);
}

} // namespace quarnis
