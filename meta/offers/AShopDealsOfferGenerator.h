#pragma once
// The base of the generators of shop deals: packs of deals, a deal found by offer id over every pack,
// and the rule by which a remote pack list replaces the designed one.

#include "meta/offers/AShopDealsDefinition.h"
#include "meta/offers/AShopDealsPack.h"

#include "economy/offers/AOfferDefinition.h"
#include "economy/offers/AOfferGenerator.h"

#include "persistence/remote/RemoteUpdateResolveResult.h"

#include <memory>
#include <string>
#include <vector>

namespace quarnis {

class AShopDealsOfferGenerator : public AOfferGenerator {
public:
    using PackList = std::vector<std::shared_ptr<AShopDealsPack>>;

    std::shared_ptr<AOfferDefinition> GetOffer(const std::string& offerID) override { return GetDealsOffer(offerID); }
    // The generator's packs, a new list on every call.
    virtual PackList Packs() const = 0;
    // The first deal with that offer id, packs in order and each pack's deals in order; none when none.
    std::shared_ptr<AShopDealsDefinition> GetDealsOffer(const std::string& offerID) const;

    template <class V>
    void Fields(V& v) {
        AOfferGenerator::Fields(v);
    }

protected:
    AShopDealsOfferGenerator() = default;

    // Replaces the packs with the remote list only when the update succeeded with at least one pack;
    // true when it replaced them.
    template <class T>
    static bool OfferPackUpdateFunction(std::vector<std::shared_ptr<T>>& packs,
                                        const std::vector<std::shared_ptr<T>>& remotePacks,
                                        RemoteUpdateResolveResult result) {
        if (result != RemoteUpdateResolveResult::Success || remotePacks.empty()) return false;
        packs = remotePacks;
        return true;
    }
};

} // namespace quarnis
