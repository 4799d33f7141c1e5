#pragma once
// A display that lays out the children of a reward instance: in a display object of its own, or
// straight into the parent container it is given.

#include "economy/ui/RewardInstanceDisplayPreset.h"

#include "engine/core/Transform.h"

namespace quarnis {

class IRewardInstance;

class IRewardInstanceDisplayContainer {
public:
    virtual ~IRewardInstanceDisplayContainer() = default;
    virtual bool ShouldCreateInstance() const = 0;
    virtual void DisplayInstance(const IRewardInstance* instance, engine::Transform* parentContainer,
                                 const RewardInstanceDisplayPresetList& presets) = 0;
};

} // namespace quarnis
