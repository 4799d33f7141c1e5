#pragma once
// Builds a reward definition's displays under a parent container from a list of available presets,
// releases them to the pool when hidden, and removes whatever is left when cleaned.

#include "economy/ui/ARewardDefinitionDisplayController.h"
#include "economy/ui/AvailableRewardDefinitionDisplays.h"

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <memory>

namespace quarnis {

class IRewardDefinition;

class RewardDefinitionDisplayController : public ARewardDefinitionDisplayController {
public:
    std::shared_ptr<AvailableRewardDefinitionDisplays> _availableDisplays;
    engine::Ref<engine::Transform> parentTransform;

    // Nothing without parentTransform or available displays.
    void SetRewardDefinition(const IRewardDefinition* definition) override;
    // The display children of parentTransform to the pool, last child first.
    void Hide() override;
    // Hide, then every child object left under parentTransform is destroyed.
    void CleanDisplay() override;

    template <class V>
    void Fields(V& v) {
        ARewardDefinitionDisplayController::Fields(v);
        v("_availableDisplays", _availableDisplays);
        v("parentTransform", parentTransform);
    }
};

} // namespace quarnis
