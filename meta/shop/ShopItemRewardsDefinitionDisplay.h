#pragma once
// The shop's display of an item offer's contents; not implemented.

#include "meta/shop/AShopRewardsDefinitionDisplay.h"

#include <memory>

namespace quarnis {

class ShopItemRewardsDefinitionDisplay : public AShopRewardsDefinitionDisplay {
public:
    // Throws std::logic_error: item offers have no content display.
    void Initialize(const std::shared_ptr<QNVirtualCurrencyOfferDefinition>& offerDefinition) override;

    template <class V>
    void Fields(V& v) {
        AShopRewardsDefinitionDisplay::Fields(v);
    }
};

} // namespace quarnis
