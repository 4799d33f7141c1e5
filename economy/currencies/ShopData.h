#pragma once
// One shop bundle: what it costs (a currency and an amount) and what it gives. The designer writes
// plain amounts; code reads them as scrambled numbers.

#include "economy/currencies/CurrencyDefinitionInt.h"

#include "core/data/SInt.h"

#include <memory>
#include <string>

namespace quarnis {

struct ShopData {
    using SInt = Vanto::DataStructures::Protected::SInt;

    std::string Id;
    std::shared_ptr<CurrencyDefinitionInt> ShopPriceID;
    std::shared_ptr<CurrencyDefinitionInt> ShopContentID;

    SInt ShopPrice() const { return SInt(_shopPrice); }
    void SetShopPrice(SInt value) { _shopPrice = value.Value(); }
    SInt ShopContent() const { return SInt(_shopContent); }
    void SetShopContent(SInt value) { _shopContent = value.Value(); }

    template <class V>
    void Fields(V& v) {
        v("Id", Id);
        v("ShopPriceID", ShopPriceID);
        v("ShopPrice", _shopPrice);
        v("ShopContentID", ShopContentID);
        v("ShopContent", _shopContent);
    }

private:
    int _shopPrice = 0;
    int _shopContent = 0;
};

} // namespace quarnis
