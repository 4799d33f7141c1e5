/*
 * Goes from a reward instance to a display in two steps: choose a preset from the list, then ask
 * that preset for the display, which may come from the pool.
 */
#include "economy/ui/RewardInstanceDisplayPresetExtensions.h"

#include "economy/ui/ABaseRewardInstanceDisplay.h"

namespace quarnis {

RewardInstanceDisplayPreset*
RewardInstanceDisplayPresetExtensions::GetDisplayPresetForInstance(const RewardInstanceDisplayPresetList& presets,
                                                                   const IRewardInstance* instance) {
    // List order decides: if the second and third presets both accept the instance, the second is
    // returned, so narrow presets belong before general ones. The returned pointer is not an owner
    // and depends on the preset being kept alive elsewhere.
    for (const auto& preset : presets) {
        if (preset && preset->CanDisplayRewardInstance(instance)) return preset.get();
    }
    return nullptr;
}

ABaseRewardInstanceDisplay*
RewardInstanceDisplayPresetExtensions::GetDisplayForInstance(const RewardInstanceDisplayPresetList& presets,
                                                             const IRewardInstance* instance, engine::Transform* parent,
                                                             bool worldPositionStays) {
    RewardInstanceDisplayPreset* preset = GetDisplayPresetForInstance(presets, instance);
    return preset ? preset->GetRewardInstanceDisplay(parent, worldPositionStays) : nullptr;
}

} // namespace quarnis
