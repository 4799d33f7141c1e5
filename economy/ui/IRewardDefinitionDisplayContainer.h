#pragma once
// A display that lays out the children of a reward definition: in a display object of its own, or
// straight into the parent container it is given.

#include "economy/ui/RewardDefinitionDisplayPreset.h"

#include "engine/core/Transform.h"

namespace quarnis {

class IRewardDefinition;

class IRewardDefinitionDisplayContainer {
public:
    virtual ~IRewardDefinitionDisplayContainer() = default;
    virtual bool ShouldCreateInstance() const = 0;
    virtual void DisplayDefinition(const IRewardDefinition* definition, engine::Transform* parentContainer,
                                   const RewardDefinitionDisplayPresetList& presets, float totalWeight) = 0;
};

} // namespace quarnis
