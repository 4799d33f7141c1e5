#pragma once
// The offer generator of the timed chests: the designer's list of chest offers, found by offer id, and
// seen by the offer service as its in-game-currency offers.

#include "meta/timedchests/TimedChestOfferDefinition.h"

#include "economy/offers/ABaseOfferGenerator.h"
#include "economy/offers/AOfferDefinition.h"
#include "economy/offers/AVirtualCurrencyOfferDefinition.h"
#include "economy/offers/IVirtualCurrencyOfferGenerator.h"

#include "economy/records/ICurrencyAmount.h"

#include <memory>
#include <string>
#include <vector>

namespace quarnis {

class ChestOfferGenerator : public ABaseOfferGenerator, public IVirtualCurrencyOfferGenerator {
public:
    using ChestOfferList = std::vector<std::shared_ptr<TimedChestOfferDefinition>>;

    ChestOfferList chestOffers;

    const ChestOfferList& ChestOffers() const { return chestOffers; }
    // A new list of the same offers on every call.
    VirtualOfferList VirtualCurrencyOffers() override {
        return VirtualOfferList(chestOffers.begin(), chestOffers.end());
    }
    std::shared_ptr<AVirtualCurrencyOfferDefinition> GetVirtualCurrencyOffer(const std::string& offerID) override {
        return GetChestOffer(offerID);
    }

    // The first chest offer of the list with that id (ordinal), or none.
    std::shared_ptr<TimedChestOfferDefinition> GetChestOffer(const std::string& offerID) const;
    std::shared_ptr<AOfferDefinition> GetOffer(const std::string& offerID) override { return GetChestOffer(offerID); }
    // Chests sell no currency.
    std::shared_ptr<AOfferDefinition> GetClosestOfferForCurrency(const std::shared_ptr<ICurrencyAmount>&) override {
        return nullptr;
    }

    template <class V>
    void Fields(V& v) {
        ABaseOfferGenerator::Fields(v);
        v("chestOffers", chestOffers);
    }
};

} // namespace quarnis
