#pragma once
// The store stand-in's own vocabulary: product kinds, the reasons a purchase or the initialisation
// fails, what a listener answers for a completed purchase, and what a catalogue product is made of.

#include <string>
#include <vector>

namespace platform::sdk::store {

enum class ProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

// In the package's order.
enum class PurchaseFailureReason {
    PurchasingUnavailable = 0,
    ExistingPurchasePending = 1,
    ProductUnavailable = 2,
    SignatureInvalid = 3,
    UserCancelled = 4,
    PaymentDeclined = 5,
    DuplicateTransaction = 6,
    Unknown = 7,
};
// "PurchasingUnavailable", ... "Unknown"; "Unknown" for a value outside the list.
const char* PurchaseFailureReasonName(PurchaseFailureReason reason);

// A value outside these three can arrive (a newer package); listeners decide what it means.
enum class InitializationFailureReason { PurchasingUnavailable = 0, NoProductsAvailable = 1, AppNotKnown = 2 };

enum class PurchaseProcessingResult { Complete = 0, Pending = 1 };

enum class FakeStoreUIMode { Default = 0, StandardUser = 1, DeveloperUser = 2 };

// A product's id in one store.
struct StoreSpecificID {
    std::string id;
    std::string store;

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("store", store);
    }
};

struct PayoutDefinition {
    std::string type;
    std::string subtype;
    double quantity = 0.0;
    std::string data;

    template <class V>
    void Fields(V& v) {
        v("type", type);
        v("subtype", subtype);
        v("quantity", quantity);
        v("data", data);
    }
};

// A product as the configuration builder holds it.
struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
    std::vector<StoreSpecificID> storeIDs;
    std::vector<PayoutDefinition> payouts;
};

struct ProductMetadata {
    std::string localizedTitle;
    std::string localizedDescription;
    std::string localizedPriceString;
    double localizedPrice = 0.0;
    std::string isoCurrencyCode;
};

} // namespace platform::sdk::store
