/*
 * Grants the bundle first and then stamps the purchase time in the app save.
 */
#include "meta/shop/ChapterPackPurchaseReward.h"

#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/SaveData.h"

#include "base/runtime/DateTime.h"
#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ChapterPackPurchaseReward, "Quarnis.ChapterPackPurchaseReward", "Quarnis",
                     UniversalBundleRewardResolver);

bool ChapterPackPurchaseReward::ApplyReward(const std::shared_ptr<IAPOfferDefinition>& offer, StoreProduct* product) {
    if (!UniversalBundleRewardResolver::ApplyReward(offer, product)) return false;
    // Without an offer or a loaded save the time goes unrecorded, but the reward was granted, so
    // the result is still true.
    if (offer && SaveData::IsLoaded())
        SaveData::AppData()->SetConditionalOfferBoughtTimeStamp(offer->OfferID(), base::runtime::DateTime::Now());
    return true;
}

} // namespace quarnis
