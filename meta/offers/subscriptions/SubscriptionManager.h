#pragma once
// Subscriptions: a bought subscription is active until its expiry, the local now of the purchase plus
// its duration (a purchase does not add what was left). Expiries live in the app save; every change is
// signalled.

#include "meta/offers/subscriptions/SubscriptionDefinition.h"
#include "meta/offers/subscriptions/SubscriptionDefinitions.h"

#include "core/data/UDateTime.h"
#include "core/services/AServiceManager.h"

#include "base/runtime/DateTime.h"
#include "base/signals/Signal.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace quarnis {

class SubscriptionManager : public AServiceManager<SubscriptionManager> {
public:
    using Expirations = std::map<std::string, Vanto::DataStructures::UDateTime>;

    std::shared_ptr<SubscriptionDefinitions> subscriptionDefinitions;
    base::signals::Signal<std::string, base::runtime::DateTime> SubscriptionExpirationChanged;

    // A copy of the saved expiries; none before the saves are loaded.
    std::optional<Expirations> SubscriptionExpirations() const;
    bool IsSubscriptionActive(const std::string& productID, const base::runtime::DateTime& time) const;
    // At the timer service's local now.
    bool IsSubscriptionCurrentlyActive(const std::string& productID) const;
    bool TryGetSubscriptionDefinition(const std::string& productID, const SubscriptionDefinition*& definition) const;
    // False without a definition for the product.
    bool TryPurchaseSubscription(const std::string& productID);
    void SetSubscription(const std::string& productID, const base::runtime::DateTime& expirationDate);

    template <class V>
    void Fields(V& v) {
        AServiceManager<SubscriptionManager>::Fields(v);
        v("subscriptionDefinitions", subscriptionDefinitions);
    }
};

} // namespace quarnis
