#pragma once
// Shows a chest reward definition in a definition list by what the chest holds: its drop as a multi
// reward definition.

#include "economy/ui/MultiRewardDefinitionDisplay.h"
#include "economy/ui/RewardDefinitionDisplayPreset.h"

#include "engine/core/Transform.h"

namespace quarnis {

class IRewardDefinition;

class ChestRewardDefinitionDisplay : public MultiRewardDefinitionDisplay {
public:
    // Chest reward definitions only.
    bool CanDisplay(const IRewardDefinition* definition) const override;
    // The drop's chance, amount and children when it is a multi reward definition; else nothing.
    void DisplayRewardDefinition(const IRewardDefinition* definition, float totalWeight) override;
    using MultiRewardDefinitionDisplay::DisplayRewardDefinition;
    // Lays out the chest's drop; a definition that is no chest reward is engine::InvalidCastException.
    void DisplayDefinition(const IRewardDefinition* definition, engine::Transform* parentContainer,
                           const RewardDefinitionDisplayPresetList& presets, float totalWeight) override;
    using MultiRewardDefinitionDisplay::DisplayDefinition;

    template <class V>
    void Fields(V& v) {
        MultiRewardDefinitionDisplay::Fields(v);
    }
};

} // namespace quarnis
