#pragma once
// A rolled offer sold for an int currency amount. Copies share the price object. In JSON "Price" beside
// the offer's members.

#include "economy/offers/IVirtualCurrencyOfferInstance.h"
#include "economy/offers/OfferInstance.h"

#include "economy/records/CurrencyAmountInt.h"
#include "economy/records/IRewardInstance.h"

#include <memory>
#include <string>

namespace quarnis {

class VirtualCurrencyOfferInstance : public OfferInstance, public IVirtualCurrencyOfferInstance {
public:
    VirtualCurrencyOfferInstance() = default;
    VirtualCurrencyOfferInstance(std::string offerID, std::shared_ptr<IRewardInstance> rewardInstance,
                                 std::shared_ptr<CurrencyAmountInt> price)
        : OfferInstance(std::move(offerID), std::move(rewardInstance)), Price(std::move(price)) {}

    std::shared_ptr<CurrencyAmountInt> Price;

    std::shared_ptr<CurrencyAmountInt> GetPrice() override {
        if (!Price) Price = std::make_shared<CurrencyAmountInt>();
        return Price;
    }
    std::shared_ptr<IRewardInstance> GetCopy(bool deepCopy) const override;

    template <class V>
    void JsonMembers(V& v) {
        OfferInstance::JsonMembers(v);
        v("Price", Price);
    }
};

} // namespace quarnis
