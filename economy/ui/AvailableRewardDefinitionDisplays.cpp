/*
 * Answers which preset or display suits a reward definition by handing this asset's list to the
 * shared preset helpers, so the matching rule lives there and only the list is kept here.
 */
#include "economy/ui/AvailableRewardDefinitionDisplays.h"

#include "economy/ui/RewardDefinitionDisplayPresetExtensions.h"

namespace quarnis {

RewardDefinitionDisplayPreset*
AvailableRewardDefinitionDisplays::GetDisplayPresetForDefinition(const IRewardDefinition* definition) const {
    return RewardDefinitionDisplayPresetExtensions::GetDisplayPresetForDefinition(Displays, definition);
}

ABaseRewardDefinitionDisplay*
AvailableRewardDefinitionDisplays::GetDisplayForDefinition(const IRewardDefinition* definition) const {
    return RewardDefinitionDisplayPresetExtensions::GetDisplayForDefinition(Displays, definition, nullptr, false);
}

} // namespace quarnis
