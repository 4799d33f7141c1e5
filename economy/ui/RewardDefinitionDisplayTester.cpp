/*
 * Sends one listed definition to whichever definition display controller sits on the same object,
 * looked up anew on each call.
 */
#include "economy/ui/RewardDefinitionDisplayTester.h"

#include "economy/ui/ARewardDefinitionDisplayController.h"

#include "engine/core/SceneObject.h"

namespace quarnis {

void RewardDefinitionDisplayTester::TestReward(int index) {
    // The indexing below does no bounds check, and a negative index would wrap to a huge one in
    // its cast.
    if (index < 0 || index >= static_cast<int>(RewardDefinitions.size())) return;
    if (auto* controller = GetComponent<ARewardDefinitionDisplayController>())
        controller->SetRewardDefinition(RewardDefinitions[static_cast<std::size_t>(index)].get());
}

} // namespace quarnis
