#pragma once
// The game's offer sold for an int currency amount, with a description term and a sprite of its own
// that exchange buttons and the shop's content displays show in place of the reward's icon.

#include "economy/offers/VirtualCurrencyOfferDefinition.h"

#include "economy/records/CurrencyAmountInt.h"
#include "economy/records/IRewardDefinition.h"

#include "engine/render/Sprite.h"

#include <memory>
#include <string>

namespace quarnis {

class CurrencyDoubleRewardDefinition;
class CurrencyIntRewardDefinition;

class QNVirtualCurrencyOfferDefinition : public VirtualCurrencyOfferDefinition {
public:
    QNVirtualCurrencyOfferDefinition() = default;
    QNVirtualCurrencyOfferDefinition(std::string offerID, std::shared_ptr<CurrencyAmountInt> price,
                                     std::shared_ptr<IRewardDefinition> rewardDefinition)
        : VirtualCurrencyOfferDefinition(std::move(offerID), std::move(price), std::move(rewardDefinition)) {}
    QNVirtualCurrencyOfferDefinition(std::string offerID, std::shared_ptr<CurrencyAmountInt> price,
                                     std::shared_ptr<CurrencyIntRewardDefinition> rewardDefinition);
    QNVirtualCurrencyOfferDefinition(std::string offerID, std::shared_ptr<CurrencyAmountInt> price,
                                     std::shared_ptr<CurrencyDoubleRewardDefinition> rewardDefinition);

    std::string DescriptionTerm;
    std::shared_ptr<engine::Sprite> OfferSprite;

    const std::shared_ptr<engine::Sprite>& GetOfferSprite() const { return OfferSprite; }
    // The term's translation in the current language.
    std::string GetTranslatedDescription() const;

    template <class V>
    void Fields(V& v) {
        VirtualCurrencyOfferDefinition::Fields(v);
        v("DescriptionTerm", DescriptionTerm);
        v("OfferSprite", OfferSprite);
    }
    template <class V>
    void JsonMembers(V& v) {
        VirtualCurrencyOfferDefinition::JsonMembers(v);
        v("DescriptionTerm", DescriptionTerm);
    }
};

} // namespace quarnis
