#pragma once
// How the store stand-in behaves (see Store.h): how the initialisation ends, each product's texts and
// price, how a purchase ends, and how its completion is delivered.

#include "platform/sdk/store/StoreTypes.h"

#include <map>
#include <optional>
#include <string>

namespace platform::sdk::store {

struct ProductScript {
    std::string title;
    std::string description;
    double price = 0.99;
    std::string priceText = "$0.99";
    std::string currency = "USD";
};

struct StoreScript {
    // None: the initialisation succeeds. Otherwise the raw reason it fails with (a value outside the
    // package's list is allowed, as a newer package could send one).
    std::optional<int> initializationFailure;
    // The Google Play service reports itself disconnected at initialisation (before its end).
    bool disconnected = false;
    // A product not listed gets its id as title and the default price.
    std::map<std::string, ProductScript> products;
    // None: bought. Otherwise the reason the purchase fails.
    std::optional<PurchaseFailureReason> purchaseFailure;
    // The completion is delivered a second time, with the same transaction.
    bool deliverTwice = false;
    // The completion is delivered on a thread of its own (started and joined at once).
    bool thread = false;
    // Not empty: the completion names this product instead of the one bought.
    std::string deliverAs;
    // A purchase shows the store sheet and the player answers; otherwise the script does. None: the
    // sheet shows when the game runs in a window (Store::SetWindowed).
    std::optional<bool> sheet;
};

} // namespace platform::sdk::store
