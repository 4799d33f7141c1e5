// The rolls of the currency reward definitions.

#include "economy/rewards/CurrencyDoubleRewardDefinition.h"
#include "economy/rewards/CurrencyDoubleRewardInstance.h"
#include "economy/rewards/CurrencyIntRewardDefinition.h"
#include "economy/rewards/RandomCurrencyDoubleRewardDefinition.h"
#include "economy/rewards/RandomCurrencyIntRewardDefinition.h"
#include "economy/rewards/RandomMultiCurrencyRewardDefinition.h"
#include "economy/rewards/RewardRandom.h"

#include "economy/records/ACurrencyDefinition.h"
#include "economy/rewards/CurrencyIntRewardInstance.h"

#include "core/random/RandomHelper.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace quarnis {

namespace {

// An int product held at the int range's ends: a designer's factor never wraps an amount negative.
int ClampedProduct(int value, int factor) {
    // Two ints multiplied in 64 bits cannot overflow: 2000000000 times 2 is 4000000000 here and is
    // then held at 2147483647.
    const std::int64_t product = static_cast<std::int64_t>(value) * factor;
    return static_cast<int>(
        std::clamp<std::int64_t>(product, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

// Makes no chance test of its own; CreateReward and TryCreateReward ask ShouldPass before they
// come here.
std::shared_ptr<IRewardInstance> CurrencyIntRewardDefinition::GetRewardInstance() {
    return std::make_shared<CurrencyIntRewardInstance>(_currencyDefinition, _value);
}

std::shared_ptr<IRewardInstance> CurrencyDoubleRewardDefinition::GetRewardInstance() {
    return std::make_shared<CurrencyDoubleRewardInstance>(_currencyDefinition, _value);
}

// The bounds after the factor: Min 1, Max 5 and Factor 10 give 10 and 50.
int RandomCurrencyIntRewardDefinition::GetMax() const { return ClampedProduct(Max, Factor); }
int RandomCurrencyIntRewardDefinition::GetMin() const { return ClampedProduct(Min, Factor); }

std::shared_ptr<IRewardInstance> RandomCurrencyIntRewardDefinition::GetRewardInstance() {
    // The upper end is passed one higher so that Max itself can be drawn, except at the int
    // maximum, where adding 1 would overflow. The factor is applied after the draw, so Min 1, Max
    // 3 and Factor 10 give 10, 20 or 30 and nothing between.
    const int drawn = RewardRandom::Source().Range(Min, Max < std::numeric_limits<int>::max() ? Max + 1 : Max);
    return std::make_shared<CurrencyIntRewardInstance>(_currencyDefinition, ClampedProduct(drawn, Factor));
}

double RandomCurrencyDoubleRewardDefinition::GetMax() const { return Factor == 1.0 ? Max : Max * Factor; }
double RandomCurrencyDoubleRewardDefinition::GetMin() const { return Factor == 1.0 ? Min : Min * Factor; }

std::shared_ptr<IRewardInstance> RandomCurrencyDoubleRewardDefinition::GetRewardInstance() {
    const double r = RewardRandom::Source().Range(0.0f, 1.0f);
    // The draw is a fraction of the way from Min to Max: Min 2, Max 6 and r 0.25 give 3, and
    // Factor 2 then makes it 6.
    const double v = Min + (Max - Min) * r;
    return std::make_shared<CurrencyDoubleRewardInstance>(_currencyDefinition, Factor == 1.0 ? v : Factor * v);
}

std::shared_ptr<IRewardInstance> RandomMultiCurrencyRewardDefinition::GetRewardInstance() {
    const int amount = GetAmount();
    // A negative amount yields none, while 0 still picks a currency and gives a leaf of 0.
    if (amount < 0) return nullptr;
    using Vanto::Utils::Helpers::Random::RandomHelper;
    const WeightedDefinitions picked = RandomHelper::RandomWeightedItem(CurrencyDefinitions);
    const auto& currency = picked.CurrencyDefinition;
    // The picked currency's value type decides the kind of leaf, so an amount of 7 becomes 7.0 for
    // a double currency.
    if (dynamic_cast<const ACurrencyDefinition<double>*>(currency.get()))
        return std::make_shared<CurrencyDoubleRewardInstance>(currency, static_cast<double>(amount));
    if (dynamic_cast<const ACurrencyDefinition<int>*>(currency.get()))
        return std::make_shared<CurrencyIntRewardInstance>(currency, amount);
    // A null currency fails both casts and ends here as well.
    throw std::out_of_range("No int or double currency to give. (Parameter 'pickedDefinition')");
}

} // namespace quarnis
