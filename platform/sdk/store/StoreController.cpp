#include "platform/sdk/store/StoreController.h"

#include "platform/sdk/store/Store.h"

namespace platform::sdk::store {

Product* StoreController::WithID(const std::string& id) const {
    for (const auto& product : _products)
        if (product->ID() == id) return product.get();
    return nullptr;
}

void StoreController::InitiatePurchase(const std::string& productID) { Store::StartPurchase(productID); }

void StoreController::ConfirmPendingPurchase(Product* product) { Store::Confirm(product); }

} // namespace platform::sdk::store
