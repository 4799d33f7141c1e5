#pragma once
// The offer generator of the timed chests: the designer's list of chest offers, found by offer id.

#include "meta/timedchests/TimedChestOfferDefinition.h"

#include "economy/offers/ABaseOfferGenerator.h"
#include "economy/offers/AOfferDefinition.h"

#include "economy/records/ICurrencyAmount.h"

#include <memory>
#include <string>
#include <vector>

namespace quarnis {

class ChestOfferGenerator : public ABaseOfferGenerator {
public:
    std::vector<std::shared_ptr<TimedChestOfferDefinition>> timedChestOffers;

    // The first chest offer of the list with that id, or none.
    std::shared_ptr<TimedChestOfferDefinition> GetChestOffer(const std::string& offerID) const;
    std::shared_ptr<AOfferDefinition> GetOffer(const std::string& offerID) override { return GetChestOffer(offerID); }
    // Chests sell no currency.
    std::shared_ptr<AOfferDefinition> GetClosestOfferForCurrency(const std::shared_ptr<ICurrencyAmount>&) override {
        return nullptr;
    }

    template <class V>
    void Fields(V& v) {
        ABaseOfferGenerator::Fields(v);
        v("timedChestOffers", timedChestOffers);
    }
};

} // namespace quarnis
