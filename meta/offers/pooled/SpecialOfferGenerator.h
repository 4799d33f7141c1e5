#pragma once
// Lists the pooled offers for the offer service, so that a bought pooled product is resolved like any
// other real-money offer.

#include "meta/offers/pooled/SpecialOfferDefinition.h"
#include "meta/offers/pooled/SpecialOfferPooledHolder.h"

#include "economy/offers/AIAPOfferGenerator.h"

#include <memory>
#include <string>
#include <vector>

namespace quarnis {

class SpecialOfferGenerator : public AIAPOfferGenerator {
public:
    std::vector<std::shared_ptr<SpecialOfferPooledHolder>> offerHolders;

    // The holders' offers, in holder order.
    IAPOfferList RealCurrencyOffers() override;
    // The first holder whose offer has that id; none without one.
    std::shared_ptr<SpecialOfferPooledHolder> GetSpecialOfferHolder(const std::string& id) const;
    std::shared_ptr<pooled::SpecialOfferDefinition> GetSpecialOffer(const std::string& id) const;

    template <class V>
    void Fields(V& v) {
        AIAPOfferGenerator::Fields(v);
        v("offerHolders", offerHolders);
    }
};

} // namespace quarnis
