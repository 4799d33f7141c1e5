#pragma once
// The base of the shop's displays of what an offer holds, from its reward definition.

#include "meta/offers/QNVirtualCurrencyOfferDefinition.h"

#include "economy/ui/ARewardDefinitionDisplayController.h"

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"

#include <memory>

namespace quarnis {

class AShopRewardsDefinitionDisplay : public engine::ScriptBehaviour {
public:
    static constexpr const char* NotFoundText = "Not Found";

    // A RewardDefinitionDisplayController as a rule.
    engine::Ref<ARewardDefinitionDisplayController> displayController;

    virtual void Initialize(const std::shared_ptr<QNVirtualCurrencyOfferDefinition>& offerDefinition) = 0;

    template <class V>
    void Fields(V& v) {
        v("displayController", displayController);
    }

protected:
    AShopRewardsDefinitionDisplay() = default;

    // The controller shows the definition, its object switched on; without one it is switched off.
    void ShowInController(const IRewardDefinition* definition);
};

} // namespace quarnis
