#pragma once
// Searches over a list of instance presets: the first preset that can show an instance wins.

#include "economy/ui/RewardInstanceDisplayPreset.h"

#include "engine/core/Transform.h"

#include <memory>

namespace quarnis {

class ABaseRewardInstanceDisplay;
class IRewardInstance;

struct RewardInstanceDisplayPresetExtensions {
    // Null when none can; null presets are passed over.
    static RewardInstanceDisplayPreset* GetDisplayPresetForInstance(const RewardInstanceDisplayPresetList& presets,
                                                                    const IRewardInstance* instance);
    // That preset's display under the parent; null when no preset can show it.
    static ABaseRewardInstanceDisplay* GetDisplayForInstance(const RewardInstanceDisplayPresetList& presets,
                                                             const IRewardInstance* instance, engine::Transform* parent,
                                                             bool worldPositionStays);
};

} // namespace quarnis
