#pragma once
// One deal tile of a deals section: its exchange display shows the deal handed to it.

#include "services/purchasing/views/VCOfferExchangeDisplay.h"

#include "economy/offers/VirtualCurrencyOfferInstance.h"

#include "view/behaviours/ParentViewBehaviour.h"

#include "engine/core/Ref.h"

#include <memory>

namespace quarnis {

class ShopDealItemDisplay : public ParentViewBehaviour {
public:
    engine::Ref<VCOfferExchangeDisplay> purchaseButton;

    // Nothing for none; else the tile's displays are cleared and the tile shows the offer.
    void SetOffer(const std::shared_ptr<VirtualCurrencyOfferInstance>& offer);

    template <class V>
    void Fields(V& v) {
        ParentViewBehaviour::Fields(v);
        v("purchaseButton", purchaseButton);
    }
};

} // namespace quarnis
