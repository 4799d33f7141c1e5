/*
 * Keeps free deals in designer order under their exact type, which lets the generator collect them
 * directly, and presents them to the pack base as general deals through Offers.
 */
#pragma once
// A pack of free deals.

#include "meta/offers/AShopDealsPack.h"
#include "meta/offers/FreeDealDefinition.h"

#include <memory>
#include <string>
#include <vector>

namespace quarnis {

class FreeDealsPack : public AShopDealsPack {
public:
    using FreeDealList = std::vector<std::shared_ptr<FreeDealDefinition>>;

    static constexpr const char* UnnamedPackID = "Unnamed free offer pack";

    FreeDealsPack() : AShopDealsPack(UnnamedPackID) {}
    explicit FreeDealsPack(std::string packID) : AShopDealsPack(std::move(packID)) {}

    FreeDealList offerDefinitions;

    const FreeDealList& FreeDealDefinitions() const { return offerDefinitions; }
    // A fresh list of the same shared deals: changing the list does not alter the pack, but
    // changing a deal does.
    DealList Offers() const override { return DealList(offerDefinitions.begin(), offerDefinitions.end()); }

    template <class V>
    void Fields(V& v) {
        AShopDealsPack::Fields(v);
        v("offerDefinitions", offerDefinitions);
    }
    // Base members are visited before the pack's own, and the string is the key that pack data in
    // JSON must use.
    template <class V>
    void JsonMembers(V& v) {
        AShopDealsPack::JsonMembers(v);
        v("offerDefinitions", offerDefinitions);
    }
};

} // namespace quarnis
