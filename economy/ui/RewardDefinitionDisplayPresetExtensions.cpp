/*
 * Asks the presets in list order and lets the first match supply the display. Order is therefore
 * priority: a preset for a narrow definition type must stand before a broader one that accepts the
 * same definition.
 */
#include "economy/ui/RewardDefinitionDisplayPresetExtensions.h"

#include "economy/ui/ABaseRewardDefinitionDisplay.h"

namespace quarnis {

RewardDefinitionDisplayPreset*
RewardDefinitionDisplayPresetExtensions::GetDisplayPresetForDefinition(const RewardDefinitionDisplayPresetList& presets,
                                                                       const IRewardDefinition* definition) {
    for (const auto& preset : presets) {
        // The returned pointer is borrowed and stays valid only while the list or another owner
        // holds the preset.
        if (preset && preset->CanDisplayRewardDefinition(definition)) return preset.get();
    }
    return nullptr;
}

ABaseRewardDefinitionDisplay*
RewardDefinitionDisplayPresetExtensions::GetDisplayForDefinition(const RewardDefinitionDisplayPresetList& presets,
                                                                 const IRewardDefinition* definition,
                                                                 engine::Transform* parent, bool worldPositionStays) {
    RewardDefinitionDisplayPreset* preset = GetDisplayPresetForDefinition(presets, definition);
    // If the chosen preset yields no display, the result is null; later presets are not tried.
    return preset ? preset->GetRewardDefinitionDisplay(parent, worldPositionStays) : nullptr;
}

} // namespace quarnis
