/*
 * Keeps currency deals in designer order under their exact type and also offers them to the pack
 * base as general deals through Offers.
 */
#pragma once
// A pack of currency deals.

#include "meta/offers/AShopDealsPack.h"
#include "meta/offers/CurrencyDealDefinition.h"

#include <memory>
#include <string>
#include <vector>

namespace quarnis {

class CurrencyDealsPack : public AShopDealsPack {
public:
    using CurrencyDealList = std::vector<std::shared_ptr<CurrencyDealDefinition>>;

    static constexpr const char* UnnamedPackID = "Unnamed currency offer pack";

    CurrencyDealsPack() : AShopDealsPack(UnnamedPackID) {}
    explicit CurrencyDealsPack(std::string packID) : AShopDealsPack(std::move(packID)) {}

    CurrencyDealList offerDefinitions;

    const CurrencyDealList& CurrencyDealDefinitions() const { return offerDefinitions; }
    // Builds a new list on each call, so adding or removing entries there leaves the pack
    // unchanged, while the deals themselves stay shared.
    DealList Offers() const override { return DealList(offerDefinitions.begin(), offerDefinitions.end()); }

    template <class V>
    void Fields(V& v) {
        AShopDealsPack::Fields(v);
        v("offerDefinitions", offerDefinitions);
    }
    template <class V>
    void JsonMembers(V& v) {
        AShopDealsPack::JsonMembers(v);
        // The string is the member's key in JSON, so renaming it would stop existing pack data
        // from matching.
        v("offerDefinitions", offerDefinitions);
    }
};

} // namespace quarnis
