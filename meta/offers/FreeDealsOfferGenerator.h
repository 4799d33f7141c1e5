#pragma once
// The generator of free deals: designer packs that a remote pack list may replace, and the closest
// free deal for a missing currency over every pack.

#include "meta/offers/AShopDealsOfferGenerator.h"
#include "meta/offers/FreeDealsPack.h"

#include "economy/offers/AOfferDefinition.h"

#include "economy/records/ICurrencyAmount.h"

#include "persistence/remote/RemoteConfigValueUpdater.h"

#include <memory>
#include <vector>

namespace quarnis {

class FreeDealsOfferGenerator : public AShopDealsOfferGenerator {
public:
    using FreePackList = std::vector<std::shared_ptr<FreeDealsPack>>;

    FreePackList packs;
    RemoteConfigValueUpdater packsRemoteUpdater;

    const FreePackList& FreePacks() const { return packs; }
    PackList Packs() const override { return PackList(packs.begin(), packs.end()); }
    // Every free deal of every pack, packs in order, then deals in order.
    std::shared_ptr<AOfferDefinition>
    GetClosestOfferForCurrency(const std::shared_ptr<ICurrencyAmount>& amount) override;
    using AOfferGenerator::GetClosestOfferForCurrency;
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

// The free deals of the daily deals and of the advertising corner: types of their own, so that the
// offer service hands each deals service its own generator.
class FreeDailyDealsOfferGenerator : public FreeDealsOfferGenerator {
public:
    template <class V>
    void Fields(V& v) {
        FreeDealsOfferGenerator::Fields(v);
    }
};

class FreeAdvertisingDealsOfferGenerator : public FreeDealsOfferGenerator {
public:
    template <class V>
    void Fields(V& v) {
        FreeDealsOfferGenerator::Fields(v);
    }
};

} // namespace quarnis
