#pragma once
// The special-offer panel: the pack's reward, discount and name, its store price and the price before
// the discount, and its purchase. A click pauses the ladder's offer timer while the store purchase
// runs; a failure resumes it, a success reports the purchase to the ladder and raises ResultSignal.

#include "services/purchasing/IPurchasingManager.h"
#include "services/purchasing/views/IAPPurchaseDisplay.h"

#include "economy/timers/TimerView.h"
#include "economy/ui/ARewardInstanceDisplayController.h"

#include "view/behaviours/AViewBehaviour.h"

#include "meta/records/ISpecialOfferRewardPack.h"

#include "base/runtime/Delegate.h"
#include "base/signals/Signal.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>

namespace quarnis {

class SpecialOfferDisplay : public AViewBehaviour {
public:
    engine::Ref<ARewardInstanceDisplayController> RewardInstanceDisplay;
    engine::Ref<quarnis::TimerView> TimerView;
    engine::Ref<engine::Button> PurchaseButton;
    engine::Ref<IAPPurchaseDisplay> _iapPurchaseButton;
    engine::Ref<engine::Text> OfferName;
    engine::Ref<engine::SceneObject> OriginalPriceGO;
    engine::Ref<engine::Text> OriginalPriceDisplay;
    engine::Ref<engine::Text> DiscountedPriceDisplay;
    engine::Ref<engine::Text> DiscountPercentageDisplay;

    base::signals::Signal<bool> ResultSignal;
    bool IsPurchaseInProgress = false;

    const std::shared_ptr<ISpecialOfferRewardPack>& CurrentOffer() const { return _currentOffer; }
    // Draws the offer and records it as shown; none only clears the state.
    void SetOffer(std::shared_ptr<ISpecialOfferRewardPack> offer);
    void OnPurchaseClick();
    void OnPurchaseResult(StoreProduct* product, bool success, PurchaseFailureReason reason);
    void OnValidationResult(StoreProduct* product, bool successful, const std::string& failureReason);

    template <class V>
    void Fields(V& v) {
        AViewBehaviour::Fields(v);
        v("RewardInstanceDisplay", RewardInstanceDisplay);
        v("TimerView", TimerView);
        v("PurchaseButton", PurchaseButton);
        v("_iapPurchaseButton", _iapPurchaseButton);
        v("OfferName", OfferName);
        v("OriginalPriceGO", OriginalPriceGO);
        v("OriginalPriceDisplay", OriginalPriceDisplay);
        v("DiscountedPriceDisplay", DiscountedPriceDisplay);
        v("DiscountPercentageDisplay", DiscountPercentageDisplay);
    }

protected:
    void OnShow() override;
    void OnHide() override;

private:
    void Draw(const ISpecialOfferRewardPack& offer);
    void DrawPrices(const ISpecialOfferRewardPack& offer);
    void SetOriginalPriceShown(bool shown);
    base::runtime::Delegate<void()> ClickListener() {
        return base::runtime::Delegate<void()>::Bind(this, &SpecialOfferDisplay::OnPurchaseClick);
    }

    std::shared_ptr<ISpecialOfferRewardPack> _currentOffer;
    engine::Ref<IAPPurchaseDisplay> _listenedDisplay;
};

} // namespace quarnis
