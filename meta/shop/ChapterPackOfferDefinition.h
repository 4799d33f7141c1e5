#pragma once
// A real-money pack tied to a chapter (a world of the game), sold while its condition holds; every
// purchase time is kept in the app save under its offer id.

#include "economy/offers/IAPOfferDefinition.h"

#include "runs/worlds/GameWorld.h"

#include "persistence/conditions/ICondition.h"
#include "persistence/localisation/LocalizedTermSelector.h"

#include "base/runtime/DateTime.h"

#include <memory>
#include <string>

namespace quarnis {

class ChapterPackOfferDefinition : public IAPOfferDefinition {
public:
    ChapterPackOfferDefinition() = default;
    explicit ChapterPackOfferDefinition(std::string offerID) : IAPOfferDefinition(std::move(offerID), nullptr) {}

    std::shared_ptr<GameWorld> chapter;
    LocalizedTermSelector offerNameLocalized;
    LocalizedTermSelector offerDescriptionLocalized;
    std::shared_ptr<ICondition> availabilityCondition;

    // The translations with the parameter ChapterName set to ChapterNameLocalized.
    std::string OfferNameLocalized() const;
    std::string OfferDescriptionLocalized() const;
    // The chapter's translated name; "Undefined" without a chapter.
    std::string ChapterNameLocalized() const;
    // True without a condition.
    bool CheckAvailability() const { return !availabilityCondition || availabilityCondition->Evaluate(); }
    // The latest purchase time of this offer id; false with the minimum time when never bought or
    // while the save is not loaded.
    bool TryGetLastBoughtTimeStamp(base::runtime::DateTime& time) const;

    template <class V>
    void Fields(V& v) {
        IAPOfferDefinition::Fields(v);
        Members(v);
    }
    template <class V>
    void JsonMembers(V& v) {
        IAPOfferDefinition::JsonMembers(v);
        Members(v);
    }

private:
    template <class V>
    void Members(V& v) {
        v("chapter", chapter);
        v("offerNameLocalized", offerNameLocalized);
        v("offerDescriptionLocalized", offerDescriptionLocalized);
        v("availabilityCondition", availabilityCondition);
    }
};

} // namespace quarnis
