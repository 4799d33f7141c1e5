/*
 * Turns a store purchase into ownership of whichever season is current at that moment; the product
 * is not looked at, and false means nothing was unlocked.
 */
#include "meta/battlepass/BattlePassPurchaseResolver.h"

#include "meta/battlepass/BattlePassManager.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(BattlePassPurchaseResolver, "Quarnis.BattlePassPurchaseResolver", "Quarnis",
                     RewardlessPurchaseResolver);

bool BattlePassPurchaseResolver::ApplyReward(StoreProduct*) {
    BattlePassManager* manager = Service<BattlePassManager>();
    return manager != nullptr && manager->TryPurchaseCurrentSeason();
}

} // namespace quarnis
