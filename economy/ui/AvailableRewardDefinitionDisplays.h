#pragma once
// The definition presets a screen may use, in order: the first that can show a definition wins.

#include "economy/ui/RewardDefinitionDisplayPreset.h"

#include "engine/assets/Asset.h"

namespace quarnis {

class ABaseRewardDefinitionDisplay;
class IRewardDefinition;

class AvailableRewardDefinitionDisplays : public engine::Asset {
public:
    RewardDefinitionDisplayPresetList Displays;

    // Null when none can.
    RewardDefinitionDisplayPreset* GetDisplayPresetForDefinition(const IRewardDefinition* definition) const;
    // That preset's display, made without parent; null when none can.
    ABaseRewardDefinitionDisplay* GetDisplayForDefinition(const IRewardDefinition* definition) const;

    template <class V>
    void Fields(V& v) {
        v("Displays", Displays);
    }
};

} // namespace quarnis
