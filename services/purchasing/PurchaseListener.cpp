/*
 * Looks up the entry for a product id and passes each purchase event to that entry's resolver. The
 * resolver's answer to a completion decides the result: true runs ProductClaimed, which subclasses
 * extend, and yields Complete.
 */
#include "services/purchasing/PurchaseListener.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(PurchaseListener, "Quarnis.PurchaseListener", "Quarnis", APurchaseListener);

// Searches in list order, so a second entry with the same id is never reached. The returned
// pointer goes into PurchaseDefinitions and holds only until that vector changes.
const RewardForPurchase* PurchaseListener::Entry(const std::string& id) const {
    for (const RewardForPurchase& entry : PurchaseDefinitions)
        if (entry.ProductID.ID == id) return &entry;
    return nullptr;
}

void PurchaseListener::OnPurchaseInitiated(const std::string& productID) {
    const RewardForPurchase* entry = Entry(productID);
    if (entry != nullptr && entry->rewardResolver) entry->rewardResolver->OnPurchaseInitiated(productID);
}

platform::sdk::store::PurchaseProcessingResult PurchaseListener::ProcessPurchase(StoreProduct* product) {
    const RewardForPurchase* entry = product != nullptr ? Entry(product->ID()) : nullptr;
    if (entry != nullptr && entry->rewardResolver && entry->rewardResolver->OnPurchaseComplete(product)) {
        // A copy: a claimed handler may change the entries.
        const RewardForPurchase claimed = *entry;
        ProductClaimed(product, claimed);
        return platform::sdk::store::PurchaseProcessingResult::Complete;
    }
    // Reached for a null product, an id without an entry, an entry without a resolver, or a
    // resolver that returned false; the claimed event is not raised then.
    return platform::sdk::store::PurchaseProcessingResult::Pending;
}

void PurchaseListener::OnPurchaseFailed(StoreProduct* product, PurchaseFailureReason) {
    const RewardForPurchase* entry = product != nullptr ? Entry(product->ID()) : nullptr;
    if (entry != nullptr && entry->rewardResolver) entry->rewardResolver->OnPurchaseFailed(product);
}

void PurchaseListener::ProductClaimed(StoreProduct* product, const RewardForPurchase& purchaseReward) {
    if (!OnProductClaimedEvent.Empty()) OnProductClaimedEvent.Invoke(product, purchaseReward);
}

} // namespace quarnis
