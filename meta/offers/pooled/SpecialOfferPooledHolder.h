/*
 * Ties an offer definition to the id under which saves and remote pools name it. The id is not
 * stored here but read from and written to the definition.
 */
#pragma once
// One offer of a pool, saved by its offer's id, with the holders an upgrade prefers.

#include "meta/offers/pooled/SpecialOfferDefinition.h"

#include "persistence/definitions/ASavedDefinition.h"

#include <memory>
#include <string>
#include <vector>

namespace quarnis {

class SpecialOfferPooledHolder : public ASavedDefinition {
public:
    std::shared_ptr<pooled::SpecialOfferDefinition> offerDefinition;
    std::vector<std::shared_ptr<SpecialOfferPooledHolder>> possibleHigherOffers;

    std::string SaveID() const override { return offerDefinition ? offerDefinition->OfferID() : std::string(); }
    void SetSaveID(const std::string& value) override {
        // A holder created just to carry an id has no definition yet, so one is made to keep it;
        // SaveID() then returns that id.
        if (!offerDefinition) offerDefinition = std::make_shared<pooled::SpecialOfferDefinition>();
        offerDefinition->SetOfferID(value);
    }

    template <class V>
    void Fields(V& v) {
        ASavedDefinition::Fields(v);
        v("offerDefinition", offerDefinition);
        v("possibleHigherOffers", possibleHigherOffers);
    }
};

} // namespace quarnis
