#pragma once
// The shop's bundle table, looked up by bundle id.

#include "economy/currencies/ShopData.h"

#include "engine/assets/Asset.h"

#include <string>
#include <vector>

namespace quarnis {

class ShopBundleDefinitions : public engine::Asset {
public:
    std::vector<ShopData> ShopDefinitions;

    // The first bundle with that id, or none.
    const ShopData* GetShopBundleDefinition(const std::string& id) const {
        for (const ShopData& bundle : ShopDefinitions)
            if (bundle.Id == id) return &bundle;
        return nullptr;
    }

    template <class V>
    void Fields(V& v) {
        v("ShopDefinitions", ShopDefinitions);
    }
};

} // namespace quarnis
