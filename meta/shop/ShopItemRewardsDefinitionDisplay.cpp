/*
 * Registers a display whose Initialize throws for whatever offer it gets, null included, so a
 * caller has to expect the exception instead of an empty display.
 */
#include "meta/shop/ShopItemRewardsDefinitionDisplay.h"

#include "engine/assets/DescribedTypeOf.h"

#include <stdexcept>

namespace quarnis {

ENGINE_REGISTER_TYPE(ShopItemRewardsDefinitionDisplay, "Quarnis.ShopItemRewardsDefinitionDisplay", "Quarnis",
                     AShopRewardsDefinitionDisplay);

void ShopItemRewardsDefinitionDisplay::Initialize(const std::shared_ptr<QNVirtualCurrencyOfferDefinition>&) {
    throw std::logic_error("[ShopItemRewardsDefinitionDisplay] The display of an item offer is not implemented");
}

} // namespace quarnis
