/*
 * Grants a purchased offer in a fixed order: create the reward, double its currencies if the
 * product is not yet recorded as bought, then claim it. Doubling must come before the claim, or
 * the single amounts would be paid out.
 */
#include "meta/offers/GlobalRewardResolver.h"

#include "economy/rewards/CurrencyRewardsExtensionMethods.h"

#include "economy/records/IGlobalRewardClaimer.h"
#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/SaveData.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(GlobalRewardResolver, "Quarnis.GlobalRewardResolver", "Quarnis", ABundleRewardResolver);

bool GlobalRewardResolver::ApplyReward(const std::shared_ptr<IAPOfferDefinition>& iapOfferDefinition,
                                       StoreProduct* product) {
    if (!IsServiceRegistered<IGlobalRewardClaimer>()) return false;
    const std::shared_ptr<IRewardInstance> reward = NewOfferReward(iapOfferDefinition);
    if (!reward) return false;
    const AppDataSO* appData = SaveData::AppData();
    // An unrecorded product turns an amount of 100 into 200. Without a product or app data the
    // reward stays single.
    if (product != nullptr && appData != nullptr && !appData->TryGetIAPBought(product->ID()))
        CurrencyRewardsExtensionMethods::MultiplyCurrencies(reward, 2.0f, true);
    return ClaimReward(reward, OpenClaimWindow, ClaimWindowDefinition);
}

} // namespace quarnis
