/*
 * Combines the id and reward handling of AOfferDefinition with a price, which a concrete offer
 * supplies through GetPrice.
 */
#pragma once
// The base of offers sold for an in-game currency.

#include "economy/offers/AOfferDefinition.h"
#include "economy/offers/IVirtualCurrencyOfferDefinition.h"

#include "economy/records/ICurrencyAmount.h"

#include <memory>
#include <string>

namespace quarnis {

class AVirtualCurrencyOfferDefinition : public AOfferDefinition, public IVirtualCurrencyOfferDefinition {
public:
    // Kept pure, so a derived class must define its price before it can be instantiated.
    std::shared_ptr<ICurrencyAmount> GetPrice() override = 0;

protected:
    AVirtualCurrencyOfferDefinition() = default;
    explicit AVirtualCurrencyOfferDefinition(std::string offerID) : AOfferDefinition(std::move(offerID)) {}
};

} // namespace quarnis
