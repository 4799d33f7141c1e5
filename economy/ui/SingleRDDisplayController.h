#pragma once
// Shows a reward definition in one fixed display, when that display can show it.

#include "economy/ui/ABaseRewardDefinitionDisplay.h"
#include "economy/ui/ARewardDefinitionDisplayController.h"

#include "engine/core/Ref.h"

namespace quarnis {

class IRewardDefinition;

class SingleRDDisplayController : public ARewardDefinitionDisplayController {
public:
    engine::Ref<ABaseRewardDefinitionDisplay> RewardDefinitionDisplay;

    // Shows it with total weight 0 and activates the display's object; nothing when the display is
    // missing or cannot show it.
    void SetRewardDefinition(const IRewardDefinition* definition) override;
    // Deactivates the display's object.
    void Hide() override;
    void CleanDisplay() override {}

    template <class V>
    void Fields(V& v) {
        ARewardDefinitionDisplayController::Fields(v);
        v("RewardDefinitionDisplay", RewardDefinitionDisplay);
    }
};

} // namespace quarnis
