// The shop's types without a source file of their own, registered with the catalogue for designer data.

#include "meta/shop/AShopRewardsDefinitionDisplay.h"
#include "meta/shop/AShopRewardsInstanceDisplay.h"
#include "meta/shop/ChestTimerData.h"
#include "meta/shop/ShopTabRectPair.h"
#include "meta/shop/ShopTabViewItem.h"

#include "view/behaviours/AViewBehaviour.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/ScriptBehaviour.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ShopTabViewItem, "Quarnis.ShopTabViewItem", "Quarnis", AViewBehaviour);
ENGINE_REGISTER_TYPE(ShopTabRectPair, "Quarnis.ShopTabRectPair", "Quarnis");
ENGINE_REGISTER_TYPE(ChestTimerData, "Quarnis.ChestTimerData", "Quarnis");
ENGINE_REGISTER_TYPE(AShopRewardsDefinitionDisplay, "Quarnis.AShopRewardsDefinitionDisplay", "Quarnis",
                     engine::ScriptBehaviour)
    .Abstract();
ENGINE_REGISTER_TYPE(AShopRewardsInstanceDisplay, "Quarnis.AShopRewardsInstanceDisplay", "Quarnis",
                     engine::ScriptBehaviour)
    .Abstract();

} // namespace quarnis
