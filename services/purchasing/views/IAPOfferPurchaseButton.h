/*
 * Adds offer state to the plain purchase button: a cached definition and the instance rolled from
 * it. OnStateChange is the entry point that fills both and redraws, and the virtual steps it calls
 * can be replaced one by one by a subclass.
 */
#pragma once
// A purchase button of a real-money offer: it also shows the offer's reward (a rolled instance, or the
// definition) and raises its consumed event once per successful purchase, then rolls a new instance.

#include "services/purchasing/views/IAPPurchaseButton.h"
#include "services/purchasing/views/IOfferConsumer.h"

#include "economy/offers/IAPOfferDefinition.h"
#include "economy/records/IRewardInstance.h"
#include "economy/ui/ARewardDefinitionDisplayController.h"
#include "economy/ui/ARewardInstanceDisplayController.h"

#include "engine/core/Ref.h"

#include <memory>

namespace quarnis {

class IAPOfferPurchaseButton : public IAPPurchaseButton, public IOfferConsumer {
public:
    engine::Ref<ARewardInstanceDisplayController> RewardInstanceDisplay;
    engine::Ref<ARewardDefinitionDisplayController> RewardDefinitionDisplay;
    // Chooses which display is driven: true rolls an instance for RewardInstanceDisplay, false
    // shows the definition in RewardDefinitionDisplay and rolls nothing.
    bool ShowInstance = true;

    OfferConsumedEvent& OnOfferConsumedEvent() override { return _onOfferConsumedEvent; }
    const std::shared_ptr<IAPOfferDefinition>& OfferDefinition() const { return _offerDefinition; }
    const std::shared_ptr<IRewardInstance>& CurrentRewardInstance() const { return _currentRewardInstance; }

    // Emptying the cache makes the next LoadOfferDefinition look up the new product; otherwise its
    // early return would keep the old offer.
    void OnProductIDChanged() override { _offerDefinition = nullptr; }
    void OnStateChange() override;
    void HandlePurchaseResult(StoreProduct* product, bool success, PurchaseFailureReason reason) override;
    virtual void LoadOfferDefinition();
    virtual void CreateRewardInstance();
    virtual void UpdateGraphic();
    virtual void OnOfferConsumed();

    template <class V>
    void Fields(V& v) {
        IAPPurchaseButton::Fields(v);
        v("RewardInstanceDisplay", RewardInstanceDisplay);
        v("RewardDefinitionDisplay", RewardDefinitionDisplay);
        v("ShowInstance", ShowInstance);
    }

private:
    OfferConsumedEvent _onOfferConsumedEvent;
    std::shared_ptr<IAPOfferDefinition> _offerDefinition;
    // Empty until the first roll, after each consumed offer, and when the definition yields no
    // instance.
    std::shared_ptr<IRewardInstance> _currentRewardInstance;
};

} // namespace quarnis
