/*
 * Recurses through the virtual TryDisplayReward, so a subclass can handle the single rewards
 * inside a multi reward. Here a null or single reward gives false, a multi reward without a list
 * true.
 */
#include "economy/ui/AListRewardInstanceDisplayController.h"

#include "economy/records/IMultiRewardInstance.h"
#include "economy/records/IRewardInstance.h"

namespace quarnis {

bool AListRewardInstanceDisplayController::TryDisplayReward(const IRewardInstance* instance) {
    const auto* multi = dynamic_cast<const IMultiRewardInstance*>(instance);
    if (multi == nullptr) return false;
    bool all = true;
    if (multi->Rewards()) {
        for (const auto& reward : *multi->Rewards()) {
            if (!TryDisplayReward(reward.get())) all = false;
        }
    }
    return all;
}

} // namespace quarnis
