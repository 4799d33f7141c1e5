/*
 * Holds a price and a reward definition and answers for both through the base class. The price is
 * filled in lazily: the first request for a missing one stores an empty amount, so later callers
 * and rolled instances get that same object. Designer data and JSON use separate member lists, and
 * in both the base class's members come first.
 */
#pragma once
// An offer sold for an int currency amount; its instances carry this very price object. In JSON
// "Price" and "RewDef" beside the offer's id.

#include "economy/offers/AVirtualCurrencyOfferDefinition.h"
#include "economy/offers/IOfferInstance.h"

#include "economy/records/CurrencyAmountInt.h"
#include "economy/records/ICurrencyAmount.h"
#include "economy/records/IRewardDefinition.h"
#include "economy/records/IRewardInstance.h"

#include <memory>
#include <string>

namespace quarnis {

class CurrencyDoubleRewardDefinition;
class CurrencyIntRewardDefinition;

class VirtualCurrencyOfferDefinition : public AVirtualCurrencyOfferDefinition {
public:
    VirtualCurrencyOfferDefinition() = default;
    VirtualCurrencyOfferDefinition(std::string offerID, std::shared_ptr<CurrencyAmountInt> price,
                                   std::shared_ptr<IRewardDefinition> rewardDefinition)
        : AVirtualCurrencyOfferDefinition(std::move(offerID)), Price(std::move(price)),
          _rewardDefinition(std::move(rewardDefinition)) {}
    // This overload and the next spare callers a cast. A bare nullptr as the reward fits all three
    // constructors equally and does not compile as ambiguous.
    VirtualCurrencyOfferDefinition(std::string offerID, std::shared_ptr<CurrencyAmountInt> price,
                                   std::shared_ptr<CurrencyIntRewardDefinition> rewardDefinition);
    VirtualCurrencyOfferDefinition(std::string offerID, std::shared_ptr<CurrencyAmountInt> price,
                                   std::shared_ptr<CurrencyDoubleRewardDefinition> rewardDefinition);

    // May be null until the price is first asked for through GetPrice or TypedPrice.
    std::shared_ptr<CurrencyAmountInt> Price;

    // Never none: an empty amount is made when there is no price.
    std::shared_ptr<ICurrencyAmount> GetPrice() override { return TypedPrice(); }
    // Not const, since it may fill in Price. The result refers to the member itself, so a later
    // assignment to Price shows through it.
    const std::shared_ptr<CurrencyAmountInt>& TypedPrice() {
        if (!Price) Price = std::make_shared<CurrencyAmountInt>();
        return Price;
    }
    std::shared_ptr<IRewardDefinition> RewardDefinition() const override { return _rewardDefinition; }
    void SetRewardDefinition(std::shared_ptr<IRewardDefinition> rewardDefinition) override {
        _rewardDefinition = std::move(rewardDefinition);
    }

    template <class V>
    void Fields(V& v) {
        AVirtualCurrencyOfferDefinition::Fields(v);
        // Visits the member and not TypedPrice, so visiting does not create an empty amount for a
        // missing price.
        v("Price", Price);
        v("_rewardDefinition", _rewardDefinition);
    }
    template <class V>
    void JsonMembers(V& v) {
        AVirtualCurrencyOfferDefinition::JsonMembers(v);
        v("Price", Price);
        v("RewDef", _rewardDefinition);
    }

protected:
    // A VirtualCurrencyOfferInstance sharing the price.
    std::shared_ptr<IOfferInstance> NewOfferInstance(std::shared_ptr<IRewardInstance> rewardInstance) override;

private:
    std::shared_ptr<IRewardDefinition> _rewardDefinition;
};

} // namespace quarnis
