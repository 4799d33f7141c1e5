#include "meta/timedchests/TimedChestOfferDefinition.h"

#include <stdexcept>

namespace quarnis {

std::shared_ptr<ICurrencyAmount> TimedChestOfferDefinition::GetPrice() {
    if (!Price) Price = std::make_shared<CurrencyAmountInt>();
    return Price;
}

void TimedChestOfferDefinition::SetRewardDefinition(std::shared_ptr<IRewardDefinition>) {
    throw std::logic_error("A timed chest offer's reward definition cannot be set: not implemented");
}

} // namespace quarnis
