#pragma once
// A timed chest sold for an in-game currency: its open-now price and the seconds of its unlock timer.
// Its contents per world tier come with the chest assets; until then it has no reward definition.

#include "economy/offers/AVirtualCurrencyOfferDefinition.h"

#include "economy/records/CurrencyAmountInt.h"
#include "economy/records/ICurrencyAmount.h"
#include "economy/records/IRewardDefinition.h"

#include <memory>
#include <string>

namespace quarnis {

class TimedChestOfferDefinition : public AVirtualCurrencyOfferDefinition {
public:
    TimedChestOfferDefinition() = default;
    explicit TimedChestOfferDefinition(std::string offerID) : AVirtualCurrencyOfferDefinition(std::move(offerID)) {}

    std::shared_ptr<CurrencyAmountInt> Price;
    int UnlockTime = 0;

    // Never none: an empty amount is made when there is no price.
    std::shared_ptr<ICurrencyAmount> GetPrice() override;
    int GetUnlockTime() const { return UnlockTime; }
    void SetCurrentTier(std::string tier) { _currentTier = std::move(tier); }
    const std::string& CurrentTier() const { return _currentTier; }
    std::shared_ptr<IRewardDefinition> RewardDefinition() const override { return nullptr; }
    // Refused: a chest's contents are its tier table's.
    void SetRewardDefinition(std::shared_ptr<IRewardDefinition> rewardDefinition) override;

    template <class V>
    void Fields(V& v) {
        AVirtualCurrencyOfferDefinition::Fields(v);
        v("Price", Price);
        v("UnlockTime", UnlockTime);
    }

private:
    std::string _currentTier;
};

} // namespace quarnis
