/*
 * Turns purchases into expiry dates and answers whether a subscription still runs. A purchase
 * looks up the definition, adds its duration to the local now and passes the date to
 * SetSubscription, which saves and signals it. Activity is not stored as a flag but worked out
 * from the saved expiry at each query.
 */
#include "meta/offers/subscriptions/SubscriptionManager.h"

#include "economy/timers/ITimerManager.h"

#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/SaveData.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(SubscriptionManager, "Quarnis.SubscriptionManager", "Quarnis", engine::ScriptBehaviour);

namespace {

// Purchases and activity checks share this clock, so an expiry is compared with the kind of time
// it was made from. The system clock stands in while there is no timer service.
base::runtime::DateTime LocalNow() {
    ITimerManager* timers = Service<ITimerManager>();
    return timers != nullptr ? timers->GetCurrentLocalDateTime() : base::runtime::DateTime::Now();
}

} // namespace

std::optional<SubscriptionManager::Expirations> SubscriptionManager::SubscriptionExpirations() const {
    if (!SaveData::IsLoaded()) return std::nullopt;
    return SaveData::AppData()->SubscriptionExpirationsLookUp();
}

bool SubscriptionManager::IsSubscriptionActive(const std::string& productID,
                                               const base::runtime::DateTime& time) const {
    if (!SaveData::IsLoaded()) return false;
    base::runtime::DateTime expiry;
    // The expiry itself is excluded: one set to 12:00:00 is active at 11:59:59 and no longer at
    // 12:00:00.
    return SaveData::AppData()->TryGetSubscriptionExpiration(productID, expiry) && time < expiry;
}

bool SubscriptionManager::IsSubscriptionCurrentlyActive(const std::string& productID) const {
    return IsSubscriptionActive(productID, LocalNow());
}

bool SubscriptionManager::TryGetSubscriptionDefinition(const std::string& productID,
                                                       const SubscriptionDefinition*& definition) const {
    definition = nullptr;
    if (!subscriptionDefinitions) return false;
    for (const SubscriptionDefinition& entry : subscriptionDefinitions->Definitions()) {
        if (entry.Product() == productID) {
            // Points into the definitions asset, so use it at once and do not store it.
            definition = &entry;
            return true;
        }
    }
    return false;
}

bool SubscriptionManager::TryPurchaseSubscription(const std::string& productID) {
    const SubscriptionDefinition* definition = nullptr;
    if (!TryGetSubscriptionDefinition(productID, definition)) return false;
    // Buying a 30-day product with 10 days left gives an expiry 30 days from now, not 40.
    SetSubscription(productID, LocalNow() + definition->Duration());
    return true;
}

void SubscriptionManager::SetSubscription(const std::string& productID, const base::runtime::DateTime& expirationDate) {
    if (SaveData::IsLoaded()) SaveData::AppData()->SetSubscriptionExpiration(productID, expirationDate);
    // Sent after the save is written, so a listener that asks the manager reads the new expiry.
    SubscriptionExpirationChanged.Dispatch(productID, expirationDate);
}

} // namespace quarnis
