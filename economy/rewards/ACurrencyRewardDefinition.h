#pragma once
// The base of currency reward definitions: the currency, and the amount a definition is compared by
// (when offers are ranked by what they give). In JSON "UID" (the currency's save id) beside the chance.

#include "economy/rewards/ARandomRewardDefinition.h"
#include "economy/rewards/ICurrencyRewardDefinition.h"
#include "economy/rewards/RandomMode.h"

#include "economy/records/ABaseCurrencyDefinition.h"
#include "economy/records/ICurrencyAmount.h"

#include <memory>
#include <utility>

namespace quarnis {

class ACurrencyRewardDefinition : public ARandomRewardDefinition, public ICurrencyRewardDefinition {
public:
    const std::shared_ptr<ABaseCurrencyDefinition>& CurrencyDefinition() const override { return _currencyDefinition; }
    virtual std::shared_ptr<ICurrencyAmount> CompareCurrencyAmount() const = 0;

    template <class V>
    void Fields(V& v) {
        ARandomRewardDefinition::Fields(v);
        v("_currencyDefinition", _currencyDefinition);
    }
    template <class V>
    void JsonMembers(V& v) {
        v("UID", _currencyDefinition);
        ARandomRewardDefinition::JsonMembers(v);
    }

protected:
    ACurrencyRewardDefinition() = default;
    ACurrencyRewardDefinition(RandomMode randomMode, float probability)
        : ARandomRewardDefinition(randomMode, probability) {}
    explicit ACurrencyRewardDefinition(std::shared_ptr<ABaseCurrencyDefinition> currency)
        : _currencyDefinition(std::move(currency)) {}
    ACurrencyRewardDefinition(std::shared_ptr<ABaseCurrencyDefinition> currency, RandomMode randomMode,
                              float probability)
        : ARandomRewardDefinition(randomMode, probability), _currencyDefinition(std::move(currency)) {}

    std::shared_ptr<ABaseCurrencyDefinition> _currencyDefinition;
};

} // namespace quarnis
