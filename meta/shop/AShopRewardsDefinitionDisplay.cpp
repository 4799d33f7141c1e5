/*
 * Passes a reward definition to the display controller and shows or hides the controller's object
 * accordingly; without a controller nothing happens.
 */
#include "meta/shop/AShopRewardsDefinitionDisplay.h"

#include "engine/core/SceneObject.h"

namespace quarnis {

void AShopRewardsDefinitionDisplay::ShowInController(const IRewardDefinition* definition) {
    ARewardDefinitionDisplayController* controller = displayController.Get();
    if (controller == nullptr) return;
    controller->GetSceneObject()->SetActive(definition != nullptr);
    if (definition != nullptr) controller->SetRewardDefinition(definition);
}

} // namespace quarnis
