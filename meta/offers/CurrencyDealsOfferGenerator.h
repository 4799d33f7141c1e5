#pragma once
// The generator of currency deals: designer packs that a remote pack list may replace. It is an
// in-game-currency generator that lists no offers: deals are found through GetDealsOffer, and they
// never serve as the offer for a missing currency.

#include "meta/offers/AShopDealsOfferGenerator.h"
#include "meta/offers/CurrencyDealsPack.h"

#include "economy/offers/AOfferDefinition.h"
#include "economy/offers/AVirtualCurrencyOfferDefinition.h"
#include "economy/offers/IVirtualCurrencyOfferGenerator.h"

#include "economy/records/ICurrencyAmount.h"

#include "persistence/remote/RemoteConfigValueUpdater.h"

#include <memory>
#include <string>
#include <vector>

namespace quarnis {

class CurrencyDealsOfferGenerator : public AShopDealsOfferGenerator, public IVirtualCurrencyOfferGenerator {
public:
    using CurrencyPackList = std::vector<std::shared_ptr<CurrencyDealsPack>>;

    CurrencyPackList packs;
    RemoteConfigValueUpdater packsRemoteUpdater;

    const CurrencyPackList& CurrencyPacks() const { return packs; }
    PackList Packs() const override { return PackList(packs.begin(), packs.end()); }
    // None: the closest-offer rule over no offers.
    std::shared_ptr<AOfferDefinition> GetClosestOfferForCurrency(const std::shared_ptr<ICurrencyAmount>&) override {
        return nullptr;
    }
    using AOfferGenerator::GetClosestOfferForCurrency;
    // An empty list.
    VirtualOfferList VirtualCurrencyOffers() override { return {}; }
    // None: the offer service asks every in-game-currency generator by id, and a deal is no such offer.
    std::shared_ptr<AVirtualCurrencyOfferDefinition> GetVirtualCurrencyOffer(const std::string&) override {
        return nullptr;
    }
    // Asks the binding for a list of packs; a failed, unreadable or empty answer keeps the packs, with
    // a warning naming the generator. Without a binding (a blank remote id) nothing is asked.
    void UpdateOffers() override;

    template <class V>
    void Fields(V& v) {
        AShopDealsOfferGenerator::Fields(v);
        v("packs", packs);
        v("packsRemoteUpdater", packsRemoteUpdater);
    }
};

} // namespace quarnis
