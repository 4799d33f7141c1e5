/*
 * Loads the product catalogue from its asset path and falls back to a new, empty instance.
 */
#include "platform/sdk/store/ProductCatalog.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

#include <exception>
#include <string>

namespace platform::sdk::store {

ENGINE_REGISTER_TYPE(ProductCatalog, "Platform.Store.ProductCatalog", "Platform.Store", engine::Asset);

std::shared_ptr<ProductCatalog> ProductCatalog::LoadDefaultCatalog() {
    try {
        if (std::shared_ptr<ProductCatalog> catalog = engine::Resources::Load<ProductCatalog>(kAssetPath))
            return catalog;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[Store] ") + kAssetPath + ": " + e.what() + "; the catalogue is empty");
    }
    // Reached both when the load gives null, which is not logged here, and after a caught
    // exception, so callers need no null check for a missing asset.
    return engine::Asset::CreateInstance<ProductCatalog>();
}

} // namespace platform::sdk::store
