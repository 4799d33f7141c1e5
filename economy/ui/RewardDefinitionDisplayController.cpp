/*
 * Starts the build of a definition's display tree at its root and takes it down again, both
 * through the static methods of MultiRewardDefinitionDisplay.
 */
#include "economy/ui/RewardDefinitionDisplayController.h"

#include "economy/ui/MultiRewardDefinitionDisplay.h"

#include "core/extensions/TransformExtensions.h"

namespace quarnis {

void RewardDefinitionDisplayController::SetRewardDefinition(const IRewardDefinition* definition) {
    engine::Transform* parent = parentTransform.Get();
    if (parent == nullptr || !_availableDisplays) return;
    MultiRewardDefinitionDisplay::DisplayRewardDefinition(definition, parent, _availableDisplays->Displays, 0.0f);
}

void RewardDefinitionDisplayController::Hide() {
    if (engine::Transform* parent = parentTransform.Get()) MultiRewardDefinitionDisplay::ReleaseToPool(*parent);
}

void RewardDefinitionDisplayController::CleanDisplay() {
    // Displays must go back to the pool before the children are destroyed, or the pooled ones
    // would be destroyed along with the rest.
    Hide();
    if (engine::Transform* parent = parentTransform.Get()) TransformExtensions::DestroyChildren(*parent);
}

} // namespace quarnis
