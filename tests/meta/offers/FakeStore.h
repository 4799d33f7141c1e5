/*
 * Answers product lookups from a map that Add fills and GetProduct reads, so price and currency
 * logic can be tested without a real store. The rest of the interface gives fixed answers: the
 * service counts as initialized from the start, no purchase begins, nothing is restored or
 * pending, and the texts are empty.
 */
#pragma once
// A purchasing service that knows the products it was given (with their price and ISO currency code)
// and nothing else; purchases are not run.

#include "services/purchasing/IPurchasingManager.h"

#include "platform/sdk/store/Product.h"
#include "platform/sdk/store/StoreTypes.h"

#include <map>
#include <memory>
#include <string>

namespace quarnis::test {

class FakeStore : public IPurchasingManager {
public:
    void Add(const std::string& id, double price, const std::string& isoCode) {
        platform::sdk::store::ProductDefinition definition;
        definition.id = id;
        platform::sdk::store::ProductMetadata metadata;
        metadata.localizedPrice = price;
        metadata.isoCurrencyCode = isoCode;
        // Adding an id a second time replaces its product and destroys the old one, so a pointer
        // taken earlier from GetProduct no longer holds.
        _products.insert_or_assign(id, std::make_unique<StoreProduct>(definition, metadata));
    }

    bool Initialized() const override { return true; }
    base::signals::Signal<>& OnStateChange() override { return _state; }
    // The interface returns a reference, so the empty ID has to live in a member and not in a
    // temporary.
    const std::string& CurrentPurchaseID() const override { return _none; }
    ResultSignal& OnPurchaseResult() override { return _result; }
    void InitializePurchasing() override {}
    // The store keeps ownership of the product; an id that was not added gives null.
    StoreProduct* GetProduct(const std::string& productID) override {
        const auto it = _products.find(productID);
        return it != _products.end() ? it->second.get() : nullptr;
    }
    bool InitiatePurchase(const std::string&) override { return false; }
    bool RestoringTransactions() const override { return false; }
    void RestoreTransactions() override {}
    int TryToApplyPendingPurchases() override { return 0; }
    std::string UnavailableTitle() const override { return {}; }
    std::string UnavailableDescription() const override { return {}; }
    std::string UnavailablePrice() const override { return {}; }
    std::string MissingProductTitle() const override { return {}; }
    std::string MissingProductDescription() const override { return {}; }
    std::string MissingProductPrice() const override { return {}; }

private:
    std::map<std::string, std::unique_ptr<StoreProduct>> _products;
    base::signals::Signal<> _state;
    ResultSignal _result;
    std::string _none;
};

} // namespace quarnis::test
