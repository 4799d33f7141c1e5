#pragma once
// The base of deal packs: a weighted, optionally conditional group of deals that the deal draw picks
// from.

#include "meta/offers/AShopDealsDefinition.h"
#include "meta/offers/DealWeighting.h"

#include "persistence/conditions/ICondition.h"

#include <memory>
#include <string>
#include <vector>

namespace quarnis {

class AShopDealsPack {
public:
    using DealList = std::vector<std::shared_ptr<AShopDealsDefinition>>;

    virtual ~AShopDealsPack() = default;

    std::string offerPackID;
    float baseWeight = 1.0f;
    DealWeighting::ModifierList weightModifiers;
    std::shared_ptr<ICondition> availabilityCondition;

    // The pack's deals, a new list on every call.
    virtual DealList Offers() const = 0;
    const std::string& OfferPackID() const { return offerPackID; }
    bool CheckAvailability() const { return DealWeighting::IsAvailable(availabilityCondition); }
    float CalculateWeight() const { return DealWeighting::Weigh(baseWeight, weightModifiers); }

    template <class V>
    void Fields(V& v) {
        v("offerPackID", offerPackID);
        v("baseWeight", baseWeight);
        v("weightModifiers", weightModifiers);
        v("availabilityCondition", availabilityCondition);
    }
    template <class V>
    void JsonMembers(V& v) {
        Fields(v);
    }

protected:
    AShopDealsPack() = default;
    explicit AShopDealsPack(std::string packID) : offerPackID(std::move(packID)) {}
};

} // namespace quarnis
