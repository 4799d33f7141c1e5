/*
 * Turns a chest offer into an offer instance by pairing a rolled reward with a currency price. The
 * reward comes from the chest's table under the tier last stored by SetCurrentTier, so that call
 * has to come before CreateOfferInstance; until then the empty tier id is looked up.
 */
#include "meta/timedchests/TimedChestOfferDefinition.h"

#include "economy/offers/VirtualCurrencyOfferInstance.h"

#include "economy/records/IRewardInstance.h"

#include "engine/core/Log.h"

#include <stdexcept>

namespace quarnis {

const std::shared_ptr<CurrencyAmountInt>& TimedChestOfferDefinition::TypedPrice() {
    // The made amount is kept in Price, so later calls return the same object.
    if (!Price) Price = std::make_shared<CurrencyAmountInt>();
    return Price;
}

void TimedChestOfferDefinition::SetRewardDefinition(std::shared_ptr<IRewardDefinition>) {
    throw std::logic_error("A timed chest offer's reward definition cannot be set: not implemented");
}

std::shared_ptr<IRewardDefinition> TimedChestOfferDefinition::GetRewardByTier(const std::string& tier) const {
    // Callers see the same null for an unset chest, an unset table and a tier the table lacks.
    if (!ChestDefinition || !ChestDefinition->ChestDropDefinition) return nullptr;
    return ChestDefinition->ChestDropDefinition->GetRewardDefinition(tier);
}

std::shared_ptr<IOfferInstance> TimedChestOfferDefinition::CreateOfferInstance(bool noConditionalCheck) {
    const std::shared_ptr<IRewardDefinition> reward = RewardDefinition();
    if (!reward)
        engine::Log::Error("[TimedChestOfferDefinition] The chest " +
                           (ChestDefinition ? ChestDefinition->Name() : std::string("of offer '" + _offerID + "'")) +
                           " has no reward for the tier '" + _currentTier + "'");
    // The instance is made even without a reward, so the caller must check the reward and not just
    // the offer.
    return std::make_shared<VirtualCurrencyOfferInstance>(
        _offerID, reward ? reward->CreateReward(noConditionalCheck) : nullptr, TypedPrice());
}

std::shared_ptr<engine::Sprite> TimedChestOfferDefinition::GetOpenedSprite() const {
    return ChestDefinition ? ChestDefinition->ChestSpriteOpened() : nullptr;
}

std::shared_ptr<engine::Sprite> TimedChestOfferDefinition::GetClosedSprite() const {
    return ChestDefinition ? ChestDefinition->ChestSpriteClosed() : nullptr;
}

} // namespace quarnis
