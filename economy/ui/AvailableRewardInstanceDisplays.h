#pragma once
// The instance presets a screen may use, in order: the first that can show an instance wins.

#include "economy/ui/RewardInstanceDisplayPreset.h"

#include "engine/assets/Asset.h"

namespace quarnis {

class ABaseRewardInstanceDisplay;
class IRewardInstance;

class AvailableRewardInstanceDisplays : public engine::Asset {
public:
    RewardInstanceDisplayPresetList Displays;

    // Null when none can.
    RewardInstanceDisplayPreset* GetDisplayPresetForInstance(const IRewardInstance* instance) const;
    // That preset's display, made without parent; null when none can.
    ABaseRewardInstanceDisplay* GetDisplayForInstance(const IRewardInstance* instance) const;

    template <class V>
    void Fields(V& v) {
        v("Displays", Displays);
    }
};

} // namespace quarnis
