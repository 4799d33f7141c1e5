#pragma once
// One offer of a timed pack: its value multiplier and the purchase button bound to its product.

#include "meta/offers/timed/TimedOfferDefinition.h"

#include "services/purchasing/views/IAPOfferPurchaseButton.h"

#include "view/behaviours/ParentViewBehaviour.h"

#include "engine/core/Ref.h"
#include "engine/ui/RichTextLabel.h"

#include <memory>

namespace quarnis {

class TimedPackItemDisplayController : public ParentViewBehaviour {
public:
    engine::Ref<engine::RichTextLabel> valueMultiplierText;
    engine::Ref<IAPOfferPurchaseButton> iapPurchaseButton;
    std::shared_ptr<TimedOfferDefinition> CurrentOffer;

    // Nothing for none.
    void SetOffer(const std::shared_ptr<TimedOfferDefinition>& offer);
    // Hides the purchase button's reward displays.
    void Hide();

    template <class V>
    void Fields(V& v) {
        ParentViewBehaviour::Fields(v);
        v("valueMultiplierText", valueMultiplierText);
        v("iapPurchaseButton", iapPurchaseButton);
    }
};

} // namespace quarnis
