#pragma once
// The stand-in for the platform's in-app purchase package: initialisation with a configuration and a
// store listener, the controller's purchases and confirmations, the restores. Every call is recorded
// in order (Calls()). Answers arrive in a later frame, when the store's object (made at the first
// initialisation, kept across scene loads) steps; a tick can also be run by hand.
//
// Each purchase gets a new transaction id and receipt. A transaction its listener answers pending is
// kept in the data folder's "store.pending.json" and delivered again after the next initialisation;
// one answered complete, or confirmed, is forgotten. A pending file that cannot be read is logged once
// and never written over.
//
// It is scripted by tests (SetScript) or by the data folder's "store.json", read at the first call
// after a world reset; every member optional:
//   {"initialize": "Succeeded" | "PurchasingUnavailable" | "NoProductsAvailable" | "AppNotKnown" | 7,
//    "disconnected": false,
//    "products": {"gems_small": {"title": "", "description": "", "price": 0.99, "priceText": "$0.99",
//                                "currency": "USD"}},
//    "purchase": {"end": "Bought" | "UserCancelled" | ... (a failure reason), "twice": false,
//                 "thread": false, "productID": ""},
//    "sheet": true}
// A file that cannot be read or holds bad data is logged once with its path and the place, and the
// defaults stay. With "sheet" (by default: when the game runs in a window) a purchase shows the store
// sheet (StoreSheet.h) and the player answers; cancel is the user-cancelled failure. Headless, the
// script answers.

#include "platform/sdk/store/ConfigurationBuilder.h"
#include "platform/sdk/store/StoreScript.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::sdk::store {

class IStoreListener;
class Product;
class StoreSheet;

class Store {
public:
    static constexpr const char* kScriptFileName = "store.json";
    static constexpr const char* kPendingFileName = "store.pending.json";
    static constexpr std::size_t kMaxDepth = 64;

    // ---- The package's calls (main thread) ----
    static void Initialize(IStoreListener* listener, const ConfigurationBuilder& builder);
    // The listener is forgotten (its owner goes away); its answers due are dropped.
    static void RemoveListener(const IStoreListener* listener);

    // In a window a purchase shows the store sheet unless the script says otherwise.
    static void SetWindowed(bool windowed);

    // ---- Scripting and reading (tests) ----
    static void SetScript(const StoreScript& script);
    static StoreScript Script();
    // False (and one error logged naming the source and the place) for bad data; the script stays.
    static bool LoadScript(std::string_view json, std::string_view sourceName);
    // "initialize", "purchase gems_small", "confirm T3", "restore apple", ... in order.
    static std::vector<std::string> Calls();
    static void ClearCalls();
    // The transaction ids kept pending, in the order they were kept.
    static std::vector<std::string> PendingTransactions();
    // The sheet on screen, or null.
    static StoreSheet* Sheet();
    // Delivers the answers that are due.
    static void Tick();

    // ---- Used by the controller and the extensions ----
    static void StartPurchase(const std::string& productID);
    static void Confirm(Product* product);
    static void Record(std::string call);
    // Runs at the next tick.
    static void Later(std::function<void()> deliver);
};

} // namespace platform::sdk::store
