#pragma once
// The store's controller after a successful initialisation: its products (looked up by id), starting a
// purchase, and confirming one that was answered pending.

#include "platform/sdk/store/Product.h"

#include <memory>
#include <string>
#include <vector>

namespace platform::sdk::store {

class StoreController {
public:
    explicit StoreController(std::vector<std::unique_ptr<Product>> products) : _products(std::move(products)) {}

    const std::vector<std::unique_ptr<Product>>& Products() const { return _products; }
    // None for an id the store does not sell.
    Product* WithID(const std::string& id) const;
    // The store answers later: a completion or a failure.
    void InitiatePurchase(const std::string& productID);
    // Forgets the product's pending transaction; nothing for one that is not pending.
    void ConfirmPendingPurchase(Product* product);

private:
    std::vector<std::unique_ptr<Product>> _products;
};

} // namespace platform::sdk::store
