#pragma once
// The default product catalogue, an asset ("IAPProductCatalog" under the assets root): the products
// the game sells, each with its kind, store-specific ids and payouts. A product without an id is not
// valid and is not offered to the store.

#include "platform/sdk/store/StoreTypes.h"

#include "engine/assets/Asset.h"

#include <memory>
#include <string>
#include <vector>

namespace platform::sdk::store {

struct CatalogProduct {
    std::string id;
    ProductType type = ProductType::Consumable;
    std::vector<StoreSpecificID> storeIDs;
    std::vector<PayoutDefinition> payouts;

    bool IsValid() const { return !id.empty(); }

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("type", type);
        v("storeIDs", storeIDs);
        v("payouts", payouts);
    }
};

class ProductCatalog : public engine::Asset {
public:
    static constexpr const char* kAssetPath = "IAPProductCatalog";

    // The asset, or an empty catalogue when there is none or it cannot be read (logged once, naming
    // the path and the fault).
    static std::shared_ptr<ProductCatalog> LoadDefaultCatalog();

    std::vector<CatalogProduct> allProducts;

    template <class V>
    void Fields(V& v) {
        v("allProducts", allProducts);
    }
};

} // namespace platform::sdk::store
