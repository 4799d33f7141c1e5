/*
 * Does the lookup for reward instances by passing this asset's ordered list to the shared instance
 * preset helpers, which do the matching and make the display; nothing is cached between calls.
 */
#include "economy/ui/AvailableRewardInstanceDisplays.h"

#include "economy/ui/RewardInstanceDisplayPresetExtensions.h"

namespace quarnis {

RewardInstanceDisplayPreset*
AvailableRewardInstanceDisplays::GetDisplayPresetForInstance(const IRewardInstance* instance) const {
    return RewardInstanceDisplayPresetExtensions::GetDisplayPresetForInstance(Displays, instance);
}

ABaseRewardInstanceDisplay*
AvailableRewardInstanceDisplays::GetDisplayForInstance(const IRewardInstance* instance) const {
    return RewardInstanceDisplayPresetExtensions::GetDisplayForInstance(Displays, instance, nullptr, false);
}

} // namespace quarnis
