/*
 * Holds the one purchasing module and gathers the products a store is to be initialised with,
 * returning the builder so that calls can be chained.
 */
#include "platform/sdk/store/ConfigurationBuilder.h"

#include <algorithm>

namespace platform::sdk::store {

StandardPurchasingModule& StandardPurchasingModule::Instance() {
    static auto* module = new StandardPurchasingModule();
    return *module;
}

ConfigurationBuilder& ConfigurationBuilder::AddProduct(std::string id, ProductType type,
                                                       std::vector<StoreSpecificID> storeIDs,
                                                       std::vector<PayoutDefinition> payouts) {
    // Ids are compared exactly: adding "gems" twice keeps the first type, store ids and payouts,
    // and the second arguments are dropped.
    const bool known = std::any_of(_products.begin(), _products.end(),
                                   [&](const ProductDefinition& product) { return product.id == id; });
    if (!known) _products.push_back({std::move(id), type, std::move(storeIDs), std::move(payouts)});
    return *this;
}

} // namespace platform::sdk::store
