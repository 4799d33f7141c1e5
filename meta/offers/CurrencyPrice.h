#pragma once
// A universal price paid with an amount of a currency. In JSON "price", under the type name "CrcPrice".

#include "economy/records/CurrencyAmountInt.h"

#include "services/records/IUniversalPrice.h"
#include "services/records/UniversalPriceType.h"

#include <memory>
#include <string>

namespace quarnis {

class CurrencyPrice : public IUniversalPrice {
public:
    CurrencyPrice() = default;
    explicit CurrencyPrice(std::shared_ptr<CurrencyAmountInt> amount) : price(std::move(amount)) {}

    std::shared_ptr<CurrencyAmountInt> price;

    const std::shared_ptr<CurrencyAmountInt>& Price() const { return price; }
    // The name of the price's currency asset; empty without a price or currency.
    std::string GetTypeString() const override;
    UniversalPriceType PricingType() const override { return UniversalPriceType::Currency; }

    template <class V>
    void Fields(V& v) {
        v("price", price);
    }
    template <class V>
    void JsonMembers(V& v) {
        v("price", price);
    }
};

} // namespace quarnis
