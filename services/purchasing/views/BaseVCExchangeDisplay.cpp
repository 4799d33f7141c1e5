/*
 * Stores the reward to show and, on request, swaps the graphics to match. Each overload clears the
 * other kind, so the latest call decides what is held.
 */
#include "services/purchasing/views/BaseVCExchangeDisplay.h"

#include "engine/assets/DescribedTypeOf.h"

#include <utility>

namespace quarnis {

ENGINE_REGISTER_TYPE(BaseVCExchangeDisplay, "Quarnis.BaseVCExchangeDisplay", "Quarnis", ABaseVCExchangeDisplay);

void BaseVCExchangeDisplay::SetReward(std::shared_ptr<IRewardInstance> rewardInstance, bool updateGraphic) {
    _rewardInstance = std::move(rewardInstance);
    _rewardDefinition = nullptr;
    if (!updateGraphic) return;
    // Reads the member, since the parameter has been moved from.
    ShowRewardInstanceGraphic(_rewardInstance);
    HideRewardDefinitionGraphic();
}

void BaseVCExchangeDisplay::SetReward(std::shared_ptr<IRewardDefinition> rewardDefinition, bool updateGraphic) {
    _rewardDefinition = std::move(rewardDefinition);
    _rewardInstance = nullptr;
    // Without updateGraphic the new reward is stored but the old graphic stays up.
    if (!updateGraphic) return;
    ShowRewardDefinitionGraphic(_rewardDefinition);
    HideRewardInstanceGraphic();
}

} // namespace quarnis
