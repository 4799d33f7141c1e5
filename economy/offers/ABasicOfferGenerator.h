#pragma once
// A generator of both kinds of offers: its real-money offers as designer data, its in-game-currency
// offers from the derived class.

#include "economy/offers/AOfferDefinition.h"
#include "economy/offers/AOfferGenerator.h"
#include "economy/offers/AVirtualCurrencyOfferDefinition.h"
#include "economy/offers/IAPOfferDefinition.h"
#include "economy/offers/IIAPOfferGenerator.h"
#include "economy/offers/IVirtualCurrencyOfferGenerator.h"

#include "economy/records/ICurrencyAmount.h"

#include <memory>
#include <string>
#include <vector>

namespace quarnis {

class ABasicOfferGenerator : public AOfferGenerator, public IIAPOfferGenerator, public IVirtualCurrencyOfferGenerator {
public:
    using OfferList = std::vector<std::shared_ptr<AOfferDefinition>>;

    IAPOfferList realCurrencyOffers;

    IAPOfferList RealCurrencyOffers() override { return realCurrencyOffers; }
    std::shared_ptr<IAPOfferDefinition> GetIAPOffer(const std::string& offerID) override;
    std::shared_ptr<AVirtualCurrencyOfferDefinition> GetVirtualCurrencyOffer(const std::string& offerID) override;
    // The real-money offer with the id, else the in-game-currency one.
    std::shared_ptr<AOfferDefinition> GetOffer(const std::string& offerID) override;
    // The closer of the closest in-game-currency offer and the closest real-money offer, in that order.
    std::shared_ptr<AOfferDefinition>
    GetClosestOfferForCurrency(const std::shared_ptr<ICurrencyAmount>& amount) override;
    using AOfferGenerator::GetClosestOfferForCurrency;
    // Appends every real-money offer, then every in-game-currency offer, whose reward in the amount's
    // currency is at least the amount (to a new list when none is given); none for a missing amount.
    std::shared_ptr<OfferList> GetOffersForCurrency(const std::shared_ptr<ICurrencyAmount>& amount,
                                                    std::shared_ptr<OfferList> destList);

    template <class V>
    void Fields(V& v) {
        AOfferGenerator::Fields(v);
        v("realCurrencyOffers", realCurrencyOffers);
    }

protected:
    ABasicOfferGenerator() = default;
};

} // namespace quarnis
