/*
 * Passes a completed store purchase on to the subscription service by product id.
 */
#include "meta/offers/subscriptions/SubscriptionPurchaseRewardResolver.h"

#include "meta/offers/subscriptions/SubscriptionManager.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(SubscriptionPurchaseRewardResolver, "Quarnis.SubscriptionPurchaseRewardResolver", "Quarnis",
                     APurchaseRewardResolver);

bool SubscriptionPurchaseRewardResolver::OnPurchaseComplete(StoreProduct* product) {
    SubscriptionManager* subscriptions = Service<SubscriptionManager>();
    if (subscriptions == nullptr || product == nullptr) return false;
    // The result is that of the definition lookup, so a product absent from the subscription list
    // is not reported as handled.
    return subscriptions->TryPurchaseSubscription(product->ID());
}

} // namespace quarnis
