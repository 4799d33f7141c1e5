/*
 * Shows a reward picked by index on the ARewardInstanceDisplayController of the same object,
 * either from a list of ready instances or by creating one from a definition.
 */
#include "economy/ui/RewardInstanceDisplayTester.h"

#include "economy/ui/ARewardInstanceDisplayController.h"

#include "engine/core/SceneObject.h"

namespace quarnis {

void RewardInstanceDisplayTester::TestReward(int index) {
    // The size is cast to int so that the comparison stays signed; with an empty list every index
    // is refused.
    if (index < 0 || index >= static_cast<int>(RewardInstances.size())) return;
    if (auto* controller = GetComponent<ARewardInstanceDisplayController>())
        controller->SetRewardInstance(RewardInstances[static_cast<std::size_t>(index)].get());
}

void RewardInstanceDisplayTester::TestRewardFromDefinition(int index) {
    if (index < 0 || index >= static_cast<int>(RewardDefinitions.size())) return;
    const auto& definition = RewardDefinitions[static_cast<std::size_t>(index)];
    auto* controller = GetComponent<ARewardInstanceDisplayController>();
    // Both are checked before CreateReward, so no reward is created when there is no controller to
    // show it.
    if (!definition || controller == nullptr) return;
    const std::shared_ptr<IRewardInstance> instance = definition->CreateReward(false);
    controller->SetRewardInstance(instance.get());
}

} // namespace quarnis
