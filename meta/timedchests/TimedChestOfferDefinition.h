#pragma once
// A timed chest sold for an in-game currency: its open-now price, the seconds of its unlock timer and
// its chest. Its reward is the chest's reward for the tier last set.

#include "meta/timedchests/ITimedChestOfferDefinition.h"
#include "meta/timedchests/TimedChest.h"

#include "economy/offers/AVirtualCurrencyOfferDefinition.h"
#include "economy/offers/IOfferInstance.h"

#include "economy/records/CurrencyAmountInt.h"
#include "economy/records/ICurrencyAmount.h"
#include "economy/records/IRewardDefinition.h"

#include "persistence/localisation/LocalizedTermSelector.h"

#include "engine/render/Sprite.h"

#include <memory>
#include <string>

namespace quarnis {

class TimedChestOfferDefinition : public AVirtualCurrencyOfferDefinition, public ITimedChestOfferDefinition {
public:
    TimedChestOfferDefinition() = default;
    explicit TimedChestOfferDefinition(std::string offerID) : AVirtualCurrencyOfferDefinition(std::move(offerID)) {}

    std::shared_ptr<CurrencyAmountInt> Price;
    LocalizedTermSelector DescriptionTerm;
    int UnlockTime = 0;
    std::shared_ptr<TimedChest> ChestDefinition;

    // The reward of the current tier.
    std::shared_ptr<IRewardDefinition> RewardDefinition() const override { return GetRewardByTier(_currentTier); }
    // Refused: a chest's contents are its tier table's.
    void SetRewardDefinition(std::shared_ptr<IRewardDefinition> rewardDefinition) override;
    // The offer id, a roll of the current tier's reward and Price; without a reward for that tier the
    // instance holds none, with an error naming the chest and the tier.
    std::shared_ptr<IOfferInstance> CreateOfferInstance(bool noConditionalCheck) override;
    // Never none: an empty amount is made when there is no price.
    std::shared_ptr<ICurrencyAmount> GetPrice() override { return TypedPrice(); }
    const std::shared_ptr<CurrencyAmountInt>& TypedPrice();

    std::shared_ptr<IRewardDefinition> GetRewardByTier(const std::string& tier) const override;
    void SetCurrentTier(std::string tier) override { _currentTier = std::move(tier); }
    const std::string& CurrentTier() const { return _currentTier; }
    int GetUnlockTime() const override { return UnlockTime; }
    const std::shared_ptr<TimedChest>& GetChestDefinition() const override { return ChestDefinition; }
    std::string GetDescriptionTerm() const override { return DescriptionTerm.Term; }
    std::shared_ptr<engine::Sprite> GetOpenedSprite() const override;
    std::shared_ptr<engine::Sprite> GetClosedSprite() const override;

    template <class V>
    void Fields(V& v) {
        AVirtualCurrencyOfferDefinition::Fields(v);
        v("Price", Price);
        v("DescriptionTerm", DescriptionTerm);
        v("UnlockTime", UnlockTime);
        v("ChestDefinition", ChestDefinition);
    }

private:
    std::string _currentTier;
};

} // namespace quarnis
