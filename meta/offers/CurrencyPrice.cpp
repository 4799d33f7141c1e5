/*
 * Follows the price to its amount and then to its currency, testing each pointer before it is
 * used.
 */
#include "meta/offers/CurrencyPrice.h"

#include "economy/records/ABaseCurrencyDefinition.h"

namespace quarnis {

std::string CurrencyPrice::GetTypeString() const {
    const ABaseCurrencyDefinition* currency = price ? price->CurrencyDefinition().get() : nullptr;
    return currency != nullptr ? currency->Name() : std::string();
}

} // namespace quarnis
