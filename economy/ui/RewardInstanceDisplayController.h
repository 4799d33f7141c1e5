#pragma once
// Builds a reward instance's displays under a parent container from a list of available presets,
// releases them to the pool when hidden, and removes whatever is left when cleaned.

#include "economy/ui/ARewardInstanceDisplayController.h"
#include "economy/ui/AvailableRewardInstanceDisplays.h"

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <memory>

namespace quarnis {

class IRewardInstance;

class RewardInstanceDisplayController : public ARewardInstanceDisplayController {
public:
    std::shared_ptr<AvailableRewardInstanceDisplays> AvailableDisplays;
    engine::Ref<engine::Transform> parentTransform;

    // Nothing without parentTransform or available displays.
    void SetRewardInstance(const IRewardInstance* instance) override;
    // The display children of parentTransform to the pool, last child first.
    void Hide() override;
    // Hide, then every child object left under parentTransform is destroyed.
    void CleanDisplay() override;

    template <class V>
    void Fields(V& v) {
        ARewardInstanceDisplayController::Fields(v);
        v("AvailableDisplays", AvailableDisplays);
        v("parentTransform", parentTransform);
    }
};

} // namespace quarnis
