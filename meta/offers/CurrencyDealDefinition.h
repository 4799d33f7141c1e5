#pragma once
// A deal bought with coins or gems: a coin price and a gem price (an amount below 1 means none), of
// which the deal draw makes one the current price. Each switch makes a new amount, so instances made
// before keep theirs.

#include "meta/offers/AShopDealsDefinition.h"

#include "economy/offers/IVirtualCurrencyOfferDefinition.h"

#include "economy/records/CurrencyAmountInt.h"
#include "economy/records/ICurrencyAmount.h"

#include <memory>
#include <string>

namespace quarnis {

class CurrencyDealDefinition : public AShopDealsDefinition, public IVirtualCurrencyOfferDefinition {
public:
    static constexpr const char* UnnamedOfferID = "Unnamed Offer";

    CurrencyDealDefinition() : AShopDealsDefinition(UnnamedOfferID) {}
    explicit CurrencyDealDefinition(std::string offerID) : AShopDealsDefinition(std::move(offerID)) {}

    int coinPrice = 0;
    int gemPrice = 0;

    bool HasCoinPrice() const { return coinPrice > 0; }
    bool HasGemPrice() const { return gemPrice > 0; }
    // An empty amount of no currency.
    void SetFree();
    // The gem price in the currency saved as Diamond.
    void SetGemPrice();
    // The coin price in the currency saved as Gold.
    void SetCoinPrice();
    // None while the deal was never priced.
    std::shared_ptr<ICurrencyAmount> GetPrice() override { return _currentPrice; }

    template <class V>
    void Fields(V& v) {
        AShopDealsDefinition::Fields(v);
        v("coinPrice", coinPrice);
        v("gemPrice", gemPrice);
    }
    template <class V>
    void JsonMembers(V& v) {
        AShopDealsDefinition::JsonMembers(v);
        v("coinPrice", coinPrice);
        v("gemPrice", gemPrice);
    }
};

} // namespace quarnis
