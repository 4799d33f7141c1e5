#pragma once
// Searches over a list of definition presets: the first preset that can show a definition wins.

#include "economy/ui/RewardDefinitionDisplayPreset.h"

#include "engine/core/Transform.h"

#include <memory>

namespace quarnis {

class ABaseRewardDefinitionDisplay;
class IRewardDefinition;

struct RewardDefinitionDisplayPresetExtensions {
    // Null when none can; null presets are passed over.
    static RewardDefinitionDisplayPreset*
    GetDisplayPresetForDefinition(const RewardDefinitionDisplayPresetList& presets,
                                  const IRewardDefinition* definition);
    // That preset's display under the parent; null when no preset can show it.
    static ABaseRewardDefinitionDisplay* GetDisplayForDefinition(const RewardDefinitionDisplayPresetList& presets,
                                                                 const IRewardDefinition* definition,
                                                                 engine::Transform* parent, bool worldPositionStays);
};

} // namespace quarnis
